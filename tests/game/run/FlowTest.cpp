/*
 * Plays whole runs from the start to a result, a death, a pause or a trip to the bonus scene,
 * mostly through the buttons a player would use. The bonus scene lies on top of the run that
 * opened it, and run() then means the upper one, so tests that need the lower one keep their own
 * reference to it. Results are read from the live scene, from the record that outlasts it and from
 * the stored data. Separate fixtures cover the guide run and the still picture, which needs
 * graphics switched on.
 */
#include "GameData/GameData.h"
#include "GamePlay/GamePlayBackgrounds.h"
#include "GamePlay/GamePlayMenuLayer.h"
#include "RunTest.h"

namespace {

constexpr std::string_view kResult = "WinFloor";
constexpr std::string_view kPauseButton = "pause.png";
constexpr std::string_view kStillPicture = "visitPng";

class RunFlow : public RunTest {
protected:
    // The type of the scenery now shown, used to notice a change.
    static int landscape() { return runningScene()->childByTag<GamePlayBgBase>(RunTag::Background)->m_nBgType; }

    // Expects a restart to have begun already. The distance is only required to be small, because
    // the new run is moving by the time it is looked at.
    void awaitFreshRun()
    {
        ASSERT_TRUE(waitFor([] { return !director().isChangingScene(); }));
        step();
        EXPECT_FALSE(GamePlayScene::isBonusScene());
        EXPECT_LT(runner().m_fRunDistance, 5);
        EXPECT_EQ(runner().m_fRunScore, 0);
        EXPECT_EQ(runner().m_nBlood, runner().m_nMaxBlood);
        // One live run scene: neither the old run nor a bonus scene is left over.
        EXPECT_EQ(GamePlayScene::m_nselfCount, 1);
    }
};

TEST_F(RunFlow, EachKindOfGoalWinsAndTheLastSectionOpensTheNextChapter)
{
    // Ten coins worth 3 each, so every case below ends with a score of 30.
    const Course course = Course().coins(20, 29).object("gameOver", 100);
    const struct {
        RunGoalKind goal;
        // The target of the last case is out of reach: the run ends at a distance of 41, so it is
        // the marker that wins it.
        int target, distance;
    } cases[] = {{RunGoalKind::Score, 30, 9}, {RunGoalKind::Distance, 20, 20}, {RunGoalKind::EndMarker, 100, 41}};
    for (const auto& c : cases) {
        start(course, {.goal = c.goal, .target = c.target});
        until(kResult);
        EXPECT_EQ(find("jumpMenu.png"), nullptr);
        EXPECT_NEAR(record().m_nDistance, c.distance, 1);
        EXPECT_EQ(record().m_fScore, 30);
    }
    // Carries on from the result of the last case.
    tap("btnGet");
    until("GameLoading");
    EXPECT_EQ(GameData::getInstance()->getCurChapterId(), 2);
}

TEST_F(RunFlow, AWinWaitsForTheLandingAndARushEndsAtTheMarker)
{
    start();
    jump();
    // Lowered while the runner is in the air, so the goal is met before the landing but must not
    // count until then.
    run().m_nGoalTarget = 1;
    step(10);
    EXPECT_FALSE(run().m_bWin);
    land();
    step();
    EXPECT_TRUE(run().m_bWin);

    // The runner is still rushing when it gets to the marker, and the win has to end the rush and
    // bring it down.
    start(Course().prop("rush", 20).object("gameOver", 60));
    ASSERT_TRUE(waitFor([] { return run().m_bWin; }));
    wait(0.5f);
    EXPECT_FALSE(runner().m_bRush);
    EXPECT_NEAR(runner().y(), kGround, 1);
}

TEST_F(RunFlow, AWinnerNeitherDiesNorPausesNorFlickersNorLeavesForTheBonusScene)
{
    // The enemy is there to hurt the runner, as the time of immunity afterwards is what makes it
    // flicker.
    start(Course().object("enemy", 20), {.ride = 1});
    ASSERT_TRUE(waitFor([] { return run().m_bHurtImmune; }));
    step(3);
    run().m_nGoalTarget = 1;
    // No blood, a full gauge and a tap on pause each ask for something that the win has to
    // override.
    runner().m_nBlood = 0;
    runner().m_nEnergy = 100;
    tap(kPauseButton);
    for (int frame = 0; frame < 60; ++frame, step())
        ASSERT_TRUE(runner().isVisible() && runner().opacity() == 255);
    until(kResult);
    EXPECT_EQ(find("PauseFloor"), nullptr);
    EXPECT_FALSE(GamePlayScene::isBonusScene());
}

TEST_F(RunFlow, AFaultySectionIsLoggedAndDoesNotCrash)
{
    // Neither value is a known one. Each must be logged once, not once a frame.
    start(Course(), {.goal = static_cast<RunGoalKind>(9), .runway = 7});
    wait(1);
    EXPECT_EQ(countLogged("unknown goal kind 9"), 1);
    EXPECT_EQ(countLogged("unknown runway type 7"), 1);

    // The arguments count from 0 and the log from 1, so chapter 0 and section 3 read as 1-4.
    director().replaceScene(GamePlayScene::GameScene(0, 3, 0));
    wait(1);
    EXPECT_EQ(countLogged("section 1-4 has no maps"), 1);
}

TEST_F(RunFlow, ASectionWithoutAFirstMissileWaveIsLoggedAndRunsWithoutMissiles)
{
    start(Course(), {.missiles = {}});
    EXPECT_EQ(countLogged("has no wave 1"), 1);
    EXPECT_NE(find(kPauseButton), nullptr);
    jump();
    step(5);
    // The run still takes input and moves on; only the missiles are absent.
    EXPECT_FALSE(runner().isOnGround());
    const float distance = runner().m_fRunDistance;
    wait(5);
    EXPECT_GT(runner().m_fRunDistance, distance + 20);
    EXPECT_EQ(countTagged(RunTag::Missile), 0);
}

TEST_F(RunFlow, ADeathWithoutTheOverlayHoldsTheRun)
{
    start(Course().coins(20, 29));
    wait(2);
    // The death board belongs to the overlay, so without it nothing can offer a revival and the
    // run has to stay held.
    runningScene()->removeChildByTag(RunTag::Overlay);
    step();
    runner().m_nBlood = 0;
    wait(1);
    const float distance = runner().m_fRunDistance;
    wait(1);
    EXPECT_TRUE(run().m_bPauseRun);
    EXPECT_EQ(runner().m_fRunDistance, distance);
    EXPECT_EQ(find("deadMaskLayer"), nullptr);
}

TEST_F(RunFlow, EveryDeathCanBeRevivedAndARestartBeginsAfresh)
{
    start(Course().coins(20, 29));
    for (int death = 0; death < 3; ++death) {
        die();
        EXPECT_EQ(find(kPauseButton), nullptr);
        tap(kCarryOn);
        EXPECT_EQ(runner().m_nBlood, 100);
        EXPECT_TRUE(runner().m_bRush);
        EXPECT_EQ(find("deadMaskLayer"), nullptr);
        EXPECT_NE(find(kPauseButton), nullptr);
        // Lets the revived runner go on for a while before the next death.
        wait(2);
    }
    die();
    tap(kRestart);
    awaitFreshRun();
}

TEST_F(RunFlow, AnEndlessRunHasOneResultFloorThatPaysOnce)
{
    start(Course().coins(20, 29), {.kind = RunKind::Endless});
    runTo(100);
    die();
    // Read before giving up, so that whatever the result pays falls into the difference.
    const int gold = GameData::getInstance()->getGold();
    tap(kGiveUp);
    // Asks for the result a second time, which must neither add another floor nor pay again.
    run().overlay()->InitSuccessWnd();
    EXPECT_EQ(findVisible(kResult).size(), 1u);
    tap("btnGet");
    until("GameLoading");
    EXPECT_EQ(GameData::getInstance()->getGold() - gold, 4);

    // The run is gone by now, so a late closing event must find nobody who would still reset the
    // count.
    record().SetCurKillEmenyCount(3);
    director().events().dispatch(kRunClosedEvent);
    EXPECT_EQ(record().GetCurKillEmenyCount(), 3);
}

TEST_F(RunFlow, ThePauseHoldsRunnerAndMissilesUntilTheCountDownEnds)
{
    start(Course(), {.missiles = {{3, 500}}});
    ASSERT_TRUE(waitFor([] { return !run().m_vecMissiles.empty(); }));
    tap(kPauseButton);
    // What must stand still: the distance, the jump count and the place of the first missile. It
    // needs a missile in flight, which is why the test waits for one.
    const auto state = [] {
        return std::tuple(runner().m_fRunDistance, runner().m_nJumpCount, run().m_vecMissiles.at(0)->x());
    };
    const auto paused = state();
    wait(3);
    // One jump under the pause window and one during the count-down; neither may be kept for
    // later.
    jump();
    tap(kCarryOn);
    jump();
    // The run is still held after 3.3 seconds and has moved 0.4 seconds later, so the count-down
    // ends in between.
    wait(3.3f);
    EXPECT_EQ(state(), paused);
    wait(0.4f);
    EXPECT_GT(runner().m_fRunDistance, std::get<0>(paused));
    EXPECT_LT(run().m_vecMissiles.at(0)->x(), std::get<2>(paused));

    tap(kPauseButton);
    tap(kGiveUp);
    until("GameLoading");
}

TEST_F(RunFlow, EveryEndlessRunChangesSceneryAndSpeedAtTheSameDistances)
{
    start(Course(), {.kind = RunKind::Endless});
    // The second round shows that a restart also resets the changes already made.
    for (int attempt = 0; attempt < 2; ++attempt) {
        for (const auto& [distance, speed] : {std::pair{500, 8}, {800, 10}, {1200, 12}}) {
            const int before = landscape();
            // Puts the runner straight at the distance instead of running there.
            runner().m_fRunDistance = static_cast<float>(distance);
            wait(4);
            EXPECT_NE(landscape(), before);
            EXPECT_EQ(run().m_fSpeed, speed);
            // A trip to the bonus scene after each change must not disturb the later ones. A count
            // of 1 means that only the run itself is left.
            enterBonusScene();
            ASSERT_TRUE(waitFor([] { return GamePlayScene::m_nselfCount == 1; }));
            step();
        }
        die();
        tap(kRestart);
        awaitFreshRun();
    }
}

TEST_F(RunFlow, TheBonusSceneAddsItsCoinsAndHandsBackEverythingElse)
{
    // The bonus map has ten coins worth 3 each, which raises the score from 1000 to 1030.
    start(Course().prop("secenProp", 20),
          {.sky = Course(60).prop("secenProp", 15).coins(20, 29).object("gameOver", 40)});
    const GamePlayScene& below = run();
    runner().m_fRunScore = 1000;
    runner().m_nBlood = 60;
    record().SetCurKillEmenyCount(4);
    ASSERT_TRUE(waitFor([&] { return &run() != &below; }));
    // The distance comes back in whole units, so 31.7 would return as 31. The tolerance below
    // allows for the frames run since.
    const float distance = std::trunc(below.m_pPlayer->m_fRunDistance);
    EXPECT_EQ(find(kPauseButton), nullptr);

    ASSERT_TRUE(waitFor([&] { return &run() == &below; }, 5));
    step();
    EXPECT_EQ(runner().m_fRunScore, 1030);
    EXPECT_EQ(runner().m_nBlood, 60);
    EXPECT_EQ(runner().m_nEnergy, 0);
    EXPECT_NEAR(runner().m_fRunDistance, distance, 0.2f);
    EXPECT_EQ(run().m_fSpeed, 7);
    EXPECT_EQ(record().GetCurKillEmenyCount(), 4);
    wait(1.6f);
    // The cover over the change of scenes has to be gone by then.
    EXPECT_EQ(runningScene()->childByTag(RunTag::BonusCover), nullptr);
}

TEST_F(RunFlow, AFullGaugeWaitsForARunnerThatIsAliveAndBackOnTheGround)
{
    start();
    // The gauge is full at the moment of death, so the bonus scene is already due when the runner
    // is revived.
    runner().m_nEnergy = 100;
    die();
    tap(kCarryOn);
    ASSERT_TRUE(waitFor([] { return !runner().m_bRush; }));
    // After the rush ends the scene still holds off for 75 frames and has opened by the 85th.
    step(75);
    EXPECT_FALSE(GamePlayScene::isBonusScene());
    step(10);
    EXPECT_TRUE(GamePlayScene::isBonusScene());
}

TEST_F(RunFlow, LeavingForTheBonusSceneStreamsNoForeignSegmentIntoTheRun)
{
    start(Course(40), {.kind = RunKind::Endless});
    const GamePlayScene& below = run();
    // Stops when the last segment is within one frame's travel of 300, so that the scene change
    // coincides with the adding of the next segment.
    ASSERT_TRUE(waitFor([&] { return below.m_pMapArray.back()->x() - below.m_fSpeed < 300; }));
    enterBonusScene();
    ASSERT_TRUE(waitFor([&] { return &run() == &below; }));
    step(2);
    ASSERT_EQ(below.m_pMapArray.size(), 3u);
    // The third segment must join the second without a gap or an overlap.
    EXPECT_NEAR(below.m_pMapArray[2]->x(), below.m_pMapArray[1]->x() + below.m_pMapArray[1]->width(), 0.01f);
}

TEST_F(RunFlow, ADeathInTheBonusSceneLeavesNothingBehind)
{
    for (const RunKind kind : {RunKind::Level, RunKind::Endless}) {
        // Earns some score and distance first, so that there is something that could be left
        // behind.
        const auto dieInBonusScene = [&] {
            start(Course().coins(15, 19), {.kind = kind});
            runTo(25);
            enterBonusScene();
            die();
        };
        dieInBonusScene();
        tap(kRestart);
        awaitFreshRun();
        // 120 columns is the default width of a course, so this is the map of the run again.
        EXPECT_EQ(run().m_pMapArray.front()->columns(), 120);

        dieInBonusScene();
        tap(kGiveUp);
        if (kind == RunKind::Endless) {
            // Five coins worth 3 each. Only an endless run shows a result floor here, and it has
            // to be closed before the loading screen comes.
            EXPECT_EQ(record().m_fScore, 15);
            tap("btnGet");
        }
        until("GameLoading");
        EXPECT_FALSE(GamePlayScene::isBonusScene());
        EXPECT_EQ(GamePlayScene::m_nselfCount, 0);
        // What was saved for the return from the bonus scene must be cleared, or the next run
        // would pick it up.
        EXPECT_EQ(std::tuple(record().m_nDistance, record().m_nHp, record().m_fSaveSpeed), std::tuple(0, 0, 0));
    }
}

TEST_F(RunFlow, TheBackKeyAsksBeforeEndingTheGame)
{
    // Opens the question over whatever is shown and declines it.
    const auto askAndStay = [this] {
        back();
        tap("exitFloor>btnReturn");
        EXPECT_EQ(find("exitFloor"), nullptr);
    };
    const auto questions = [] { return std::ranges::count(runningScene()->children(), "ExitFloorLayer", &Node::name); };
    start();
    // Each press adds a question on top; each answer closes its own.
    back();
    back();
    EXPECT_EQ(questions(), 2);
    tap("exitFloor>btnReturn");
    EXPECT_EQ(questions(), 1);
    EXPECT_FALSE(run().m_bPauseRun);
    tap("exitFloor>btnReturn");
    EXPECT_EQ(questions(), 0);

    // Also over the pause window and the death board, which stay open behind it.
    tap(kPauseButton);
    askAndStay();
    tap(kCarryOn);
    // Longer than the count-down after a pause, so the run is moving again before the death.
    wait(4);
    die();
    askAndStay();
    // Declining the question must not release a run that the death board holds.
    EXPECT_TRUE(run().m_bPauseRun);
    EXPECT_NE(find("PauseFloor>btnRestart"), nullptr);
    back();
    tap("btnExitSmall");
    EXPECT_TRUE(hasFinished());
}

// Uses real graphics, as the picture is taken from what is drawn, in a small window whose size the
// tests can compare.
class RunStillPicture : public RunTest {
protected:
    RunStillPicture() : RunTest({.serverPort = kNoServer, .graphics = true, .window = {320, 180}}) {}
};

TEST_F(RunStillPicture, ShowsWhileItsWindowIsOpenAndNeverAfterwards)
{
    start();
    die();
    until(kStillPicture);
    tap(kCarryOn);
    EXPECT_EQ(find(kStillPicture), nullptr);

    // The picture is taken at the end of the shake, twelve frames after the death.
    for (int frames = 10; frames <= 15; ++frames) {
        wait(1);
        die();
        step(frames);
        director().events().dispatch(kReliveEvent);
        wait(0.5f);
        EXPECT_EQ(find(kStillPicture), nullptr) << frames;
    }

    // Pausing and resuming at once closes the window before its picture can be ready.
    run().pauseAllAction();
    run().resumeAllAction();
    wait(0.5f);
    EXPECT_EQ(find(kStillPicture), nullptr);
}

TEST_F(RunStillPicture, OneThatCannotBeWrittenShowsAsTakenUnderThePauseAndTheDeathBoard)
{
    start();
    // A folder with something in it takes the name of the picture's file, so the file can be
    // neither written nor put in its place.
    std::filesystem::create_directories(files().writableFolder() / "visitScenePng.png" / "in the way");
    // Size and opacity together show that the texture holds the full window.
    const auto expectWholeWindow = [this] {
        const Texture& picture = *dynamic_cast<Sprite&>(until(kStillPicture)).frame()->texture();
        EXPECT_EQ(picture.size(), Size(320, 180));
        EXPECT_TRUE(picture.isOpaque());
    };
    tap(kPauseButton);
    expectWholeWindow();
    tap(kCarryOn);
    wait(4);
    EXPECT_FALSE(run().m_bPauseRun);
    die();
    expectWholeWindow();
}

class GuideRun : public RunTest {
protected:
    void startGuide()
    {
        // The obstacles stand in the order of the steps that finishGuide follows, and the marker
        // lies far behind them.
        start(Course(200).object("treadBox", 25).object("enemy", 50).object("jewelPetBig", 70).object("gameOver", 190),
              {.kind = RunKind::Guide});
    }

