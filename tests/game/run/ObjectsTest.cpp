/*
 * Puts one kind of map object in the runner's way and checks what contact, a stomp or a swing does
 * to health, score, energy and the object itself. The helpers approach() and dropOnto() bring
 * about the contact at a known distance or from above, and the results are read in the frames that
 * follow. Objects are looked up by tag among the visible ones, so one that was destroyed or hidden
 * counts as gone.
 */
#include "GamePlay/HitBoxes.h"
#include "RunTest.h"

namespace {

class RunObjects : public RunTest {
protected:
    /// Steps until the next frame brings the object within that many pixels of the runner's body.
    void approach(int tag, float gap)
    {
        // The map's movement in the coming frame is taken off in advance, because attack() itself
        // runs a frame. At speed 7 and a gap of 200, a distance of 207 does not yet end the wait
        // (207 - 7 = 200), but 206 does. The object must exist for the whole wait, since the
        // pointer is dereferenced each time.
        ASSERT_TRUE(waitFor([&] {
            return objectRect(*object(tag)).x - run().m_fSpeed - originRect(*runner().m_pBodyRect).right() < gap;
        }));
    }

    /// Lets the runner fall onto the middle of the object.
    void dropOnto(int tag)
    {
        approach(tag, 200);
        const Rect box = objectRect(*object(tag));
        // The object moves left by the run's speed each frame, so the runner starts 20 pixels left
        // of its middle; at speed 7, three frames close that distance. The wait then ends in the
        // first frame with upward speed, which is the bounce.
        runner().setPosition({box.center().x - 20, box.top() + 30});
        runner().m_nJumpCount = 1;
        runner().m_fVy = -10;
        ASSERT_TRUE(waitFor([] { return runner().m_fVy > 0; }, 0.2f));
    }
};

TEST_F(RunObjects, HazardsCostHealthOnceOrElseTheShield)
{
    const std::pair<const char*, int> cases[] = {
        {"enemy", 50}, {"hinderObj", 20}, {"dead_shu", 0}, {"dead_heng", 0}, {"dead_cir", 0}};
    for (const auto& [group, healthLeft] : cases) {
        SCOPED_TRACE(group);
        const Course course = Course().object(group, 20);
        start(course);
        wait(2);
        EXPECT_EQ(runner().m_nBlood, healthLeft);
        EXPECT_EQ(find(kCarryOn) != nullptr, healthLeft == 0);

        // The same hazard again with a shield: it must absorb the whole blow, even a deadly one,
        // and be used up by it.
        start(course);
        runner().addProtect();
        wait(2);
        EXPECT_EQ(runner().m_nBlood, 100);
        EXPECT_FALSE(runner().m_bProtect);
    }
}

TEST_F(RunObjects, TheRunnerIsVisibleAndAttacksAgainAfterEveryBlink)
{
    for (const int ride : {-1, 1}) {
        // A jump cuts the blink short, in either of its phases.
        for (const int framesUntilJump : {0, 1, 2, 3, 4, 40, 90}) {
            SCOPED_TRACE(formatText("ride %d, %d frames", ride, framesUntilJump));
            start(Course().object("enemy", 20), {.ride = ride});
            ASSERT_TRUE(waitFor([] { return run().m_bHurtImmune; }));
            step(framesUntilJump);
            jump();
            ASSERT_TRUE(waitFor([] { return !run().m_bHurtImmune; }, 1.2f));
            // The immunity is over by now, so a blink that was left running would show up as a
            // hidden or faded runner within these 40 frames.
            for (int frame = 0; frame < 40; ++frame, step())
                ASSERT_TRUE(runner().isVisible() && runner().opacity() == 255);
            attack();
            EXPECT_NE(find("battle.png"), nullptr);
        }
    }
}

TEST_F(RunObjects, TheLaterTheSwingTheBetterAKillPays)
{
    const struct {
        float gap;
        int score, energy, kills;
    } cases[] = {{69, 200, 8, 1}, {80, 100, 0, 1}, {109, 100, 0, 1}, {120, 50, 0, 1}, {139, 50, 0, 1}, {150, 0, 0, 0}};
    // approach() stops in the first frame below the gap, so at speed 7 the real distance is up to
    // 7 pixels less. A gap of 80 thus means at least 73, still clear of the closest case at 69.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gap);
        start(Course().object("enemy", 30));
        approach(RunTag::Enemy, c.gap);
        attack();
        EXPECT_EQ(runner().m_fRunScore, c.score);
        EXPECT_EQ(runner().m_nEnergy, c.energy);
        EXPECT_EQ(record().GetCurKillEmenyCount(), c.kills);
        EXPECT_EQ(object(RunTag::Enemy) == nullptr, c.kills == 1);
    }
}

TEST_F(RunObjects, AStompKillsWithoutScoreAndBeginsANewSeries)
{
    start(Course().object("enemy", 30));
    dropOnto(RunTag::Enemy);
    EXPECT_EQ(object(RunTag::Enemy), nullptr);
    EXPECT_EQ(std::tuple(runner().m_fVy, runner().m_nJumpCount, runner().m_fRunScore, runner().m_nBlood),
              std::tuple(12, 1, 0, 100));
}

