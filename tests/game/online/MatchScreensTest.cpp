/*
 * Drives the ladder, match search and verdict screens as a player would, with the server's part
 * played by the tests. The fixture launches the game and sets the menu resolution once per test.
 * After that, control runs through two shared singletons: the game data, which holds the current
 * mode and wallet, and the account, which holds the player's and opponent's records that the
 * screens read. Mode and records therefore have to be in place before a screen is shown or
 * refreshed. Replies are handed to the account directly, and waiting periods are skipped by moving
 * the clock.
 */
#include "GameData/GameData.h"
#include "GameData/PlayerData.h"
#include "GamePlay/RunTags.h"
#include "Scene/Common/Screen.h"
#include "Scene/Rank/MatchPlayerLayer.h"
#include "Scene/Rank/ResultTipLayer.h"
#include "Scene/Rank/TiantiRank.h"
#include "tests/game/online/OnlineTest.h"

namespace {

// In seconds, the unit setClock() takes: 48 * 3600 = 172800, the whole wait between two ladder
// awards.
constexpr int kTwoDays = 48 * 60 * 60;

class MatchScreens : public OnlineTest {
protected:
    MatchScreens()
    {
        launch();
        useMenuResolution();
    }

    static GameData& progress() { return *GameData::getInstance(); }

