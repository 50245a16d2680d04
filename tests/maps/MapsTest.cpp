// The maps are shown to be beatable by playing them, as the first role with no ride, pet or prop.

#include "Config/MapConfig.h"
#include "GameData/Formula.h"
#include "GameData/GameData.h"
#include "GameData/PlayerData.h"
#include "Loading/GameLoading.h"
#include "tests/autoplay/Autoplayer.h"
#include "tests/support/GameTest.h"

#include <set>

namespace {

// Names of the lists under gkTMX, without their extension, whose segments the endless test
// gathers.
constexpr std::array kEndlessLists{"infiniteTMX", "infiniteTMX_TT", "infiniteTMX_QG", "infiniteTMX_PK",
                                   "infiniteTMX_VIP"};

class Maps : public GameTest {
protected:
    Maps()
    {
        launch();
        tap("startGame.png");
        until("TitleScene");
    }

    // Clears the player's data before loading, then waits until a run exists. The reference
    // belongs to the current scene, so a caller that reads it after the scene may have changed
    // holds a RefPtr instead.
    GamePlayScene& startRun()
    {
        PlayerData::getInstance()->clearData();
        director().replaceScene(GameLoading::scene());
        step();
        waitFor([] { return GamePlayScene::current() != nullptr; });
        return *GamePlayScene::current();
    }

