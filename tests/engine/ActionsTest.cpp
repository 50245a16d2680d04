/*
 * Tests the engine's actions by running them on nodes of a Stage, stepping whole frames and
 * checking where the nodes end up or which letters were noted in m_trace. Sixty frames make one
 * second, so frames(30) stops halfway through a one-second action.
 */
#include "Stage.h"

namespace engine {
namespace {

using Actions = Stage;

// Positions count from the start at (10, 10). Quadratic easing has covered 0.5 * 0.5 * 100 = 25
// after half the time, hence x = 35, and the jump is then at its top, 50 above y = 10.
TEST_F(Actions, MotionsPassThroughAndEndWhereTheySay)
{
    const struct {
        const char* name;
        Action action;
        Vec2 halfway, end;
    } cases[] = {
        {"moveTo", moveTo(1, {30, 10}), {20, 10}, {30, 10}},
        {"jumpBy", jumpBy(1, {20, 0}, 50, 1), {20, 60}, {30, 10}},
        {"thereAndBack", thereAndBack(eased(Easing::QuadIn, moveBy(0.5f, {8, 4}))), {18, 14}, {10, 10}},
        {"eased", eased(Easing::QuadIn, moveBy(1, {100, 0})), {35, 10}, {110, 10}},
        {"repeat", repeat(moveBy(0.01f, {1, 0}), 100), {60, 10}, {110, 10}},
        {"together", together(moveBy(0.5f, {10, 0}), moveBy(1, {0, 10})), {20, 15}, {20, 20}},
        {"spline", splineThrough(1, {{0, 0}, {50, 80}, {60, 0}}, 0), {50, 80}, {60, 0}},
    };
    for (const auto& c : cases) {
        Node& node = addNode();
        node.setPosition({10, 10});
        node.runAction(c.action);
        frames(30);
        EXPECT_LT((node.position() - c.halfway).length(), 0.01f) << c.name;
        frames(30);
        EXPECT_LT((node.position() - c.end).length(), 0.01f) << c.name;
        EXPECT_EQ(node.actionCount(), 0) << c.name;
    }
}

TEST_F(Actions, RelativeMovesAddToEachOtherAndToPositionsSetByHand)
{
    Node& node = addNode();
    node.runAction(moveBy(1, {60, 0}));
    node.runAction(jumpBy(1, {0, 30}, 99, 2));
    frames(30);
    // Moves must add their steps to the current position; one that wrote its start plus its
    // progress would wipe out this shift of 1000.
    node.setX(node.x() + 1000);
    frames(30);
    EXPECT_LT((node.position() - Vec2{1060, 30}).length(), 0.01f);
}

TEST_F(Actions, RotateToTakesTheShortWayAndReversesUndoScaleAndTint)
{
    Node& node = addNode();
    node.setRotation(350);
    node.runAction(
        together(rotateTo(1, 10), thereAndBack(scaleBy(0.5f, 2, 4)), thereAndBack(tintBy(0.5f, -150, 0, 0))));
    frames(30);
    // From 350 to 10 the short way is 20 degrees through 360, so half of it lands on 0.
    EXPECT_NEAR(node.rotation(), 0, 0.01f);
    EXPECT_NEAR(node.scaleY(), 4, 0.01f);
    EXPECT_EQ(node.color().r, 105);
    frames(30);
    EXPECT_NEAR(node.scaleY(), 1, 0.001f);
    EXPECT_EQ(node.color(), kWhite);
}

TEST_F(Actions, ACallbackThatStopsItsActionEndsItAndWhatItStartsBeginsNextFrame)
{
    Node& node = addNode();
    const auto switchOver = [&] {
        node.stopAllActions();
        node.runAction(sequence(noting('b'), delay(1)).tagged(8));
    };
    node.runAction(sequence(noting('a'), call(switchOver), noting('x')).tagged(9));
    frames(1);
    EXPECT_EQ(m_trace, "a");
    EXPECT_TRUE(node.hasAction(8));
    EXPECT_FALSE(node.hasAction(9));
    frames(1);
    EXPECT_EQ(m_trace, "ab");
}

TEST_F(Actions, AnEndlessRepeatKeepsTimeAndOneOfNothingDoesNotHang)
{
    addNode().runAction(forever(animate({}, 0.05f)));
    addNode().runAction(forever(sequence(delay(0.025f), noting('a'))));
    // 600 frames are 10 s, or 400 delays of 0.025 s. Were each round to start on a frame, it would
    // take two frames and only about 300 would fit.
    frames(601);
    EXPECT_EQ(m_trace.size(), 400u);
}

} // namespace
} // namespace engine