    // Puts the ladder over an empty node, then waits a little over a second, so that its countdown
    // has begun to run and its texts can be read.
    void showLadder()
    {
        show(Node::create());
        TiantiRank::show();
        wait(1.1f);
    }
};

// The mode is a side effect of building the ladder: the first held() turns Level into Ladder. When
// the start screen's loading builds it in advance, the mode the player had, here Endless, has to
// survive.
TEST_F(MatchScreens, BuildingTheLadderChoosesItsModeUnlessTheMenusBuildItAhead)
{
    progress().SetCurSelMode(GameMode::Level);
    TiantiRank::held();
    EXPECT_EQ(progress().GetCurSelMode(), GameMode::Ladder);

    // Drops the ladder built above. Without this the later check for a held ladder would pass even
    // if loading had built none.
    progress().m_pTiantiRank = {};
    progress().SetCurSelMode(GameMode::Endless);
    account().m_bLogin = true;
    director().replaceScene(GameLoading::preLoadScene(LoadMode::StartScreen));
    until("StartScene");
    EXPECT_TRUE(progress().m_pTiantiRank);
    EXPECT_EQ(progress().GetCurSelMode(), GameMode::Endless);
}

TEST_F(MatchScreens, TheLadderAwardIsPaidByLevelOnceInTwoDays)
{
    showLadder();
    // The last digit is left open, so a few seconds more or less of waiting don't matter: 47:59:50
    // to 47:59:59 all match.
    EXPECT_THAT(textOf("tx_award_tip1_left"), testing::StartsWith("47:59:5"));

    // Levels 0 and 7 lie just outside the levels 1 to 6 sampled here. They pay nothing, yet the
    // award can still be claimed and its layer still opens.
    const struct {
        int level, gold, diamonds;
    } cases[] = {{1, 500, 0}, {3, 2000, 5}, {6, 5000, 50}, {0, 0, 0}, {7, 0, 0}};
    for (const auto& [level, gold, diamonds] : cases) {
        SCOPED_TRACE(level);
        account().m_MyTTUserData.nTiantiLv = level;
        const int oldGold = progress().getGold();
        const int oldDiamonds = progress().getdiamond();
        // Too early, so nothing may open. From the second round on this also proves that the
        // previous claim started a new wait of two days.
        tap("btn_gettiantiaward");
        ASSERT_FALSE(find("CommonAwardLayer"));

        setClock(wallClock().seconds() + kTwoDays);
        until("tx_award_tip1");
        tap("btn_gettiantiaward");
        // The layer is taken away at once, or the next round's early tap would find this one and
        // fail.
        until("CommonAwardLayer").removeFromParent();
        // Differences are compared because the wallet is carried from one round to the next: level
        // 3 adds 2000 gold and 5 diamonds to whatever level 1 left.
        EXPECT_EQ(progress().getGold() - oldGold, gold);
        EXPECT_EQ(progress().getdiamond() - oldDiamonds, diamonds);
    }
}

TEST_F(MatchScreens, TheOwnRowFollowsThePlayersPlace)
{
    // The rate is kept in hundredths of a percent, so 3333 is shown as 33.33%. With no place known
    // for the player yet, the row shows 200 together with the extra sign sp_place_add.
    account().m_MyTTUserData = {.szUserKey = "me", .fSrate = 3333};
    showLadder();
    EXPECT_EQ(textOf("ownRow>sp_placeid"), "200");
    EXPECT_TRUE(find("ownRow>sp_place_add"));
    EXPECT_EQ(textOf("ownRow>Text_3"), "33.33%");

    // Once the rank list holds the player's own record, updateMyInfo() takes the place from there:
    // 57 replaces 200 and the extra sign goes.
    account().m_TiantiRankList = {{57, account().m_MyTTUserData}};
    TiantiRank::held().updateMyInfo();
    EXPECT_EQ(textOf("ownRow>sp_placeid"), "57");
    EXPECT_EQ(until("ownRow>sp_placeid").scale(), 1);
    EXPECT_FALSE(find("ownRow>sp_place_add"));

    // Second place is drawn as a picture instead of a number, so the label has to disappear and
    // not stay beneath it.
    account().m_TiantiRankList[0].nPlace = 2;
    TiantiRank::held().updateMyInfo();
    EXPECT_TRUE(find("ownRow>pic_tianti_no2.png"));
    EXPECT_FALSE(find("ownRow>sp_placeid"));
}

// A second show() must end at the same positions. A slide measured from where the panels now stand
// would carry them past x = 231 and x = 992, and a second action on cur_lv_sp would run on top of
// the first.
TEST_F(MatchScreens, ShowingTheLadderTwiceLeavesItsPanelsInPlace)
{
    showLadder();
    TiantiRank::show();
    wait(1);
    EXPECT_NEAR(until("left_node").x(), 231, 0.01);
    EXPECT_NEAR(until("right_node").x(), 992, 0.01);
    EXPECT_EQ(until("cur_lv_sp").actionCount(), 1);
}

TEST_F(MatchScreens, AnUnknownOpponentStillSlidesInAndOnlyOnce)
{
    progress().SetCurSelMode(GameMode::Ladder);
    // Values with no picture of their own: head 99 falls back to the part_dorvanis figure and
    // level -4 to tt_icon1.png, while the score of 777 is shown as it is.
    account().m_EnemyTTUserData = {.nHid = 99, .nTiantiLv = -4, .nTTMaxScore = 777};
    MatchPlayerLayer& matching = show(MatchPlayerLayer::create());
    matching.StartMatch();
    wait(2.1f);
    matching.FinishTiantiMatchCallback();
    // The repeated callback must not start a second slide, which could leave the opponent away
    // from x = 990.
    matching.FinishTiantiMatchCallback();
    wait(1);
    EXPECT_NEAR(until("node_emeny1").x(), 990, 0.01);
    EXPECT_TRUE(find("node_emeny1>res/csb/part_dorvanis.csb"));
    EXPECT_TRUE(find("right_node>tt_icon1.png"));
    EXPECT_EQ(textOf("Text_5_0"), "777");
}

// Entering the ladder costs 3 lives, 5 down to 2, and a search without a result returns them. The
// last check comes after both the search has ended and a late reply has arrived: if each gave back
// 3, the count would be 8.
TEST_F(MatchScreens, ALadderSearchThatFindsNoOneGivesTheLivesBackOnce)
{
    progress().setLife(5);
    store().setInt(StoreKey::LastLifeTime, static_cast<int>(wallClock().seconds()));
    progress().SetCurSelMode(GameMode::Ladder);
    director().replaceScene(GameLoading::preLoadScene(LoadMode::StartScreen));
    tap("AwardNode>btnGiftOut");
    tap("StartScene>btnStart");
    until("MatchPlayerLayer");
    EXPECT_EQ(progress().getLife(), 2);

    untilGone("MatchPlayerLayer");
    // A valid opponent, but the search is already over. The reply must neither bring the match
    // layer back nor leave an overlay on the start screen.
    reply(RequestId::MatchLadder, R"("UserData": [{"nTTMaxScore": 900}])");
    until("StartScene>btnStart");
    wait(3);
    EXPECT_FALSE(find("MatchPlayerLayer"));
    EXPECT_FALSE(runningScene()->childByTag(RunTag::Overlay));
    EXPECT_EQ(progress().getLife(), 5);
}

// An opponent counts only if the reply answers the request that belongs to the mode, its UserData
// is an array with a record in it, and the mode's own score field is a number that fits an int. So
// 900.5 is cut to 900, while "900", true, null and 1e10 are refused. A further record without a
// score spoils a good first one.
TEST_F(MatchScreens, AnOpponentWithoutAProperBestScoreIsNoOpponent)
{
    const struct {
        int mode, request;
        // Goes between the braces of Data, so an empty text stands for a reply without UserData.
        const char* data;
        bool found;
    } cases[] = {
        {GameMode::VersusRoom3, RequestId::MatchVersus, R"("UserData": [{"nMaxScore": 900}])", true},
        {GameMode::VersusRoom3, RequestId::MatchVersus, R"("UserData": [{"nMaxScore": "900"}])", false},
        {GameMode::VersusRoom3, RequestId::MatchVersus, R"("UserData": [{"nMaxScore": true}])", false},
        {GameMode::VersusRoom3, RequestId::MatchVersus, R"("UserData": [{"nMaxScore": 1e10}])", false},
        {GameMode::VersusRoom3, RequestId::MatchVersus, R"("UserData": [{"nMaxScore": 900}, {"nSCount": 2}])", false},
        {GameMode::VersusRoom3, RequestId::MatchVersus, R"("UserData": [])", false},
        {GameMode::VersusRoom3, RequestId::MatchVersus, R"("UserData": {"nMaxScore": 900})", false},
        {GameMode::VersusRoom3, RequestId::MatchVersus, "", false},
        {GameMode::Ladder, RequestId::MatchLadder, R"("UserData": [{"nTTMaxScore": 900.5}])", true},
        {GameMode::Ladder, RequestId::MatchLadder, R"("UserData": [{"nTTMaxScore": null}])", false},
        {GameMode::Ladder, RequestId::MatchLadder, R"("UserData": [{"nMaxScore": 900}])", false},
        {GameMode::Ladder, RequestId::MatchVersus, R"("UserData": [{"nMaxScore": 900}])", false},
        {GameMode::VersusRoom1, RequestId::MatchLadder, R"("UserData": [{"nTTMaxScore": 900}])", false},
    };
    for (const auto& [mode, request, data, found] : cases) {
        SCOPED_TRACE(data);
        // Both records are cleared so that the 0 expected after a refused reply can't be hidden by
        // a 900 from an earlier case.
        account().m_EnemyDuizhanUserData = {};
        account().m_EnemyTTUserData = {};
        progress().SetCurSelMode(mode);
        show(MatchPlayerLayer::create()).StartMatch();
        wait(2.1f);
        reply(request, data);
        wait(0.5f);
        // The search picture stays on screen until an opponent is accepted, so its absence means
        // one was found.
        EXPECT_EQ(find("pic_match_find_45_1") == nullptr, found);
        // The ladder and the versus rooms keep their opponents in separate records, and the score
        // is looked up in the one that belongs to the mode.
        const bool onLadder = mode == GameMode::Ladder;
        EXPECT_EQ(onLadder ? account().m_EnemyTTUserData.nTTMaxScore : account().m_EnemyDuizhanUserData.nMaxScore,
                  found ? 900 : 0);
    }
}

// The two wins in VersusRoom2 differ only in vip, and the award doubles from 2588 to 5176 gold. A
// loss says "None" even in the room and at the vip level that pay 84 diamonds for a win, and so
// does a ladder win.
TEST_F(MatchScreens, TheVerdictAnnouncesWhatTheRoomPaid)
{
    const struct {
        int mode, vip;
        bool won;
        const char* award;
    } cases[] = {
        {GameMode::Ladder, 3, true, "None"},
        {GameMode::VersusRoom1, 1, true, "388 gold"},
        {GameMode::VersusRoom2, 0, true, "2588 gold"},
        {GameMode::VersusRoom2, 1, true, "5176 gold"},
        {GameMode::VersusRoom3, 2, true, "10 diamonds"},
        {GameMode::VersusRoom4, 3, true, "84 diamonds"},
        {GameMode::VersusRoom4, 3, false, "None"},
    };
    // The fraction is cut off, not rounded: the verdict shows 1234, not 1235.
    PlayerData::getInstance()->m_fScore = 1234.9f;
    for (const auto& [mode, vip, won, award] : cases) {
        progress().SetCurSelMode(mode);
        progress().setVip(vip);
        ResultTipLayer& verdict = show(ResultTipLayer::create());
        won ? verdict.MySuccessful() : verdict.MyFail();
        wait(1.5f);
        EXPECT_EQ(textOf("Text_1"), award);
        EXPECT_EQ(textOf("Text_4"), "1234");
        // The win and loss pictures exclude each other, so both are checked in every case.
        EXPECT_EQ(find("pic_suc_tip_27") != nullptr, won);
        EXPECT_EQ(find("pic_suc_tip_27_0") != nullptr, !won);
    }
}

} // namespace