    // Text for failure messages. It reads the current run, so there must be one when it is called.
    static std::string whereabouts()
    {
        const GamePlayScene& run = *GamePlayScene::current();
        return formatText("at distance %.0f, height %.0f, health %d", run.m_pPlayer->m_fRunDistance, run.m_pPlayer->y(),
                          run.m_pPlayer->m_nBlood);
    }
};

class Section : public Maps, public testing::WithParamInterface<int> {
protected:
    // Turns the one-based level into a zero-based chapter and section: level 1 gives 0 and 0, and
    // level kSectionsPerChapter is still chapter 0 but its last section. The level cache keeps the
    // one-based number.
    GamePlayScene& startSection(float speed)
    {
        PlayerData& record = *PlayerData::getInstance();
        record.m_nChapter = (GetParam() - 1) / kSectionsPerChapter;
        record.m_nSection = (GetParam() - 1) % kSectionsPerChapter;
        record.SetCurSpeed(speed);
        GameData::getInstance()->SetLvIdCache(GetParam());
        return startRun();
    }
};

TEST_P(Section, CanBeWonAtEverySpeedAndWithThreeStarsAndRoomForAHumanAtTheSlowest)
{
    // Levels of the first two chapters must leave twice the jump window of the later ones.
    const int neededWindow = GetParam() <= 2 * kSectionsPerChapter ? 12 : 6;
    for (const float speed : {7.0f, 8.4f, 10.5f}) {
        // Holds a reference, because the result is read after the run has been played out.
        const RefPtr<GamePlayScene> run = &startSection(speed);
        Autoplayer player;
        // Windows are measured at the slowest speed alone, and have to be asked for before playing
        // starts.
        if (speed == 7)
            player.measureJumpWindows(neededWindow);
        player.playOut(*this, 180);
        ASSERT_TRUE(run->m_bWin) << "speed " << speed << ' ' << whereabouts();
        if (speed == 7) {
            EXPECT_EQ(Formula::getInstance()->getAwardStar(run->m_pPlayer->m_nMaxBlood, run->m_pPlayer->m_nBlood), 3);
            EXPECT_GE(player.narrowestWindow(), neededWindow) << "at distance " << player.narrowestWindowDistance();
        }
    }
}

TEST_P(Section, IsLostWithoutATouch)
{
    const GamePlayScene& run = startSection(7);
    ASSERT_TRUE(waitFor(Autoplayer::isRunOver, 120));
    EXPECT_FALSE(run.m_bWin);
}

// Range leaves out its upper end, so the levels are 1 to 30.
INSTANTIATE_TEST_SUITE_P(Level, Section, testing::Range(1, 31), testing::PrintToStringParamName());

class EndlessSpeed : public Maps, public testing::WithParamInterface<int> {};

// Each segment is met fresh, so that no rush or shield from the one before carries the runner through.
TEST_P(EndlessSpeed, LetsEverySegmentBePassedUnhurt)
{
    std::map<std::string, std::string> filesByDesign;
    for (const char* list : kEndlessLists) {
        // The key runs from the first underscore and the value from "maps". For maps/town_home.tmx
        // they are _home.tmx and the whole path, so entries that differ only before the underscore
        // count as one design and the last one read is played. An entry without an underscore
        // would throw.
        for (const std::string& entry : splitText(files().read(formatText("gkTMX/%s.txt", list)).value(), ','))
            filesByDesign[entry.substr(entry.find('_'))] = entry.substr(entry.find("maps"));
    }
    // Keeps the test from passing on lists that came out empty or nearly so.
    ASSERT_GE(filesByDesign.size(), 60u);

    PlayerData::getInstance()->setInfinite(true, AllSceneSec::Normal);
    startRun();
    for (const auto& [design, file] : filesByDesign) {
        // The segment under test stands third, behind two town maps and ahead of two more. The
        // list is replaced before initMap and the new scene, so both come after it.
        overrideAsset("gkTMX/infiniteTMX.txt",
                      "maps/town_home.tmx,maps/town_start.tmx," + file + ",maps/town_home.tmx,maps/town_home.tmx");
        MapConfig::initMap("otherPng/mapconfig1.xml");
        director().replaceScene(GamePlayScene::gameSceneInfinite());
        step();
        GamePlayScene& run = *GamePlayScene::current();
        run.m_nMapMoveSpeed = GetParam();
        // The right edge of the last map in the array, turned from pixels into the unit of
        // m_fRunDistance.
        const float end = run.m_pMapArray.back()->boundingBox().right() / GamePlayScene::kPixelsPerDistance;

        Autoplayer player;
        // The comma operator lets the player act at each check before the condition is looked at.
        // A run that ends early also stops the wait, and lost health then shows in the comparison
        // below.
        waitFor([&] {
            return player.play(),
                   Autoplayer::isRunOver() || run.m_pPlayer->m_fRunDistance > end || GamePlayScene::isBonusScene();
        });
        EXPECT_EQ(run.m_pPlayer->m_nBlood, run.m_pPlayer->m_nMaxBlood) << file << ' ' << whereabouts();
        // The wait may have stopped in a bonus scene, which must not linger into the next design.
        GamePlayScene::abandonBonusScene();
    }
}

// Speeds 8 to 20, as the upper end is left out.
INSTANTIATE_TEST_SUITE_P(Speed, EndlessSpeed, testing::Range(8, 21), testing::PrintToStringParamName());

TEST_F(Maps, NoSkyRunCanKillAndEachLeadsBack)
{
    PlayerData::getInstance()->setInfinite(true, AllSceneSec::Normal);
    startRun();
    // Tells the skies apart by the width of their first map.
    std::set<float> skiesSeen;
    // Goes on until three different widths have been met, with 30 trips as the limit; the count
    // after the loop fails if that was not enough.
    for (int trip = 0; trip < 30 && skiesSeen.size() < 3; ++trip) {
        director().replaceScene(GamePlayScene::gameSceneInfinite());
        step(30);
        GamePlayScene* run = GamePlayScene::current();
        run->enterCoinScene();
        // Entering makes another scene current, and the second wait wants the very same run back,
        // not a new one like it.
        ASSERT_TRUE(waitFor([run] { return GamePlayScene::current() != run; }));
        skiesSeen.insert(GamePlayScene::current()->m_pMapArray.front()->width());
        ASSERT_TRUE(waitFor([run] { return GamePlayScene::current() == run; }));
        step();
        EXPECT_GT(run->m_pPlayer->m_fRunScore, 200);
        EXPECT_EQ(run->m_pPlayer->m_nBlood, run->m_pPlayer->m_nMaxBlood);
    }
    EXPECT_EQ(skiesSeen.size(), 3u);
}

TEST_F(Maps, AnOrdinaryEndlessRunFillsThePowerGauge)
{
    PlayerData::getInstance()->setInfinite(true, AllSceneSec::Normal);
    const GamePlayScene& run = startRun();
    Autoplayer player;
    // The player acts at each check, and the gauge has to reach 100 before the wait gives up at
    // 150.
    EXPECT_TRUE(waitFor([&] { return player.play(), run.m_pPlayer->m_nEnergy >= 100; }, 150)) << whereabouts();
}

TEST_F(Maps, TheGuideRunEndsAtTheTitleWithItsAward)
{
    tap("btn_guide");
    ASSERT_TRUE(Autoplayer().playOut(*this, 60));
    until("TitleScene");
    wait(4);
    EXPECT_EQ(GameData::getInstance()->getGold(), 5000);
    EXPECT_EQ(GameData::getInstance()->getdiamond(), 36);
}

// The guide keeps the speed of the run before it: an endless run's, or the one chosen for a section. Its prompts hold
// the run until their button is pressed, and a runner who does as they say comes through unhurt at any speed.
TEST_F(Maps, TheGuideRunCanBeFinishedUnhurtAtEverySpeed)
{
    for (const float speed : {7.0f, 8.4f, 10.5f}) {
        SCOPED_TRACE(speed);
        PlayerData::getInstance()->SetCurSpeed(speed);
        tap("btn_guide");
        waitFor([] { return GamePlayScene::current() != nullptr; });
        const RefPtr<GamePlayScene> run = GamePlayScene::current();
        EXPECT_EQ(run->m_fSpeed, speed);
        Autoplayer player;
        int lowest = run->m_pPlayer->m_nBlood;
        // Plays, notes the lowest health so far and then asks whether the run is over. Comparing
        // the lowest value rather than the last means that healing later cannot hide a hit.
        ASSERT_TRUE(waitFor(
            [&] { return player.play(), lowest = std::min(lowest, run->m_pPlayer->m_nBlood), Autoplayer::isRunOver(); },
            60));
        EXPECT_EQ(lowest, run->m_pPlayer->m_nMaxBlood);
        EXPECT_FALSE(run->isOnStage());
        // The first time the award keeps the guide button away; the next title brings it back.
        until("TitleScene");
        wait(4);
        director().replaceScene(GameLoading::preLoadScene(LoadMode::Title));
        until("TitleScene");
    }
}

} // namespace
