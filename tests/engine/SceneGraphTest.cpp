/*
 * Checks the node tree, timers, scene changes, view fitting and event dispatch on the bare
 * director that Stage sets up. Callbacks made by note() append a letter to m_trace, so one string
 * shows what ran and in which order. frames() steps the director, 60 steps to a second, and tap()
 * sends a touch and its release. The aliases give the one fixture several suite names.
 */
#include "Stage.h"

namespace engine {
namespace {

using SceneGraph = Stage;
using Timers = Stage;
using Scenes = Stage;
using Input = Stage;

TEST_F(SceneGraph, ANodeLivesToTheEndOfTheFrameUnlessSomethingHoldsIt)
{
    const int before = Node::liveCount();
    Node::create();
    const RefPtr<Node> held = Node::create();
    addNode().removeFromParent();
    // The loose node, the held one and the removed one are still there; the frame frees the two
    // that nothing holds.
    EXPECT_EQ(Node::liveCount(), before + 3);
    frames(1);
    EXPECT_EQ(Node::liveCount(), before + 1);
}

TEST_F(SceneGraph, ChildrenAreOrderedByZAndThenByArrival)
{
    for (const auto& [name, z] : {std::pair{"a", 1}, {"b", 0}, {"c", 1}, {"d", -1}, {"e", 0}})
        addNode(z).setName(name);
    // A changed z counts as a new arrival, so b goes behind a and c, which were at 1 before it.
    scene().child("b").setZOrder(1);
    Node* ownZ = Node::create();
    ownZ->setZOrder(-2);
    // Added without a z, so the node's own -2 holds and puts it first.
    scene().addChild(ownZ)->setName("f");

    for (const Node* node : scene().children())
        m_trace += node->name();
    EXPECT_EQ(m_trace, "fdeacb");
}

TEST_F(SceneGraph, LayersScaleAboutTheirCentreAndDegreesTurnClockwise)
{
    Layer* layer = scene().addChild(Layer::create());
    layer->setScale(0.5f);
    EXPECT_EQ(layer->worldBox(), Rect(320, 180, 640, 360));

    Node* hand = layer->addChild(Node::create());
    hand->setPosition({640, 360});
    hand->setRotation(90);
    // Up turns to the right when rotated by 90, and the layer's half scale makes the 100 units 50:
    // 640 + 50.
    EXPECT_LT((hand->toWorld({0, 100}) - Vec2{690, 360}).length(), 0.01f);
    EXPECT_LT((hand->toLocal({690, 360}) - Vec2{0, 100}).length(), 0.01f);
}

TEST_F(SceneGraph, OpacityReachesChildrenOnlyWhenItCascades)
{
    Node& parent = addNode();
    parent.setOpacity(51);
    const Node* node = parent.addChild(Node::create());
    EXPECT_EQ(node->displayedColor().a, 255);
    parent.setCascadeOpacity(true);
    EXPECT_EQ(node->displayedColor().a, 51);
}

TEST_F(SceneGraph, AMissingChildIsLoggedAndStoodInFor)
{
    const LogSink previous = setLogSink([this](LogLevel, const std::string& line) { m_trace += line; });
    Node& standIn = scene().child("panel/title");
    // Restored before the frame runs, since the sink writes to this test's m_trace.
    setLogSink(previous);
    frames(1);
    standIn.setName("still usable");
    EXPECT_THAT(m_trace, testing::HasSubstr("panel/title"));
}

TEST_F(Timers, SchedulingAgainRenewsTheIntervalAndMakesNoSecondTimer)
{
    Node& node = addNode();
    node.schedule("tick", 0.5f, note('a'));
    frames(20);
    // The new interval applies but the 20 frames already waited still count, so the timer fires at
    // frames 60 and 120. The old interval would have fired at 30, and a fresh start at 80 and just
    // once by 120.
    node.schedule("tick", 1, note('a'));
    frames(39);
    EXPECT_EQ(m_trace, "");
    frames(61);
    EXPECT_EQ(m_trace, "aa");
}

TEST_F(Timers, CountOnlyOnStageAndOnlyTheUnpausedKindOutlastsAPause)
{
    const RefPtr<Node> node = Node::create();
    node->scheduleOnce("plain", 0.1f, note('a'));
    node->scheduleOnceUnpaused("guide", 0.1f, note('b'));
    frames(60);
    scene().addChild(node.get());
    director().pause();
    frames(60);
    director().resume();
    frames(60);
    EXPECT_EQ(m_trace, "ba");
}

TEST_F(Timers, ACallbackMayRemoveItsOwnNodeAndOthers)
{
    Node& first = addNode();
    Node& second = addNode();
    // The removed nodes must not be called again, not even for "later" and "tick" that were due in
    // this same frame.
    first.schedule("tick", 0, [this](float) {
        scene().removeAllChildren();
        m_trace += 'a';
    });
    first.schedule("later", 0, note('b'));
    second.schedule("tick", 0, note('c'));
    frames(3);
    EXPECT_EQ(m_trace, "a");
}

TEST_F(Scenes, APushedAwaySceneStandsStillUntilThePop)
{
    Scene* first = runningScene();
    first->schedule("tick", 0, note('a'));
    director().pushScene(Scene::create());
    // The push has not taken effect yet; it waits for a step.
    EXPECT_EQ(runningScene(), first);
    frames(5);
    director().popScene();
    frames(2);
    EXPECT_EQ(runningScene(), first);
    EXPECT_EQ(m_trace, "a");
}

TEST_F(Scenes, ARetainedNodeWorksAgainInTheNextSceneAndNothingIsHeardDuringAFade)
{
    const RefPtr<Node> node = &addNode();
    node->listenForTouches({.began = [](const Touch&) { return true; }, .ended = note('t')});
    director().replaceScene(Scene::create(), 0.5f);
    tap();
    frames(20);
    scene().addChild(node.get());
    tap();
    EXPECT_EQ(m_trace, "");
    // The fade of 0.5 seconds takes 30 frames, and 31 have now passed.
    frames(11);
    tap();
    EXPECT_EQ(m_trace, "t");
}

TEST(Views, FitTheDesignAreaToTheWindow)
{
    const struct {
        Size frame, design;
        FitPolicy policy;
        Size expectedDesign;
        Rect expectedViewport;
    } cases[] = {
        {{1024, 768}, {1280, 720}, FitPolicy::ShowAll, {1280, 720}, {0, 96, 1024, 576}},
        {{1280, 720}, {960, 640}, FitPolicy::FixedHeight, {1138, 640}, {0, 0, 1280, 720}},
        {{960, 720}, {960, 640}, FitPolicy::FixedHeight, {960, 640}, {0, 40, 960, 640}},
    };
    // With a fixed height the width follows the window: 1280 / 1.125 is 1137.8, rounded up to
    // 1138. In the third case that would give 853, less than the design's 960, so the whole design
    // is fitted with bars instead. Window y counts down and design y up, so the viewport's origin
    // maps to the design's top left.
    for (const auto& c : cases) {
        View view("test", c.frame);
        view.setDesignResolution(c.design, c.policy);
        EXPECT_EQ(view.designSize(), c.expectedDesign);
        EXPECT_EQ(view.viewport(), c.expectedViewport);
        EXPECT_EQ(view.toDesign(c.expectedViewport.origin()), Vec2(0, c.expectedDesign.height));
    }
}

TEST_F(Input, TouchesGoTopmostFirstUntilOneSwallows)
{
    const auto listen = [this](int z, char letter, bool claims, bool swallows) -> Node& {
        Node& node = addNode(z);
        node.listenForTouches({.began = [=, this](const Touch&) { return m_trace += letter, claims; },
                               .ended = note(static_cast<char>(std::toupper(letter))),
                               .swallows = swallows});
        return node;
    };
    // Hidden, yet it is offered the touch: visibility does not matter here. It claims and
    // swallows, so d hears nothing. b declines, so its swallowing has no effect and it gets no
    // release.
    listen(1, 'c', true, true).setVisible(false);
    listen(3, 'a', true, false);
    listen(0, 'd', true, true);
    listen(2, 'b', false, true);
    tap();
    EXPECT_EQ(m_trace, "abcAC");
}

TEST_F(Input, KeysKeepTheOrderOfTheStartOfTheDispatch)
{
    addNode(0).listenForKeys({.released = note('c')});
    Node& removed = addNode(1);
    removed.listenForKeys({.released = note('b')});
    // Topmost goes first. It removes b and adds x during the dispatch: b is skipped, and x has to
    // wait for the next key.
    addNode(2).listenForKeys({.released = [&](Key) {
        m_trace += 'a';
        removed.removeFromParent();
        addNode(-1).listenForKeys({.released = note('x')});
    }});
    director().events().keyReleased(Key::Back);
    EXPECT_EQ(m_trace, "ac");
}

TEST_F(Input, CustomEventsGoByPriorityToThoseStillSubscribed)
{
    EventDispatcher& events = director().events();
    Subscription last = events.subscribe("won", 5, note('c'));
    // Lower numbers go first. Assigning an empty Subscription ends the old one, so c is not called
    // in the dispatch already under way.
    const Subscription second = events.subscribe("won", -1, [&] { m_trace += 'b', last = {}; });
    const Subscription first = events.subscribe("won", -2, note('a'));
    const Subscription other = events.subscribe("lost", -3, note('x'));
    events.dispatch("won");
    EXPECT_EQ(m_trace, "ab");
}

TEST_F(Input, AResizedWindowWidensADesignOfFixedHeightAndSaysSoOnlyWhenItChanges)
{
    const Subscription heard = director().events().subscribe(kDesignSizeChangedEvent, 0, note('r'));
    View& view = director().view();
    view.setFrameSize({960, 720});
    view.setDesignResolution({960, 640}, FitPolicy::FixedHeight);
    director().resizeWindow({1680, 720});
    EXPECT_EQ(view.designSize(), Size(1494, 640));
    director().resizeWindow({1680, 720});
    director().resizeWindow({960, 720});
    EXPECT_EQ(view.designSize(), Size(960, 640));
    view.setDesignResolution({1280, 720}, FitPolicy::ShowAll);
    director().resizeWindow({1680, 720});
    EXPECT_EQ(view.designSize(), Size(1280, 720));
    // Two changes, to 1494 wide and back to 960. Repeating a size, setting a resolution directly
    // and resizing under ShowAll add no letter.
    EXPECT_EQ(m_trace, "rr");
}

} // namespace
} // namespace engine
