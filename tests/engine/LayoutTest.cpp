/*
 * Loads small JSON layouts through show() and checks the node tree they build, the faults that
 * damaged files report, and the timeline that moves nodes by their keys. A timeline advances with
 * frames(), so the expected positions follow from counting frames. Faults gather in m_log until
 * takeMissing() hands them over. The last test loads the built assets instead of texts written
 * here.
 */
#include "UiStage.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using Layouts = UiStage;

// The dot moves 10 units per frame, so its x tells the frame: x 30 is frame 3.
constexpr std::string_view kSlide = R"({"duration": 10, "children": [
    {"name": "dot", "keys": {"position": [[0, [0, 0]], [10, [100, 0]]]}}]})";

TEST_F(Layouts, BuildTheTreeThatTheFileDescribes)
{
    addPicture("card", 40, 20);
    Layout& layout = show(R"({"size": [300, 200], "children": [
        {"type": "panel", "name": "window", "position": [10, 20], "size": [200, 100], "opacity": 51, "children": [
            {"type": "button", "name": "buy", "tag": 3, "image": "card", "position": [50, 50], "scale": [2, 1]},
            {"type": "sprite", "name": "back", "z": -1, "image": "card", "size": [8, 8], "anchor": [1, 1]},
            {"type": "bar", "name": "bar", "image": "card", "percent": 140, "visible": false}]},
        {"type": "scroll", "name": "list", "size": [100, 50], "innerSize": [400, 0], "direction": "horizontal",
         "children": [{"type": "text", "name": "row", "text": "Hi", "color": "#ff0000"}]},
        {"type": "pages", "name": "book", "size": [100, 50], "children": [{}, {"name": "second"}]}]})");

    EXPECT_EQ(layout.size(), Size(300, 200));
    // The panel is placed by its corner, the button by its centre, which falls at 10 + 50, 20 +
    // 50. The 40 by 20 card at double width reaches 40 left and 10 down from there, to 20, 60.
    const auto& buy = layout.child<Button>("window/buy");
    EXPECT_EQ(buy.worldBox(), Rect(20, 60, 80, 20));
    EXPECT_EQ(buy.tag(), 3);
    EXPECT_EQ(buy.displayedColor().a, 51);
    // Listed second, yet first among the children because of z -1. Its top right corner sits on
    // the panel's corner at 10, 20, so the 8 by 8 box starts at 2, 12.
    EXPECT_EQ(layout.child("window").children().front()->worldBox(), Rect(2, 12, 8, 8));
    EXPECT_EQ(layout.child<LoadingBar>("window/bar").percent(), 100);
    EXPECT_FALSE(layout.child("window/bar").isVisible());
    EXPECT_EQ(layout.child<ScrollView>("list").innerSize(), Size(400, 50));
    EXPECT_EQ(layout.child<Label>("list/row").displayedColor(), (Color{255, 0, 0}));
    EXPECT_EQ(layout.child("book/second").x(), 100);
}

TEST_F(Layouts, ADamagedFileIsNamedWithItsFaultAndGivesAnEmptyLayout)
{
    // The cases go from text that is no JSON, through values of the wrong shape, to names and
    // numbers that are refused. The 5000 brackets must end in a report rather than use up the
    // stack. A fault deep in the tree comes with the path of names to it.
    const std::pair<std::string, std::string> cases[]{
        {"", "Syntax error"},
        {R"({"children": [{"name": "a)", "Syntax error"},
        {std::string(5000, '['), "stackLimit"},
        {"[]", "an object"},
        {R"({"children": 3})", "children: expected a list"},
        {R"({"children": [{}, {"type": "slider"}]})", "unknown type \"slider\""},
        {R"({"children": [{"name": "a", "children": [{"name": "b", "text": ""}]}]})", "a > b > unknown field \"text\""},
        {R"({"children": [{"position": [1]}]})", "position: expected"},
        {R"({"children": [{"rotation": 1e30}]})", "rotation: expected"},
        {R"({"children": [{"color": "red"}]})", "color: expected"},
        {R"({"children": [{"type": "text", "align": "middle"}]})", "unknown word"},
        {R"({"children": [{"keys": {"z": [[5, 1], [2, 0]]}}]})", "out of order"},
        {R"({"children": [{"keys": {"z": [[0, 1, "wobble"]]}}]})", "unknown easing"},
        {R"({"children": [{"keys": {"image": [[0, "card"]]}}]})", "unknown field \"image\""},
    };
    for (const auto& [json, fault] : cases) {
        Layout& layout = show(json);
        // One bad child empties the whole layout: in the slider case its valid first sibling is
        // dropped too.
        EXPECT_TRUE(layout.children().empty()) << fault;
        EXPECT_THAT(m_log.takeMissing(), ElementsAre(AllOf(HasSubstr(layout.pictureName()), HasSubstr(fault))));
    }
    EXPECT_NE(Layout::load("absent.csb"), nullptr);
    EXPECT_THAT(m_log.takeMissing(), ElementsAre(HasSubstr("absent.csb")));
}

