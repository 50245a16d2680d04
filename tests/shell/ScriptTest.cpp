/*
 * Tests the script runner on a small scene of two windows instead of the game's own screens. Each
 * test passes a script as text to `run`, which returns an empty string on success or else the
 * failure with its line. Clicks leave their mark in the store, where both the scripts and the
 * tests can read it.
 */
#include "tests/drive/Script.h"
#include "tests/support/GameTest.h"

#include <sstream>

using namespace testing;

namespace {

/// Two windows with an "ok" button each, of which "upper" lies on top. A click stores its window's name.
class Scripts : public GameTest {
protected:
    Scripts() : m_root(show(Node::create()))
    {
        addWindow("upper", 2, {600, 300});
        addWindow("lower", 1, {200, 300});
    }

    void addWindow(const std::string& name, int level, Vec2 position)
    {
        // The level serves as drawing order and as tag, so `@2` finds the upper window.
        Node* window = m_root.addChild(Node::create(), level, level);
        window->setName(name);
        // The nameless node between window and button shows that a path such as `lower>ok` may
        // skip levels.
        Button* button = window->addChild(Node::create())->addChild(Button::create());
        button->setName("ok");
        button->setSize({100, 50});
        button->setPosition(position);
        button->setOnClick([name](Node*) { store().setString("clicked", name); });
        window->addChild(Label::create("I am\n" + name, kTextFont, 20));
    }
    std::string run(const std::string& text)
    {
        std::istringstream script(text);
        std::ostringstream ignored;
        return runScript(script, "s", *this, ignored);
    }

    Node& m_root;
};

TEST_F(Scripts, PathsPickTheTopmostVisibleMatch)
{
    // The label's line break is matched by a space. The last line overwrites `clicked`, which
    // already says "lower", so the next script can pass only through a new click.
    EXPECT_EQ(run("tap ok\nexpect clicked upper\ntap lower>ok\nexpect clicked lower\n"
                  "tap @2>ok\nexpect clicked upper\ntap 200 300\nexpect clicked lower\n"
                  "expect-text upper I am upper\nset clicked nobody\n"),
              "");
    m_root.child("upper").setVisible(false);
    EXPECT_EQ(run("gone upper>ok\ntap ok\nexpect clicked lower"), "");
}

TEST_F(Scripts, ATapWaitsForASlideToEnd)
{
    // The button starts at x = 200 - 3000, far off the screen, so a tap that did not wait would
    // miss it.
    m_root.setX(-3000);
    m_root.runAction(moveTo(0.5f, {0, 0}));
    EXPECT_EQ(run("tap lower>ok\nexpect clicked lower"), "");
}

TEST_F(Scripts, TheFirstFailureEndsTheScriptWithItsLine)
{
    const std::pair<const char*, const char*> cases[]{
        {"expect gold 6", R"(gold is "5", not "6")"},
        {"expect-text lower I am upper", R"(lower is "I am lower", not "I am upper")"},
        {"until upper>lower", R"("upper>lower" did not appear)"},
        {"gone ok", R"("ok" did not go)"},
        {"wait soon", R"("soon" is not a number)"},
        {"drag 1 2 3", "an argument is missing"},
        {"back twice", "too many arguments"},
        {"fly", R"(unknown command "fly")"},
    };
    for (const auto& [line, failure] : cases) {
        // Comments and blank lines count, which puts the tested line fourth. Gold still being 5
        // proves that the fifth line never ran.
        EXPECT_EQ(run(std::string("# comment\n\nset gold 5\n") + line + "\nset gold 7"),
                  std::string("s:4: ") + failure);
        EXPECT_EQ(store().getInt("gold"), 5);
    }
}

TEST_F(Scripts, AMissingAssetIsAFailure)
{
    m_root.scheduleOnce("late", 1.5f, [](float) { audio().playEffect("gone.mp3"); });
    EXPECT_THAT(run("wait 1\nwait 1\nwait 1"), AllOf(StartsWith("s:2: "), HasSubstr("gone.mp3")));
}

TEST_F(Scripts, QuittingKeepsTheSaveAndTheClock)
{
    EXPECT_EQ(run("clock 1000\nset flag true\nwait 2.5\nquit\ngone ok\nexpect flag 1"), "");
    // 1000 + 2.5 seconds, cut to whole ones. The clock goes on from there after `quit` instead of
    // starting over at `kSessionEpoch`.
    EXPECT_EQ(wallClock().seconds(), 1002);
}

} // namespace