TEST_F(RunObjects, BoxesAndPlatesHoldARunnerOnTheGroundUntilItJumps)
{
    for (const char* group : {"treadBox", "blue_plate_press", "plate_press"}) {
        SCOPED_TRACE(group);
        start(Course().object(group, 20));
        // Being held shows as drifting left on the screen while the map moves on; a jump must then
        // free the runner without any loss of health.
        ASSERT_TRUE(waitFor([] { return runner().x() < 150; }, 3));
        jump();
        runTo(40);
        EXPECT_EQ(runner().m_nBlood, 100);
    }
}

TEST_F(RunObjects, ABoxThrowsACoinThatTheRunnerCanCatch)
{
    start(Course().object("treadBox", 30));
    dropOnto(RunTag::TreadBox);
    EXPECT_EQ(object(RunTag::TreadBox), nullptr);
    ASSERT_EQ(countTagged(RunTag::FlyingCoin), 1);
    // The coin is placed on the runner and the hit test called directly, so the result does not
    // depend on the coin's flight. The amount paid varies, hence the four accepted scores.
    run().childByTag(RunTag::FlyingCoin)->setPosition(runner().position() + Vec2{0, 60});
    run().checkCoinHit(run().childByTag(RunTag::FlyingCoin));
    EXPECT_THAT(runner().m_fRunScore, testing::AnyOf(50, 15, 25, 80));
    EXPECT_EQ(countTagged(RunTag::FlyingCoin), 0);
}

TEST_F(RunObjects, ABoxOverheadBurstsAndKnocksTheRunnerDown)
{
    start(Course().object("treadBox", 30, 210));
    runTo(27.5f);
    jump();
    ASSERT_TRUE(waitFor([] { return !object(RunTag::TreadBox); }, 0.5f));
    EXPECT_EQ(runner().m_fVy, -10);
}

TEST_F(RunObjects, APlateAndAStruckBigPetEachBurstIntoNinePets)
{
    start(Course().object("blue_plate_press", 30));
    dropOnto(RunTag::BluePlate);
    wait(1.4f);
    EXPECT_EQ(countTagged(RunTag::BlastPet), 9);

    start(Course().object("jewelPetBig", 30));
    approach(RunTag::BigJewelPet, 100);
    attack();
    wait(0.8f);
    EXPECT_EQ(countTagged(RunTag::BlastPet), 9);
    wait(12);
    EXPECT_EQ(countTagged(RunTag::BlastPet), 0);
}

TEST_F(RunObjects, ASpringThrowsTheRunnerAndWearsOff)
{
    start(Course().object("plate_press", 30));
    dropOnto(RunTag::SpringPlate);
    EXPECT_EQ(run().m_fSpeed, 35);
    step(95);
    EXPECT_EQ(run().m_fSpeed, 7);
    EXPECT_FALSE(runner().m_bSpring);
}

TEST_F(RunObjects, JewelPetsScoreByTouch)
{
    start(Course().object("jewelPet", 20).object("jewelPetBig", 30));
    runTo(40);
    // The big pet pays 500 and the small one 15, 18, 21 or 24.
    EXPECT_THAT(runner().m_fRunScore, testing::AnyOf(515, 518, 521, 524));
}

TEST_F(RunObjects, AMissileIsAnnouncedAndThenHurtsUnlessShieldedOrStruck)
{
    const RunSetup setup{.role = 2, .missiles = {{5, 200}, {5, 500}}};
    // Both missiles share the trigger distance 5, yet one alert is expected for the pair. They
    // must appear between 1.2 and 1.4 seconds after it.
    const auto awaitMissile = [&] {
        start(Course(), setup);
        ASSERT_TRUE(waitFor([&] { return timesPlayed("m_alert.mp3") == 1; }));
        wait(1.2f);
        EXPECT_EQ(countTagged(RunTag::Missile), 0);
        wait(0.2f);
        ASSERT_EQ(countTagged(RunTag::Missile), 2);
    };
    awaitMissile();
    wait(3);
    // Role 2 starts with 120 health, so being hit costs 105 here.
    EXPECT_EQ(runner().m_nBlood, 15);
    EXPECT_EQ(countTagged(RunTag::Missile), 0);
    EXPECT_EQ(timesPlayed("m_alert.mp3"), 1);

    awaitMissile();
    runner().addProtect();
    wait(3);
    EXPECT_EQ(runner().m_nBlood, 120);
    EXPECT_FALSE(runner().m_bProtect);

    // So late that the missile, as it spins away, still overlaps the runner.
    awaitMissile();
    ASSERT_TRUE(waitFor([] { return run().m_vecMissiles.front()->x() < runner().x() + 134; }));
    attack();
    EXPECT_EQ(timesPlayed("m_ch_die.mp3"), 1);
    wait(3);
    EXPECT_EQ(runner().m_nBlood, 120);
}

} // namespace
