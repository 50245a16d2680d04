/*
 * Measures how the background strips of a run move by comparing sprite positions before and after
 * a number of frames. A strip is the set of background children that share a tag, and the tags
 * count from 0 at the back. The background is looked up anew at each use, because starting a run
 * or entering the bonus scene changes the running scene.
 */
#include "GamePlay/GamePlayBackgrounds.h"
#include "RunTest.h"

namespace {

class RunBackgrounds : public RunTest {
protected:
    static GamePlayBgBase& landscape() { return *runningScene()->childByTag<GamePlayBgBase>(RunTag::Background); }

    /// The sprites of a strip, from left to right.
    static std::vector<Sprite*> strip(int tag)
    {
        std::vector<Sprite*> sprites;
        for (Node* node : landscape().children()) {
            if (node->tag() == tag)
                sprites.push_back(dynamic_cast<Sprite*>(node));
        }
        // Recycling moves sprites past each other, so the order of the children says nothing about
        // their places.
        std::ranges::sort(sprites, {}, &Node::x);
        return sprites;
    }

    static float leftmost(int tag) { return strip(tag).front()->x(); }

    /// Pixels a frame of each strip over the next frames, back to front.
    std::vector<float> speeds(int strips, int frames = 10)
    {
        // Speeds are positive to the left. A sprite recycled during the measured frames would make
        // the leftmost position jump and spoil the result, so the span is kept short.
        std::vector<float> from;
        for (int tag = 0; tag < strips; ++tag)
            from.push_back(leftmost(tag));
        step(frames);
        std::vector<float> moved;
        for (int tag = 0; tag < strips; ++tag)
            moved.push_back((from[tag] - leftmost(tag)) / frames);
        return moved;
    }

    void startOn(int runway, bool isBonus)
    {
        start(Course(), {.runway = runway});
        if (isBonus)
            enterBonusScene();
    }
};

// The sizes are compared first, so a missing strip fails too; each speed may be off by less than a
// thousandth.
MATCHER_P(AreAbout, expected, "")
{
    return arg.size() == expected.size() &&
           std::ranges::equal(arg, expected, [](float a, float b) { return std::abs(a - b) < 1e-3f; });
}

TEST_F(RunBackgrounds, EachStripKeepsItsOwnSpeedWhateverTheRun)
{
    const struct {
        int runway;
        bool isBonus;
        std::vector<float> speeds;
    } cases[] = {{0, false, {0.15f, 0.8f, 2}},
                 {1, false, {0.05f, 1, 3, 0.5f}},
                 {2, false, {0.01f, 0.5f, 1, 3}},
                 {0, true, {0.1f, 1.5f}}};
    for (const auto& c : cases) {
        // Names the case in a failure: 2 is runway 2, and 10 is runway 0 in the bonus scene.
        SCOPED_TRACE(c.runway + 10 * c.isBonus);
        startOn(c.runway, c.isBonus);
        EXPECT_THAT(speeds(std::ssize(c.speeds)), AreAbout(c.speeds));
        // The strips must not follow the speed of the run, so doubling it has to leave the same
        // figures.
        run().m_fSpeed *= 2;
        EXPECT_THAT(speeds(std::ssize(c.speeds)), AreAbout(c.speeds));
    }
}

TEST_F(RunBackgrounds, OnlyTheTownGoesOnWhileTheRunIsHeldOrOverAndTheSkyOnlyWhileHeld)
{
    const struct {
        int runway;
        bool isBonus;
        bool movesWhileHeld, movesWhenOver;
    } cases[] = {{0, false, true, true}, {1, false, false, false}, {2, false, false, false}, {0, true, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.runway + 10 * c.isBonus);
        startOn(c.runway, c.isBonus);
        run().m_bPauseRun = true;
        // Looks at the second strip from the back only.
        EXPECT_EQ(speeds(2)[1] > 0, c.movesWhileHeld);
        // The hold is lifted before the run is ended, so that the last check sees the effect of
        // the end alone.
        run().m_bPauseRun = false;
        EXPECT_GT(speeds(2)[1], 0);
        run().m_bGameOver = true;
        EXPECT_EQ(speeds(2)[1] > 0, c.movesWhenOver);
    }
}

TEST_F(RunBackgrounds, ASpriteGoesBehindTheLastOnceItsRightEdgeReachesTheLeftOfTheScreen)
{
    start(Course(), {.runway = 1});
    // This strip moves 3 pixels a frame. From -956 it gets to -959 and stays in front; from -957
    // it gets to exactly -960 and goes behind the last sprite.
    for (const float left : {-956.0f, -957.0f}) {
        SCOPED_TRACE(left);
        const std::vector<Sprite*> before = strip(2);
        // Lays the sprites edge to edge, 960 apart: exchange returns the old x and moves x on for
        // the next one.
        for (float x = left; Sprite * sprite : before)
            sprite->setX(std::exchange(x, x + 960));
        step();
        const std::vector<Sprite*> after = strip(2);
        const bool isRecycled = left - 3 <= -960;
        EXPECT_EQ(after.back(), isRecycled ? before.front() : before.back());
        // After recycling, the former second sprite leads, at -960 + 960 = 0.
        EXPECT_EQ(after.front()->x(), isRecycled ? left - 3 + 960 : left - 3);
        EXPECT_EQ(after.back()->x(), after.front()->x() + 1920);
    }
}

TEST_F(RunBackgrounds, ThePlaneCrossesInStepsOfFourTenthsAndComesBackFromTheLeft)
{
    start(Course(), {.runway = 0});
    // In front of the strips.
    const auto inFront = std::ranges::find(landscape().children(), 1000, &Node::zOrder);
    ASSERT_NE(inFront, landscape().children().end());
    Node& plane = **inFront;
    const float start = plane.x();
    step(10);
    EXPECT_NEAR(plane.x() - start, 4, 1e-3f);

    // Starts just short of 1000 to show that the plane flies on beyond it. The frame limit ends
    // the loop if it never comes back.
    plane.setX(999);
    float farthest = 0;
    for (int frame = 0; frame < 1000 && plane.x() > -200; ++frame, step())
        farthest = plane.x();
    EXPECT_EQ(plane.x(), -200);
    EXPECT_GT(farthest, 1000);
    step();
    EXPECT_NEAR(plane.x(), -199.6f, 1e-3f);
}

} // namespace
