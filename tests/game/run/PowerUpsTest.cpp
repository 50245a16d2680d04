/*
 * Checks what the runner gains from coins, map power-ups, the role's skill and owned props, and
 * how these act when they overlap. Map items are laid out in the course, while props are put into
 * the PropManage inventory before start(), so that the run can offer or use them. That inventory
 * outlives a single start(), which is why loops top it up to an exact count. Rushes are compared
 * by the distance they cover, through measureRush().
 */
#include "BaseControl/SkillEffectRush.h"
#include "GameData/PropManage.h"
#include "GamePlay/GamePlayMenuLayer.h"
#include "RunTest.h"
#include "Scene/Common/MenuParts.h"

namespace {

class RunPowerUps : public RunTest {
protected:
    static int owned(int prop) { return PropManage::getInstance()->getPropNum(prop); }
    static void own(int prop) { PropManage::getInstance()->addProp(prop, 1); }

    /// The distance that the rush under way, or about to begin, covers.
    float measureRush()
    {
        // EXPECT is used because ASSERT cannot stand in a function that returns a value. If the
        // rush is already under way, the distance counts from this call, so call it right after
        // the trigger.
        EXPECT_TRUE(waitFor([] { return runner().m_bRush; }, 3));
        const float from = runner().m_fRunDistance;
        EXPECT_TRUE(waitFor([] { return !runner().m_bRush; }));
        return runner().m_fRunDistance - from;
    }
};

TEST_F(RunPowerUps, CoinsScoreByMetalAndEveryTenthFillsTheGauge)
{
    // The 25 coins that count pay 30 + 50 + 40 = 120 and fill two steps of the gauge; the last
    // five are too few for a third. The fourth coins() call adds nothing to the expected sum.
    start(Course().coins(20, 29, 1).coins(30, 39, 2).coins(40, 44, 3).coins(20, 44, 3, 3));
    runTo(50);
    EXPECT_EQ(runner().m_fRunScore, 10 * 3 + 10 * 5 + 5 * 8);
    EXPECT_EQ(runner().m_nEnergy, 2);
    EXPECT_EQ(record().GetCurTouchCoinCount(), 2);
}

TEST_F(RunPowerUps, ARunUsesTheRatesThatTheMenusShow)
{
    // Ten coins of 8 points give the base of 80. Role 1 adds 12 percent, making 89.6, and role 2
    // with its companion 130 percent, making 184. The guide run ignores both role and ride, so it
    // stays at 100 health and 80 points.
    const struct {
        RunSetup setup;
        int health;
        float score;
    } cases[] = {{{.role = 0}, 100, 80},
                 {{.role = 1}, 108, 89.6f},
                 {{.role = 2, .companion = true}, 170, 184},
                 {{.role = 0, .ride = 2}, 200, 80},
                 {{.kind = RunKind::Guide, .role = 2, .ride = 2}, 100, 80}};
    for (const auto& c : cases) {
        start(Course().coins(20, 29, 3), c.setup);
        runTo(35);
        EXPECT_EQ(runner().m_nMaxBlood, c.health);
        EXPECT_NEAR(runner().m_fRunScore, c.score, 0.01f);
    }
}

TEST_F(RunPowerUps, EachRoleScoresWithTheBonusThatTheMenusShowForIt)
{
    for (int role = 0; role < 6; ++role) {
        for (const bool companion : {false, true}) {
            SCOPED_TRACE(formatText("role %d, companion %d", role, companion));
            start(Course().coins(20, 29, 3), {.role = role, .ride = 3, .pet = "2_1", .companion = companion});
            // Read after start(), because start() stores the selection that the bonus depends on.
            // A shown bonus of 12 would mean 80 * 1.12 = 89.6 points.
            const float shown = SelectionBonus::current().score;
            runTo(35);
            EXPECT_NEAR(runner().m_fRunScore, 80 * (1 + shown / 100), 0.01f);
        }
    }
}

TEST_F(RunPowerUps, TheMagnetDrawsInTheWholeScreenFor150Frames)
{
    start(Course().prop("magnet", 20).coins(25, 29, 1, 10).object("jewelPetBig", 35, 300).coins(90, 94, 1, 10));
    ASSERT_TRUE(waitFor([] { return runner().m_bMagnet; }));
    // The magnet is seen on in the frame that ends the wait, still on 149 frames later and off one
    // frame after that. The coins at column 90 come too late and must not score.
    step(149);
    EXPECT_TRUE(runner().m_bMagnet);
    step();
    EXPECT_FALSE(runner().m_bMagnet);
    runTo(100);
    EXPECT_EQ(runner().m_fRunScore, 5 * 3 + 500);
}

TEST_F(RunPowerUps, ABetterRideDrawsCoinsFromHigherUp)
{
    // Four coins hang in one column at rising heights, 3 points each. The three rides catch one,
    // two and three of them; the highest stays out of reach for all three.
    for (const auto& [ride, coins] : {std::pair{0, 1}, {1, 2}, {3, 3}}) {
        start(Course().coins(30, 30, 1, 4).coins(30, 30, 1, 6).coins(30, 30, 1, 8).coins(30, 30, 1, 9), {.ride = ride});
        runTo(40);
        EXPECT_EQ(runner().m_fRunScore, 3 * coins) << "ride " << ride;
    }
}

TEST_F(RunPowerUps, HeartsHealUpToTheMaximumAndABubbleShields)
{
    start(Course().prop("aspirine", 20).prop("aspirine", 30).prop("paopao", 30));
    // A heart gives 40: the first lifts 30 to 70, and the second would reach 110 but is cut to the
    // maximum of 100.
    runner().m_nBlood = 30;
    runTo(25);
    EXPECT_EQ(runner().m_nBlood, 70);
    runTo(35);
    EXPECT_EQ(runner().m_nBlood, 100);
    EXPECT_TRUE(runner().m_bProtect);
}

TEST_F(RunPowerUps, ThePotionTurnsCoinsToGoldForAWhile)
{
    start(Course().prop("changecoin", 20).coins(30, 34, 1).coins(100, 104, 1).coins(0, 0, 3, 10));
    // The first five coins are laid as metal 1 but pay the 8 points of metal 3. The five at column
    // 100 pay 3 again, which shows that the potion has worn off.
    runTo(110);
    EXPECT_EQ(runner().m_fRunScore, 5 * 8 + 5 * 3);
}

TEST_F(RunPowerUps, ARushFliesOverEverythingAndClearsTheScreenAtItsEnd)
{
    for (const int ride : {-1, 1}) {
        Course course(200);
        course.prop("rush", 20).pit(30, 40).object("enemy", 50).object("dead_shu", 60).object("treadBox", 70);
        start(course.object("hinderObj", 140).object("enemy", 150), {.ride = ride});
        // Counted before the rush begins, so that the comparison at the end finds any effect node
        // left on the runner.
        const std::size_t parts = runner().children().size();
        EXPECT_NEAR(measureRush(), 50, 0.5f);
        runTo(160);
        EXPECT_EQ(runner().m_nBlood, runner().m_nMaxBlood);
        EXPECT_EQ(object(RunTag::Enemy), nullptr);
        EXPECT_EQ(object(RunTag::Obstacle), nullptr);
        EXPECT_EQ(runner().y(), kGround);
        EXPECT_EQ(runner().children().size(), parts);
    }
}

TEST_F(RunPowerUps, ASecondPowerUpOfAKindAddsNothingButANewMagnetCount)
{
    start();
    const auto parts = [] { return runner().children().size(); };
    runner().addProtect();
    const std::size_t shielded = parts();
    runner().addProtect();
    EXPECT_EQ(parts(), shielded);
    // The second call finds no shield left and must stay silent, so the sound is heard once.
    runner().protectBroken();
    runner().protectBroken();
    EXPECT_EQ(timesPlayed("broken.mp3"), 1);

    runner().addMagnet();
    const std::size_t magnetic = parts();
    step(100);
    runner().addMagnet();
    EXPECT_EQ(parts(), magnetic);
    // The second magnet came after 100 frames. Being on 149 frames later, 249 after the first,
    // shows that the count restarted rather than ran out at 150.
    step(149);
    EXPECT_TRUE(runner().m_bMagnet);
    step();
    EXPECT_FALSE(runner().m_bMagnet);
    EXPECT_EQ(runner().m_nMagnetFrames, -1);

    run().startRush(50);
    const float from = runner().m_fRunDistance;
    step(30);
    // A rush asked for during another is ignored: the total stays near 50 instead of stretching to
    // 200.
    run().startRush(200);
    EXPECT_TRUE(waitFor([] { return !runner().m_bRush; }));
    EXPECT_NEAR(runner().m_fRunDistance - from, 50, 1);
}

TEST_F(RunPowerUps, TheSkillRushesByRoleAndThenCoolsDownForAMinute)
{
    const auto pressSkill = [this] { touch(run().m_pSkillBtn->position()); };
    start(Course(), {.role = 1});
    pressSkill();
    EXPECT_FALSE(runner().m_bRush);

    for (const auto& [role, distance] : {std::pair{2, 50}, {3, 100}, {5, 200}}) {
        start(Course(), {.role = role});
        pressSkill();
        EXPECT_NEAR(measureRush(), distance, 1.5f);
    }
    // This continues the last run of the loop, with role 5. The skill is refused 58 seconds after
    // the rush ended and accepted 3 seconds later.
    wait(58);
    pressSkill();
    EXPECT_FALSE(runner().m_bRush);
    wait(3);
    pressSkill();
    EXPECT_TRUE(runner().m_bRush);
}

TEST_F(RunPowerUps, ShieldAndScorePropsAreUsedAtOnceAndARushOfferLapses)
{
    for (int prop = 0; prop < PropId::Count; ++prop)
        own(prop);
    start(Course().coins(30, 39));
    until("propbgImg.png");
    EXPECT_TRUE(runner().m_bProtect);
    wait(5.1f);
    EXPECT_EQ(find("propbgImg.png"), nullptr);
    // Ten coins of 3 points make 30, and the two score props together add 30 percent, making 39.
    EXPECT_NEAR(runner().m_fRunScore, 30 * 1.3f, 0.01f);
    for (int prop = 0; prop < PropId::Count; ++prop)
        EXPECT_EQ(owned(prop), prop != PropId::Score && prop != PropId::SuperScore && prop != PropId::Shield) << prop;
}

TEST_F(RunPowerUps, WithoutTheOverlayThePropOfferIsSkippedOrClosesAndTheRunGoesOn)
{
    enum class Gone { BeforeTheOffer, ThenTapped, ThenLapsed };
    const struct {
        Gone gone;
        std::array<int, PropId::Count> ownedAfter;
    } cases[] = {{Gone::BeforeTheOffer, {1, 1, 1, 1, 1, 1, 1}},
                 {Gone::ThenTapped, {0, 1, 0, 0, 1, 1, 0}},
                 {Gone::ThenLapsed, {1, 1, 0, 0, 1, 1, 0}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.gone));
        // Brings each count back to exactly one whatever the previous case spent: an owned count
        // of 0 adds 1, and 1 adds 0.
        for (int prop = 0; prop < PropId::Count; ++prop)
            PropManage::getInstance()->addProp(prop, 1 - owned(prop));
        start(Course().coins(30, 39));
        if (c.gone != Gone::BeforeTheOffer)
            until("propbgImg.png");
        runningScene()->removeChildByTag(RunTag::Overlay);
        if (c.gone == Gone::ThenTapped)
            tap("relivebg.png");
        // Half a second longer than the offer stays open, so an offer left untapped has lapsed by
        // the end.
        wait(5.5f);
        EXPECT_EQ(find("propbgImg.png"), nullptr);
        EXPECT_EQ(runner().m_bProtect, c.gone != Gone::BeforeTheOffer);
        // The distance must still grow afterwards, which it would not if the closed offer had left
        // the run paused.
        const float distance = runner().m_fRunDistance;
        wait(1);
        EXPECT_GT(runner().m_fRunDistance, distance);
        for (int prop = 0; prop < PropId::Count; ++prop)
            EXPECT_EQ(owned(prop), c.ownedAfter[prop]) << prop;
    }
}

