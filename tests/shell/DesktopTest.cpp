/*
 * Tests the desktop shell both from within and as a running program. The pacing, settings and
 * device id tests call small pieces directly, with made-up times, events and folders. The control
 * tests send SDL events through `deliverInput` and compare, in order, what the scene's root node
 * heard. The launcher tests start the built program as a child process and check its exit code and
 * its output. The save tests open a `Store` on a folder that is in use, closed to reading or
 * damaged.
 */
#include "shell/desktop/Desktop.h"
#include "shell/desktop/Controls.h"
#include "shell/desktop/FramePacer.h"
#include "shell/desktop/WindowSettings.h"
#include "tests/support/GameTest.h"

#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>

using namespace shell;
using namespace testing;
using namespace std::chrono_literals;

namespace {

// 100 seconds at 60 steps each make 6000, and one more step is due at the very start, hence 6001
// at every refresh rate.
TEST(Pacing, SixtyStepsASecondOnAnyDisplay)
{
    for (const int hertz : {24, 50, 60, 75, 144, 240}) {
        const FramePacer::Time start{1h};
        FramePacer pacer(start);
        int steps = 0;
        // Multiplying before dividing keeps the rounding error of each time below a nanosecond. A
        // refresh length rounded first, such as 1 s / 144, would fall further behind with every
        // refresh.
        for (int refresh = 0; refresh <= 100 * hertz; ++refresh)
            steps += pacer.takeDueSteps(start + std::chrono::nanoseconds(1s) * refresh / hertz);
        EXPECT_EQ(steps, 6001) << hertz;
    }
}

TEST(Pacing, AStallIsNotMadeUpAndTheSleepEndsWhenAStepIsDue)
{
    // Ten seconds hold 600 steps, yet only `kMaxCatchUp` are handed out. The rest must be dropped
    // for good, or the call just before `nextStep` would still return some.
    FramePacer pacer({});
    EXPECT_EQ(pacer.takeDueSteps(FramePacer::Time{10s}), FramePacer::kMaxCatchUp);
    EXPECT_EQ(pacer.takeDueSteps(pacer.nextStep() - 1us), 0);
    EXPECT_EQ(pacer.takeDueSteps(pacer.nextStep()), 1);
}

struct RunButton : Node {
    std::string_view picture;
    std::string_view pictureName() const override { return picture; }
};

// The root notes each touch start, touch end and key release as text in `m_heard`, so a test
// compares the whole sequence and also catches input that should have done nothing.
class DesktopControls : public GameTest {
protected:
    DesktopControls() : m_root(show(Node::create()))
    {
        const auto noting = [this](const char* what) {
            return [this, what](const Touch& touch) {
                m_heard.push_back(formatText("%s %.0f %.0f", what, touch.location.x, touch.location.y));
                return true;
            };
        };
        m_root.listenForTouches({.began = noting("down"), .ended = noting("up")});
        m_root.listenForKeys(
            {.released = [this](engine::Key key) { m_heard.push_back(key == engine::Key::Back ? "back" : "other"); }});
    }

    Node& addButton(std::string_view picture, Vec2 position)
    {
        auto& button = *m_root.addChild(make<RunButton>());
        button.picture = picture;
        button.setPosition(position);
        return button;
    }
    static void key(Uint32 type, SDL_Keycode code, Uint8 repeat = 0)
    {
        deliverInput({.key = {.type = type, .repeat = repeat, .keysym = {.sym = code}}}, 1);
    }
    static void press(int x, int y, Uint8 button)
    {
        deliverInput({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = button, .x = x, .y = y}}, 2);
    }

    Node& m_root;
    std::vector<std::string> m_heard;
};

// The factor 2 turns window points into pixels. A 1280x720 view fills 2560x1440 of the 2560x1840
// frame, which leaves bars of 200 pixels above and below. y = 50 is pixel 100, inside the upper
// bar, and is not heard. y = 120 is pixel 240, so 40 pixels or 20 units below the view's top, and
// 720 - 20 = 700 as y points up.
TEST_F(DesktopControls, TheLeftButtonTouchesThroughBarsAndHiDpi)
{
    director().view().setFrameSize({2560, 1840});
    press(100, 50, SDL_BUTTON_LEFT);
    press(100, 120, SDL_BUTTON_RIGHT);
    press(100, 120, SDL_BUTTON_LEFT);
    EXPECT_THAT(m_heard, ElementsAre("down 100 700"));
}

