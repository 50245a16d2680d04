/*
 * Runs short fixture courses frame by frame and checks how the runner moves over them: jump
 * series, crates, walls, pits, the stream of map segments and the companions. A test calls start()
 * first, which leaves the runner standing on the ground, then advances with runTo(), waitFor() or
 * step() and reads the scene through run() and runner(). Two helpers turn a span of frames into a
 * number: jumps accepted and different pictures shown.
 */
#include "BaseControl/Guiders.h"
#include "RunTest.h"

namespace {

class RunMovement : public RunTest {
protected:
    /// Taps six times in one flight.
    int countJumps()
    {
        // jump() already runs one frame, which takes 1 off the launch speed, so an accepted tap
        // reads exactly kJumpSpeed - 1. With 3 more frames after each, the six taps span 24
        // frames.
        int jumps = 0;
        for (int taps = 0; taps < 6; ++taps) {
            jump();
            jumps += runner().m_fVy == GamePlayScene::kJumpSpeed - 1;
            step(3);
        }
        return jumps;
    }

    int countPicturesShown(const Node& figure)
    {
        // The set keeps each name once, so a figure whose animation has stopped gives 1 after 15
        // frames. Tests ask for more than 2.
        std::set<std::string> pictures;
        for (int frame = 0; frame < 15; ++frame, step())
            pictures.emplace(figure.pictureName());
        return static_cast<int>(pictures.size());
    }
};

TEST_F(RunMovement, TheRoleDecidesHowManyJumpsASeriesHas)
{
    for (const auto& [role, jumps] : {std::pair{0, 2}, {1, 2}, {2, 3}, {3, 4}, {5, 4}}) {
        start(Course(), {.role = role});
        EXPECT_EQ(countJumps(), jumps) << "role " << role;
        land();
        EXPECT_EQ(countJumps(), jumps) << "after a landing, role " << role;
    }
}

TEST_F(RunMovement, AJumpRises105PixelsAndEndsOnTheSurface)
{
    for (const int ride : {-1, 1}) {
        start(Course(), {.ride = ride});
        float top = 0;
        // The loop ends in the frame that lands, so its body sees airborne frames only and the
        // resting height is checked afterwards.
        for (jump(); !runner().isOnGround(); step()) {
            top = std::max(top, runner().y());
            ASSERT_GE(runner().y(), kGround);
        }
        EXPECT_EQ(top, kGround + 105);
        EXPECT_EQ(runner().y(), kGround);
    }
}

TEST_F(RunMovement, TouchesUpTo400AttackAndTheRestJump)
{
    start();
    touch({400.9f, 300});
    EXPECT_EQ(timesPlayed("m_attack.mp3"), 1);
    EXPECT_TRUE(runner().isOnGround());
    touch({401, 300});
    EXPECT_FALSE(runner().isOnGround());
}

TEST_F(RunMovement, CratesKeepTheJumpCountAndTheLegsMoving)
{
    // The jump onto the crates, two tiles or 64 pixels up, still counts there: role 0 has two
    // jumps, so just one of the six taps is accepted.
    start(Course().block(MapLayer::Obstacle, 20, 60, 2));
    runTo(17);
    jump();
    runTo(25);
    EXPECT_EQ(runner().y(), kGround + 64);
    EXPECT_GT(countPicturesShown(runner()), 2);
    EXPECT_EQ(countJumps(), 1);
}

TEST_F(RunMovement, AStepIsTakenWithoutAJumpAtALowerSpeed)
{
    start(Course().step(20));
    ASSERT_TRUE(waitFor([] { return run().m_fSpeed == 4; }, 2));
    runTo(26);
    EXPECT_EQ(runner().y(), kGround + 32);
    EXPECT_EQ(run().m_fSpeed, 7);
    EXPECT_EQ(runner().m_pBody->rotation(), 0);
}

TEST_F(RunMovement, AWallCarriesTheRunnerOffTheScreenUnlessItJumps)
{
    const Course wall = Course().block(MapLayer::Obstacle, 20, 60, 2);
    start(wall);
    until(kCarryOn);
    EXPECT_LE(runner().x(), -50);

    start(wall);
    ASSERT_TRUE(waitFor([] { return runner().x() < 150; }));
    jump();
    runTo(50);
    EXPECT_EQ(runner().y(), kGround + 64);
    EXPECT_GT(runner().x(), 220);
}

TEST_F(RunMovement, AHighWallGrantsJumpsBeyondTheSeries)
{
    // Role 0 gets two jumps in a normal series, but beside the wall all six taps must count.
    start(Course().block(MapLayer::HighWall, 20, 60, 12));
    ASSERT_TRUE(waitFor([] { return run().m_bWallJump; }));
    EXPECT_EQ(countJumps(), 6);
}

TEST_F(RunMovement, APitKillsAndItsBridgeAppearsOnlyAfterARush)
{
    start(Course().pit(20, 110));
    until(kCarryOn);
    EXPECT_LT(runner().y(), -150);

    // Column 105 is still within the pit, so standing at ground height there proves the bridge.
    tap(kCarryOn);
    ASSERT_TRUE(waitFor([] { return runner().y() == kGround; }, 3));
    runTo(105);
    EXPECT_EQ(runner().y(), kGround);
}

TEST_F(RunMovement, SegmentsStreamEdgeToEdgeAndAreDroppedBehind)
{
    start(Course(40));
    const float before = runner().m_fRunDistance;
    for (int frame = 0; frame < 1000; ++frame, step()) {
        float edge = run().m_pMapArray.front()->x();
        ASSERT_LE(edge, 0);
        // exchange() returns the edge expected for this segment and moves it on by the segment's
        // width, so a gap or overlap fails at the segment that causes it.
        for (const TileMap* segment : run().m_pMapArray)
            ASSERT_EQ(segment->x(), std::exchange(edge, edge + segment->width()));
        ASSERT_GE(edge, visibleSize().width);
        ASSERT_LE(countTagged(RunTag::Segment), 3);
    }
    EXPECT_NEAR(runner().m_fRunDistance - before, 100, 0.01f);
}

TEST_F(RunMovement, CompanionsLeapPitsAndStandOnTheSurface)
{
    start(Course().pit(30, 32), {.pet = "1_0", .companion = true});
    std::vector<GuiderBase*> companions;
    for (Node* node : run().children()) {
        if (auto* companion = dynamic_cast<GuiderBase*>(node))
            companions.push_back(companion);
    }
    ASSERT_EQ(companions.size(), 2u);

    runTo(28);
    jump();
    runTo(70);
    for (const GuiderBase* companion : companions) {
        EXPECT_NEAR(companion->y() - companion->footDepth(), kGround, 0.01f);
        EXPECT_EQ(companion->x(), runner().x() + companion->lead());
        EXPECT_GT(countPicturesShown(*companion), 2);
    }
    // A rush must hide both companions within one frame.
    run().startRush(10);
    step();
    EXPECT_TRUE(std::ranges::none_of(companions, &Node::isVisible));
}

TEST_F(RunMovement, LegsKeepMovingAfterAShieldTakesADeadlyHit)
{
    start(Course().object("dead_shu", 20));
    runner().addProtect();
    ASSERT_TRUE(waitFor([] { return !runner().m_bProtect; }, 3));
    EXPECT_GT(countPicturesShown(runner()), 2);
}

} // namespace
