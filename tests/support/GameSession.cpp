/*
 * Runs the game frame by frame for tests, on a clock and random seed they control. `open` builds
 * the runtime and sets up its services, `launch` starts the game in it, and `quit` tears it down
 * and opens a new one on the same save and time. Waiting and input both come down to `step`, which
 * lets pending requests finish before each frame. Input methods first wait for a scene change to
 * end, send their events, and step so that the game can react.
 */
#include "tests/support/GameSession.h"

#include "engine/render/Surface.h"

using namespace engine;

namespace {

constexpr int kFinger = 0;
constexpr int kDefaultHttpPort = 80;
constexpr int kTapFrames = 2;
constexpr int kDragFrames = 15;
/// Design units a frame. A bobbing button is slower, a sliding one faster.
constexpr float kRestingSpeed = 2;

[[noreturn]] void fail(std::string_view path, std::string_view what)
{
    throw std::runtime_error(std::string("\"").append(path).append("\" ").append(what));
}

int framesIn(float seconds)
{
    // Rounds, since a float quotient may land just below a whole number. At 60 frames a second,
    // 2.5 s give 150 frames.
    return static_cast<int>(std::lround(seconds / director().frameInterval()));
}

} // namespace

GameSession::GameSession(SessionOptions options) : m_options(std::move(options))
{
    setenv("TZ", "UTC", 1);
    tzset();
    if (m_options.saveFolder.empty())
        m_options.saveFolder = m_scratch.path() / "save";
    // The surface has to exist before `open` starts a runtime with graphics.
    if (m_options.graphics)
        m_surface = Surface::offscreen(m_options.window);
    open(kSessionEpoch);
}

// Defined here because the header only declares `Surface`, which `unique_ptr` must know in full to
// delete. The runtime, as the last member, goes first, while the bridge and the sound list it
// points to are still alive.
GameSession::~GameSession() = default;

void GameSession::open(double epochSeconds)
{
    m_bridge = {};
    m_sounds.clear();
    // The scratch folder is listed first so that files from `overrideAsset` win over the game's
    // own.
    m_runtime.emplace(RuntimeOptions{.assetRoots = {m_scratch.path() / "assets", shell::assetFolder()},
                                     .saveFolder = m_options.saveFolder,
                                     .graphics = m_options.graphics,
                                     .simulated = true},
                      createApplication(&m_bridge));
    wallClock().set(epochSeconds);
    // Each launch gets its own random sequence, yet one that repeats from run to run: seed 1 gives
    // 1 at first and 2 after one `launch` and `quit`.
    Random::instance().seed(m_options.seed + m_launches);
    director().setView(View(shell::kTitle, m_options.window));
    http().redirectPort(shell::kAddressServerPort, m_options.serverPort.value_or(kNoServer));
    // Should an address lose its host, the request still stays on this machine.
    http().redirectPort(kDefaultHttpPort, kNoServer);
    audio().setEffectObserver([this](std::string_view file) { m_sounds.emplace_back(file); });
    // A save that already has an id keeps it.
    if (!store().contains(shell::kDeviceIdKey))
        store().setString(shell::kDeviceIdKey, "device" + std::to_string(m_options.seed));
}

void GameSession::overrideAsset(std::string_view name, std::string_view bytes)
{
    m_scratch.write("assets/" + std::string(name), bytes);
    files().forgetLookUps();
}

void GameSession::setClock(std::int64_t epochSeconds)
{
    wallClock().set(static_cast<double>(epochSeconds));
    tellServerTheTime();
}

// Only between requests, so that which time a request sees is no race.
void GameSession::tellServerTheTime()
{
    http().waitForRequests();
    m_serverTime = wallClock().seconds();
}

void GameSession::launch()
{
    // The flag stays set even if the start fails below, so `quit` has to come before another
    // `launch`.
    if (std::exchange(m_launched, true))
        throw std::runtime_error("the game is already running");
    ++m_launches;
    tellServerTheTime();
    if (!m_options.serverPort)
        m_standIn = shell::startStandIn([this] { return m_serverTime.load(); });
    if (!m_runtime->launch())
        throw std::runtime_error("the game did not start");
    step();
}