TEST_F(RunPowerUps, TappingOneOfTwoRushOffersUsesOnlyThatOne)
{
    own(PropId::Rush);
    own(PropId::SuperRush);
    start();
    tap("pic_item_d1.png");
    EXPECT_EQ(find("propbgImg.png"), nullptr);
    EXPECT_NEAR(measureRush(), 250, 1);
    // Only the tapped prop is spent; the other keeps its count of one.
    EXPECT_EQ(std::pair(owned(PropId::Rush), owned(PropId::SuperRush)), std::pair(1, 0));
    EXPECT_EQ(run().overlay()->propIcon(PropId::SuperRush), nullptr);
}

TEST_F(RunPowerUps, ARushOfferTappedDuringARushIsNeitherSpentNorLost)
{
    const struct {
        const char* rush;
        Course course;
        RunSetup setup;
    } cases[] = {{"of the skill", Course(), {.role = 2}}, {"of a map tile", Course().prop("rush", 20), {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rush);
        PropManage::getInstance()->addProp(PropId::Rush, 2 - owned(PropId::Rush));
        start(c.course, c.setup);
        until("relivebg.png");
        if (c.setup.role == 2)
            touch(run().m_pSkillBtn->position());
        ASSERT_TRUE(waitFor([] { return runner().m_bRush; }, 3));
        tap("relivebg.png");
        EXPECT_EQ(owned(PropId::Rush), 2);
        EXPECT_TRUE(waitFor([] { return !runner().m_bRush; }));
        // One more frame after the rush ends, so that a use merely put off until then would show
        // in the count.
        step();
        EXPECT_EQ(owned(PropId::Rush), 2);
        EXPECT_NE(run().overlay()->propIcon(PropId::Rush), nullptr);
    }
}

TEST_F(RunPowerUps, ARelivePropBuysOneLastRushThatEndsFullyBeforeTheDeathBoard)
{
    PropManage::getInstance()->addProp(PropId::Relive, 2);
    start();
    wait(1);
    runner().m_nBlood = 0;
    tap("deadWalking.png");
    // The relive rush covers 100 and leads straight to the death board, with its effect already
    // removed. Carrying on from the board gives a short rush of 10 instead.
    EXPECT_NEAR(measureRush(), 100, 1);
    EXPECT_NE(find(kCarryOn), nullptr);
    EXPECT_EQ(find("fly_effect11.png"), nullptr);

    tap(kCarryOn);
    EXPECT_NEAR(measureRush(), 10, 1);
    die();
    // Two were owned and one is left, so the second death in the same run did not spend another.
    EXPECT_EQ(owned(PropId::Relive), 1);
}

TEST_F(RunPowerUps, AReliveOfferThatLapsesOpensTheDeathBoard)
{
    own(PropId::SuperRelive);
    start();
    wait(1);
    runner().m_nBlood = 0;
    // The two waits enclose the offer's end: no board after 4.9 seconds, the board after 5.2, and
    // the prop still owned.
    wait(4.9f);
    EXPECT_EQ(find(kCarryOn), nullptr);
    wait(0.3f);
    EXPECT_NE(find(kCarryOn), nullptr);
    EXPECT_EQ(owned(PropId::SuperRelive), 1);
}

TEST_F(RunPowerUps, TheDeathBoardDarkensThePropIconsWithTheRunBeneathIt)
{
    own(PropId::Relive);
    start();
    wait(1);
    runner().m_nBlood = 0;
    until(kCarryOn);
    // Holding a reference across the tap works because this prop is not spent, so its icon stays.
    const Node& icon = *run().overlay()->propIcon(PropId::Relive);
    EXPECT_EQ(icon.displayedColor(), Color(105, 105, 105));
    tap(kCarryOn);
    EXPECT_EQ(icon.displayedColor(), kWhite);
}

TEST_F(RunPowerUps, TheReliveOfferCannotBePausedAway)
{
    own(PropId::SuperRelive);
    start();
    wait(1);
    runner().m_nBlood = 0;
    // The offer opens in the frame after health reaches zero, so the flag can only be checked
    // after a step.
    step();
    ASSERT_TRUE(runner().m_bWaitRelive);
    // The pause window's count-down would set the run going under the offer.
    tap("pause.png");
    wait(0.5f);
    // The run must still be paused by the offer alone, with no window that has a carry-on button.
    // Tapping the offer then resumes it with a rush.
    EXPECT_EQ(find(kCarryOn), nullptr);
    EXPECT_TRUE(run().m_bPauseRun);
    tap("otherPng/pic_item_d2.png");
    EXPECT_FALSE(run().m_bPauseRun);
    EXPECT_TRUE(runner().m_bRush);
}

class RunOnANarrowScreen : public RunTest {
protected:
    RunOnANarrowScreen() : RunTest({.serverPort = kNoServer, .window = {960, 640}}) {}
};

TEST_F(RunOnANarrowScreen, SevenPropIconsLeaveTheScoreAndTheDistanceInView)
{
    for (int prop = 0; prop < PropId::Count; ++prop)
        PropManage::getInstance()->addProp(prop, 1);
    start();
    // The icons must fit between the right edge of the score counter and the right edge of the
    // screen, here with one of every prop owned.
    const float countersRight = until("otherPng/scoreBg.png").worldBox().right();
    const float screenRight = visibleSize().width;
    for (int prop = 0; prop < PropId::Count; ++prop) {
        const Rect icon = run().overlay()->propIcon(prop)->worldBox();
        EXPECT_GT(icon.x, countersRight) << prop;
        EXPECT_LT(icon.right(), screenRight) << prop;
    }
}

} // namespace