TEST_F(Layouts, ANestedLayoutLoopsAndOneThatIncludesItselfIsCaught)
{
    m_folder.write("slide.csb", kSlide);
    Layout& outer = show(R"({"children": [{"type": "layout", "name": "inner", "file": "slide.csb"}]})");
    // Nothing plays the inner timeline, yet it runs and wraps: 13 frames over a duration of 10 end
    // at frame 3.
    frames(13);
    EXPECT_FLOAT_EQ(outer.child("inner/dot").x(), 30);

    m_folder.write("self.csb", R"({"children": [{"type": "layout", "file": "self.csb"}]})");
    Layout::load("self.csb");
    EXPECT_THAT(m_log.takeMissing(), ElementsAre(HasSubstr("includes itself")));
}

TEST_F(Layouts, KeysBlendOrSwitchAndHoldBeyondTheEnds)
{
    addPicture("a", 10, 10);
    addPicture("b", 20, 20);
    Layout& layout = show(R"({"duration": 30, "children": [{"type": "sprite", "name": "s", "size": [5, 5], "keys": {
        "rotation": [[10, 0, "quadIn"], [20, 100]], "opacity": [[0, 0], [30, 240]], "scale": [[0, [2, 3]]],
        "color": [[10, "#000000"], [20, "#c86400"]], "z": [[0, 0], [20, 8]],
        "visible": [[0, true], [20, false]], "image": [[0, "a"], [20, "b"]]}}]})");
    const auto& sprite = layout.child<Sprite>("s");
    EXPECT_EQ(sprite.opacity(), 0);
    EXPECT_EQ(sprite.scaleY(), 3);

    layout.timeline().pauseAt(15);
    // Frame 15 is halfway between the keys at 10 and 20, and quadIn squares that half: 0.25 of
    // 100.
    EXPECT_FLOAT_EQ(sprite.rotation(), 25);
    EXPECT_EQ(sprite.opacity(), 120);
    EXPECT_EQ(sprite.color(), (Color{100, 50, 0}));
    // These three do not blend. They keep the value of the key at 0 until frame 20 is reached.
    EXPECT_EQ(std::tuple(sprite.zOrder(), sprite.isVisible(), sprite.frame()),
              std::tuple(0, true, spriteFrames().find("a")));

    layout.timeline().pauseAt(99);
    EXPECT_EQ(sprite.rotation(), 100);
    EXPECT_EQ(std::tuple(sprite.zOrder(), sprite.isVisible(), sprite.frame()),
              std::tuple(8, false, spriteFrames().find("b")));
    EXPECT_EQ(sprite.size(), Size(5, 5));
}

TEST_F(Layouts, ATimelineStandsStillUntilPlayedAndReportsEachPass)
{
    Layout& layout = show(kSlide);
    const Node& dot = layout.child("dot");
    std::vector<float> ends;
    layout.timeline().setOnLastFrame([&] { ends.push_back(dot.x()); });
    frames(5);
    EXPECT_EQ(dot.x(), 0);

    layout.timeline().playOnce(4);
    frames(5);
    EXPECT_TRUE(ends.empty());
    frames(20);
    EXPECT_THAT(ends, ElementsAre(100));
    EXPECT_FALSE(layout.timeline().isPlaying());

    layout.timeline().playLooping();
    // Three passes of 10 and two frames more. The callback finds x at 100 each time, so it runs
    // while the last frame is shown, before the wrap.
    frames(32);
    EXPECT_THAT(ends, ElementsAre(100, 100, 100, 100));
    layout.timeline().pause();
    frames(3);
    EXPECT_FLOAT_EQ(dot.x(), 20);
}

TEST_F(Layouts, TheLastFrameMayReplayOrRemoveTheLayout)
{
    const int nodesBefore = Node::liveCount();
    Layout& layout = show(kSlide);
    // The callback replaces itself while it runs, and its successor removes the layout whose
    // timeline is calling. Two passes of 10 frames put that removal in frame 20.
    layout.timeline().setOnLastFrame([&] {
        layout.timeline().setOnLastFrame([&] { layout.removeFromParent(); });
        layout.timeline().playOnce();
    });
    layout.timeline().playOnce();
    frames(19);
    EXPECT_EQ(scene().children().size(), 1u);
    frames(1);
    EXPECT_EQ(Node::liveCount(), nodesBefore);
}

TEST_F(Layouts, ARetainedLayoutPlaysOnWhenItIsBackOnStage)
{
    const RefPtr<Layout> layout = &show(kSlide);
    layout->timeline().playLooping();
    frames(2);
    layout->removeFromParent();
    frames(5);
    scene().addChild(layout.get());
    frames(2);
    EXPECT_FLOAT_EQ(layout->child("dot").x(), 40);
}

TEST_F(Layouts, EveryLayoutOfTheGameLoadsWithAllItNeeds)
{
    // Counted so that a folder without layouts fails the test instead of passing with nothing
    // loaded.
    int count = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(builtAssets())) {
        if (entry.path().extension() != ".csb")
            continue;
        ++count;
        // A layout may not lean on the sheets of another.
        spriteFrames().clear();
        Layout::load(entry.path().string());
        EXPECT_THAT(m_log.takeMissing(), testing::IsEmpty()) << entry.path();
        frames(1);
    }
    EXPECT_GT(count, 0);
}

} // namespace
} // namespace engine