void GameSession::quit()
{
    http().waitForRequests();
    // Read before `open` sets the clock anew. The fraction is kept, so repeated restarts lose no
    // time.
    const double now = wallClock().preciseSeconds();
    m_runtime.reset();
    m_standIn.reset();
    m_launched = false;
    open(now);
}

void GameSession::restart()
{
    quit();
    launch();
}

void GameSession::step(int frames)
{
    for (; frames > 0; --frames) {
        tellServerTheTime();
        m_runtime->frame();
    }
}

void GameSession::wait(float seconds)
{
    step(framesIn(seconds));
}

bool GameSession::waitFor(const std::function<bool()>& condition, float seconds)
{
    // The condition is checked before the first step and again after the last, so even a wait of 0
    // seconds checks it once.
    for (int framesLeft = framesIn(seconds); !condition(); --framesLeft) {
        if (framesLeft <= 0)
            return false;
        step();
    }
    return true;
}

Node& GameSession::until(std::string_view path)
{
    if (!waitFor([&] { return find(path) != nullptr; }))
        fail(path, "did not appear");
    return *find(path);
}

void GameSession::untilGone(std::string_view path)
{
    if (!waitFor([&] { return find(path) == nullptr; }))
        fail(path, "did not go");
}

std::string GameSession::textOf(std::string_view path)
{
    const auto text = shownText(until(path));
    if (!text)
        fail(path, "shows no text");
    return *text;
}

// Gives up silently after `kPatienceSeconds`, and the input is then sent anyway.
void GameSession::waitForInput()
{
    waitFor([] { return !director().isChangingScene(); });
}

void GameSession::tap(std::string_view path)
{
    waitForInput();
    std::optional<Vec2> before;
    const auto isAtRest = [&] {
        const Node* node = find(path);
        // `before` keeps the centre from the previous frame. The first call has nothing to compare
        // with, and a node that vanishes starts the comparison over.
        const auto previous = std::exchange(before, node ? std::optional(node->worldBox().center()) : std::nullopt);
        return previous && before && (*before - *previous).length() < kRestingSpeed && !director().isChangingScene();
    };
    until(path);
    // The result is ignored on purpose: a button that never rests is tapped after 2 seconds all
    // the same.
    waitFor(isAtRest, 2);
    // Looked up again, as the node may have moved or been replaced while frames ran.
    const Vec2 centre = until(path).worldBox().center();
    if (!Rect({}, visibleSize()).contains(centre))
        fail(path, "has its centre outside the screen");
    tapAt(centre);
}

void GameSession::tapAt(Vec2 location)
{
    waitForInput();
    director().events().touchBegan(kFinger, location);
    step(kTapFrames);
    director().events().touchEnded(kFinger, location);
    step();
}

void GameSession::drag(Vec2 from, Vec2 to)
{
    waitForInput();
    director().events().touchBegan(kFinger, from);
    for (int frame = 1; frame <= kDragFrames; ++frame) {
        step();
        // Frame 15 of 15 gives a fraction of exactly 1, so the finger reaches `to` before it
        // lifts.
        director().events().touchMoved(kFinger, mix(from, to, static_cast<float>(frame) / kDragFrames));
    }
    director().events().touchEnded(kFinger, to);
    step();
}

void GameSession::pressKey(Key key)
{
    waitForInput();
    director().events().keyReleased(key);
    step();
}

void GameSession::type(std::string_view text)
{
    waitForInput();
    director().events().textTyped(text);
    step();
}

void GameSession::saveShot(const std::filesystem::path& file)
{
    if (!m_surface)
        throw std::runtime_error("this session has no graphics");
    m_runtime->draw();
    if (!m_surface->savePng(file))
        fail(file.string(), "cannot be written");
}
