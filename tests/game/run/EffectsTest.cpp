/*
 * Checks pictures that are drawn on or around the runner: the kill rating, the shield and the
 * flying clips. Each test triggers an effect directly and then reads opacity, place and parent
 * after a fixed number of frames.
 */
#include "BaseControl/EffectContent.h"
#include "RunTest.h"

namespace {

class RunEffects : public RunTest {};

TEST_F(RunEffects, AKillRatingFadesInWhileItRisesAndThenFadesOut)
{
    start();
    EffectContent& rating = *run().addChild(EffectContent::create());
    rating.killEnemyDistance(0, textures().load("flyEffect/great.png"));
    const Sprite& picture = dynamic_cast<const Sprite&>(*rating.children().front());
    EXPECT_EQ(picture.position(), Vec2(65, 30));
    EXPECT_EQ(rating.opacity(), 0);
    // Four frames catch the fade half done; by the ninth it is complete.
    step(4);
    EXPECT_GT(rating.opacity(), 0);
    EXPECT_LT(rating.opacity(), 255);
    step(5);
    EXPECT_EQ(rating.opacity(), 255);
    EXPECT_NEAR(rating.y(), 35, 1e-3f);
    // Keeps the node alive after it leaves the scene, so its parent can still be read.
    const RefPtr<Node> held(&rating);
    wait(0.3f);
    EXPECT_EQ(rating.parent(), nullptr);
}

TEST_F(RunEffects, EveryPieceOfTheShieldIsDrawnOneAndTwoFifthsTheSize)
{
    for (const int ride : {-1, 3}) {
        SCOPED_TRACE(ride);
        start(Course(), {.ride = ride});
        runner().addProtect();
        // The range spans six tags, of which five are expected to be in use.
        int pieces = 0;
        for (Node* child : runner().children()) {
            if (child->tag() >= 550 && child->tag() <= 555) {
                EXPECT_FLOAT_EQ(child->scale(), 1.4f) << child->tag();
                ++pieces;
            }
        }
        EXPECT_EQ(pieces, 5);
    }
}

TEST_F(RunEffects, TheFlyEffectHolderTakesCutOutPicturesAndGoesWithThemAll)
{
    start();
    Texture* strip = textures().load("petJewel/coin.png");
    ASSERT_NE(strip, nullptr);
    // The strip is cut into square cells as wide as it is high, so cell 2 starts at twice the
    // height.
    const float cell = strip->size().height;
    runner().removeFlyEffect();
    EXPECT_EQ(runner().addMoveClip(nullptr, 0, 0, 0, 255, true, true, true), nullptr);

    Sprite* still = runner().addMoveClip(strip, 10, 20, 2, 120, false, false, false);
    // With all three flags set the clip moves, scales and turns; with none, as above, it stays as
    // placed.
    Sprite* lively = runner().addMoveClip(strip, -5, 0, 0, 255, true, true, true);
    ASSERT_TRUE(still && lively);
    EXPECT_EQ(still->parent(), lively->parent());
    EXPECT_EQ(still->parent()->parent(), &runner());
    EXPECT_EQ(still->frame()->rect(), Rect(2 * cell, 0, cell, cell));
    EXPECT_EQ(still->position(), Vec2(10, 20));
    EXPECT_EQ(still->opacity(), 120);
    const Vec2 place = lively->position();
    step(10);
    EXPECT_EQ(still->position(), Vec2(10, 20));
    EXPECT_EQ(still->scale(), 1);
    EXPECT_NE(lively->position(), place);
    EXPECT_NE(lively->scale(), 1);
    EXPECT_NE(lively->rotation(), 0);

    const RefPtr<Node> holder(still->parent());
    runner().removeFlyEffect();
    EXPECT_EQ(holder->parent(), nullptr);
    // Removing again with no holder left must do no harm.
    runner().removeFlyEffect();
    // The old holder is still referenced, so its address cannot be reused and a different pointer
    // proves a new holder.
    EXPECT_NE(runner().addMoveClip(strip, 0, 0, 1, 255, false, false, false)->parent(), holder.get());
}

} // namespace