    // The first tap comes too early and must not complete the step. Once the arrow shows, other
    // input is still ignored and the runner stands still, until a second tap on the right button
    // closes the text.
    void followStep(std::string_view text, std::string_view button)
    {
        SCOPED_TRACE(text);
        until(text);
        back(); // Also in the last step, which has already ended the newbie part of the run.
        EXPECT_EQ(find("exitFloor"), nullptr);
        const float distance = runner().m_fRunDistance;
        tap(button);
        until("guideButtonArrow");
        jump();
        attack();
        EXPECT_NE(find(text), nullptr);
        EXPECT_EQ(runner().m_fRunDistance, distance);
        tap(button);
        EXPECT_EQ(find(text), nullptr);
    }

    void finishGuide()
    {
        startGuide();
        followStep("jumpGuideTxt.png", "jumpMenu.png");
        // The tap that closes a step also performs its action: here the jump, and in the next step
        // the blow that kills the enemy.
        EXPECT_FALSE(runner().isOnGround());
        followStep("attEnemyGuideTxt.png", "attMenu.png");
        EXPECT_EQ(record().GetCurKillEmenyCount(), 1);
        followStep("attBigPetGuideTxt.png", "attMenu.png");
        followStep("attMissileGuideTxt.png", "attMenu.png");
        wait(1);
        // None of the lessons may have cost the runner any blood.
        EXPECT_EQ(runner().m_nBlood, 100);
        until("GameLoading");
    }
};

TEST_F(GuideRun, TeachesFourStepsAndLeavesItsAwardDueOnlyTheFirstTime)
{
    finishGuide();
    EXPECT_TRUE(store().getBool(StoreKey::IsNewbie));
    EXPECT_TRUE(store().getBool(StoreKey::GuideAwardDue));
    EXPECT_TRUE(record().m_bIsGuide);
    // As the title leaves it once it has paid.
    store().setBool(StoreKey::GuideAwardDue, false);
    finishGuide();
    EXPECT_FALSE(store().getBool(StoreKey::GuideAwardDue));
    EXPECT_FALSE(record().m_bIsGuide);
}

TEST_F(GuideRun, TakesNoInputBetweenItsStepsAndGivingUpEarnsNothing)
{
    startGuide();
    jump();
    attack();
    back();
    // Neither the jump, the attack nor the back key may have had an effect before the first step.
    EXPECT_TRUE(runner().isOnGround());
    EXPECT_EQ(timesPlayed("m_attack.mp3"), 0);
    EXPECT_EQ(find("exitFloor"), nullptr);
    EXPECT_EQ(find(kPauseButton), nullptr);

    die();
    tap(kGiveUp);
    until("GameLoading");
    EXPECT_FALSE(record().m_bIsGuide);
    // Finishing the guide sets this flag, so a guide that was given up still counts as not done.
    EXPECT_FALSE(store().getBool(StoreKey::IsNewbie));
}

} // namespace