TEST_F(DesktopControls, RunKeysAreFingersOnTheButtonsAndDoNothingElsewhere)
{
    key(SDL_KEYDOWN, SDLK_SPACE);
    key(SDL_KEYUP, SDLK_SPACE);
    // The jump button is hidden but still gets its touch at 840 75. The space key before it finds
    // no button at all and leaves no trace.
    addButton("jumpMenu.png", {840, 75}).setVisible(false);
    addButton("attMenu.png", {100, 75});
    key(SDL_KEYDOWN, SDLK_UP);
    // A repeat of a held key must not put the finger down a second time.
    key(SDL_KEYDOWN, SDLK_UP, 1);
    key(SDL_KEYDOWN, SDLK_x);
    key(SDL_KEYUP, SDLK_UP);
    key(SDL_KEYUP, SDLK_x);
    key(SDL_KEYDOWN, SDLK_ESCAPE);
    key(SDL_KEYUP, SDLK_ESCAPE);
    EXPECT_THAT(m_heard, ElementsAre("down 840 75", "down 100 75", "up 840 75", "up 100 75", "back"));
}

TEST(WindowSettings, FullScreenIsKeptForThePlayerAloneAndIsOffWithoutAFile)
{
    const TempFolder folder;
    const auto file = folder.path() / "window.txt";
    EXPECT_FALSE(WindowSettings::load(file).fullScreen);
    // Saving true and then false to the same file shows that a later save replaces the earlier
    // one. The mode is checked after both, as a replaced file could come back with wider
    // permissions.
    for (const bool fullScreen : {true, false}) {
        ASSERT_TRUE(WindowSettings{.fullScreen = fullScreen}.save(file));
        EXPECT_EQ(WindowSettings::load(file).fullScreen, fullScreen);
        EXPECT_EQ(std::filesystem::status(file).permissions(),
                  std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    }
    EXPECT_FALSE(WindowSettings{}.save(folder.path() / "missing" / "window.txt"));
    // Only window.txt may be left: no temporary file from the saves, and no folder made by the
    // failed one.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

// A key held down sends repeats. If these or the release counted, one long press would flip the
// mode back and forth.
TEST(WindowSettings, F11AndAltEnterSwitchFullScreenButEnterAloneDoesNot)
{
    const struct {
        Uint32 type;
        SDL_Keycode key;
        Uint16 modifiers;
        Uint8 repeat;
        bool switches;
    } cases[] = {
        {SDL_KEYDOWN, SDLK_F11, KMOD_NONE, 0, true},      {SDL_KEYDOWN, SDLK_RETURN, KMOD_LALT, 0, true},
        {SDL_KEYDOWN, SDLK_KP_ENTER, KMOD_RALT, 0, true}, {SDL_KEYDOWN, SDLK_RETURN, KMOD_NONE, 0, false},
        {SDL_KEYUP, SDLK_F11, KMOD_NONE, 0, false},       {SDL_KEYDOWN, SDLK_F11, KMOD_NONE, 1, false},
    };
    for (const auto& each : cases) {
        const SDL_KeyboardEvent event{
            .type = each.type, .repeat = each.repeat, .keysym = {.sym = each.key, .mod = each.modifiers}};
        EXPECT_EQ(isFullScreenKey(event), each.switches) << each.key << " " << each.modifiers;
    }
}

TEST(DeviceId, IsMadeOncePerSave)
{
    const TempFolder first, second;
    const auto idOf = [](const TempFolder& folder) {
        // This `Store` closes when the lambda returns, so the second call for a folder has to read
        // the id from disk, and no two stores are open at once.
        const Store save(folder.path());
        return DesktopBridge().deviceId();
    };
    const std::string id = idOf(first);
    EXPECT_EQ(idOf(first), id);
    EXPECT_NE(idOf(second), id);
}

class Launcher : public Test {
protected:
    /// Expects the program to give up, and returns what it said.
    std::string refusal(const std::string& environment,
                        const std::filesystem::path& program = programs() / "tumbledash")
    {
        // `env -i` empties the environment, so the developer's display and save folder have no
        // influence. `timeout` ends a program that hangs with status 124, which then fails the
        // exit code check below.
        const std::string command =
            formatText("env -i XDG_DATA_HOME='%s' SDL_AUDIODRIVER=dummy LD_LIBRARY_PATH='%s' %s timeout 60 '%s' 2>&1",
                       m_data.path().c_str(), programs().c_str(), environment.c_str(), program.c_str());
        FILE* output = popen(command.c_str(), "r");
        std::string said(4096, '\0');
        said.resize(std::fread(said.data(), 1, said.size(), output));
        EXPECT_EQ(WEXITSTATUS(pclose(output)), EXIT_FAILURE);
        return said;
    }
    static std::filesystem::path programs() { return assetFolder().parent_path(); }

    TempFolder m_data;
};

TEST_F(Launcher, SaysSoWithoutADisplay)
{
    // `MatchesRegex` must match the whole output, so this demands exactly one line.
    EXPECT_THAT(refusal("XDG_RUNTIME_DIR=/nowhere"), MatchesRegex("[^\n]*display[^\n]*\n"));
}

TEST_F(Launcher, SaysSoWithoutAssets)
{
    // The assets lie beside the real program. The copy has none next to it, but still finds its
    // libraries through LD_LIBRARY_PATH.
    std::filesystem::copy_file(programs() / "tumbledash", m_data.path() / "copy");
    EXPECT_THAT(refusal("SDL_VIDEODRIVER=offscreen", m_data.path() / "copy"), MatchesRegex("[^\n]*no assets[^\n]*\n"));
}

TEST_F(Launcher, RefusesASecondCopyOnTheSameSave)
{
    // The program derives this same folder from XDG_DATA_HOME. The store has to stay open until
    // `refusal` returns.
    const Store firstCopy(m_data.path() / "tumbledash");
    EXPECT_THAT(refusal("SDL_VIDEODRIVER=offscreen"), HasSubstr("Another copy"));
}

/// While it lives, this thread is held to the modes of files and folders as any user is, even as root.
class HeldToFileModes {
public:
    HeldToFileModes()
    {
        syscall(SYS_capget, &m_header, m_saved.data());
        auto held = m_saved;
        // Only the effective bits are cleared. The permitted ones stay, which is what lets the
        // destructor raise them again.
        for (const int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER})
            held[capability / 32].effective &= ~(1u << capability % 32);
        syscall(SYS_capset, &m_header, held.data());
    }
    ~HeldToFileModes() { syscall(SYS_capset, &m_header, m_saved.data()); }

private:
    // Process id 0 means the calling thread. Version 3 of the interface spreads the capabilities
    // over two 32-bit words, hence the array of two.
    __user_cap_header_struct m_header{_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, 2> m_saved{};
};

TEST(SaveLock, ASecondCopyIsRefusedWhereTheFolderCannotBeRead)
{
    const TempFolder temp;
    const auto folder = temp.path() / "tumbledash";
    std::filesystem::create_directories(folder);
    // The owner may create and open files here but not list the folder.
    chmod(folder.c_str(), 0300);
    {
        // The block ends before the `chmod` further down, because changing the mode of another
        // user's folder needs CAP_FOWNER back.
        const HeldToFileModes anyUser;
        const Store first(folder);
        EXPECT_THROW(Store{folder}, SaveInUse);
    }
    // Only root can give the folder to another user, who then keeps it from being read or changed.
    if (geteuid() != 0)
        return;
    constexpr uid_t nobody = 65534;
    ASSERT_EQ(chown(folder.c_str(), nobody, nobody), 0);
    chmod(folder.c_str(), 0333);
    const HeldToFileModes anyUser;
    // No other store is open now. The folder alone brings about the refusal.
    EXPECT_THROW(Store{folder}, SaveInUse);
}

TEST(SaveProblems, ThePlayerIsToldOfADamagedSave)
{
    const TempFolder folder;
    folder.write("save.db", "scribbled over");
    const GameSession session({.saveFolder = folder.path()});
    tellOfSaveProblem();
    // Telling twice must not stack a second message on the overlay.
    tellOfSaveProblem();
    EXPECT_THAT(director().overlay().children(), SizeIs(1));
}

} // namespace
