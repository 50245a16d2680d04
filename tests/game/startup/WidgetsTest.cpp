/*
 * Checks small drawing helpers: numbers built from digit pictures, falling petals, the hue matrix
 * and the orbit actions. Nodes are inspected directly after creation or, where they move, after
 * the clock has been advanced with wait(). Digit pictures come from a sheet, which has to be
 * loaded before a number is created.
 */
#include "tests/support/GameTest.h"
#include "utils/DropoutSet.h"
#include "utils/NumSprite.h"
#include "utils/OrbitActions.h"
#include "utils/SpriteWithHue.h"

#include <ranges>

namespace {

using testing::FloatNear;
using testing::Pointwise;
using SmallWidgets = GameTest;

MATCHER_P2(IsNear, x, y, "")
{
    *result_listener << arg.x << ", " << arg.y;
    // Compares by distance, so a position reached in frame steps may be off by less than 0.1.
    return (arg - Vec2{x, y}).length() < 0.1f;
}

TEST_F(SmallWidgets, ANumberIsARowOfItsDigits)
{
    spriteFrames().addSheet("number/num_3.plist");
    Sprite* number = NumSprite::create(407, NumStyle::White);
    ASSERT_EQ(number->children().size(), 3u);
    const Node& last = *number->children().back();
    EXPECT_EQ(last.pictureName(), "c_7.png");
    // Digits stand edge to edge, so the third starts at two widths and the row is three wide. The
    // row's own height is 0.
    EXPECT_EQ(last.x(), 2 * last.width());
    EXPECT_EQ(number->size(), Size(3 * last.width(), 0));
    EXPECT_TRUE(NumSprite::create(-1, NumStyle::White)->children().empty());
}

TEST_F(SmallWidgets, AMultipliedNumberAlwaysShowsItsSign)
{
    spriteFrames().addSheet("number/num_3.plist");
    // The sign is an extra last child. A value of 0 still has one digit, while -5 has none and
    // shows the sign alone.
    for (const auto& [value, digits] : {std::pair{12, 2u}, {0, 1u}, {-5, 0u}}) {
        Sprite* number = NumSprite::createWithX(value, NumStyle::White);
        ASSERT_EQ(number->children().size(), digits + 1) << value;
        EXPECT_EQ(number->children().back()->pictureName(), "xxxx.png") << value;
    }
}

TEST_F(SmallWidgets, PetalsDoNotPileUp)
{
    DropoutSet& petals = show(DropoutSet::create({"petal/Petal00.png"}));
    wait(20);
    // With a new petal every 0.3 seconds and 5 seconds of life each, the number settles near 16.7,
    // long before the 20 seconds are over.
    EXPECT_NEAR(petals.children().size(), 5 / 0.3, 1);
    EXPECT_EQ(DropoutSet::create({}), nullptr);
}

TEST_F(SmallWidgets, PetalsFallFromAboveTheWholeWindowToItsFootAtEveryShape)
{
    // The whole design area stays visible and the spare room is split evenly: 960 high leaves 240,
    // so the top is 720 + 120 and the foot -120; 1680 wide leaves 200 on each side.
    const struct {
        Size window;
        float left, right, top, foot;
    } shapes[] = {{{1280, 720}, 0, 1280, 720, 0}, {{1280, 960}, 0, 1280, 840, -120}, {{1680, 720}, -200, 1480, 720, 0}};
    director().view().setDesignResolution({1280, 720}, FitPolicy::ShowAll);
    for (const auto& shape : shapes) {
        director().view().setFrameSize(shape.window);
        Node& holder = show(Node::create());
        std::vector<Petal*> petals;
        // Starting places are random; 200 petals are enough for the outermost to come within 40 of
        // each edge.
        for (int i = 0; i < 200; ++i)
            petals.push_back(holder.addChild(Petal::create("petal/Petal00.png")));
        const auto [leftmost, rightmost] = std::ranges::minmax(petals | std::views::transform(&Petal::x));
        EXPECT_GE(leftmost, shape.left) << shape.window.width;
        EXPECT_LT(leftmost, shape.left + 40) << shape.window.width;
        EXPECT_LE(rightmost, shape.right) << shape.window.width;
        EXPECT_GT(rightmost, shape.right - 40) << shape.window.width;
        const auto [lowestStart, highestStart] = std::ranges::minmax(petals | std::views::transform(&Petal::y));
        EXPECT_GE(lowestStart, shape.top + 100) << shape.window.width;
        EXPECT_LE(highestStart, shape.top + 200) << shape.window.width;
        // Just short of a petal's 5 seconds, so the lowest is almost at the foot and has not yet
        // been removed.
        wait(4.9f);
        const float lowest = std::ranges::min(petals | std::views::transform(&Petal::y));
        EXPECT_THAT(lowest, testing::AllOf(testing::Ge(shape.foot), testing::Le(shape.foot + 30)))
            << shape.window.width;
        holder.removeFromParent();
    }
}

TEST_F(SmallWidgets, AThirdOfAHueTurnSwapsThePrimaries)
{
    ColorMatrix matrix;
    hueMatrix(matrix, 0);
    EXPECT_THAT(matrix, Pointwise(FloatNear(1e-5f), ColorMatrix{1, 0, 0, 0, 1, 0, 0, 0, 1}));
    hueMatrix(matrix, toRadians(120));
    // At 120 degrees each row has a single 1, so every channel is taken whole from another one.
    EXPECT_THAT(matrix, Pointwise(FloatNear(1e-5f), ColorMatrix{0, 1, 0, 0, 0, 1, 1, 0, 0}));
}

TEST_F(SmallWidgets, OrbitsPassThroughTheirQuarterPoints)
{
    Node& node = show(Node::create());
    // The short half-axis follows from the other two: the root of 50 * 50 - 40 * 40 is 30. A
    // quarter of the way is therefore (100, 130), and half way is (150, 100).
    LRTuoyuanBy ellipse(1, {.center = {100, 100}, .semiMajor = 50, .focal = 40});
    ellipse.update(node, 0.25f);
    EXPECT_THAT(node.position(), IsNear(100, 130));
    ellipse.update(node, 0.5f);
    EXPECT_THAT(node.position(), IsNear(150, 100));

    // Goes on from (150, 100), where the ellipse left the node, which fixes the radius at 50. A
    // quarter turn leads to the top and turns the node to -90; the reverse leads back.
    const CircleBy quarter = CircleBy::create(0.5f, {100, 100}, toRadians(90));
    node.runAction(quarter);
    wait(1);
    EXPECT_THAT(node.position(), IsNear(100, 150));
    EXPECT_FLOAT_EQ(node.rotation(), -90);
    node.runAction(quarter.reverse());
    wait(1);
    EXPECT_THAT(node.position(), IsNear(150, 100));
}

} // namespace
