/*
 * Fills the run record with a finished run, shows the result screen and checks what it pays, saves
 * and sends to the server. showFloor() sets up the run, and requestsDuring() wraps the taps of
 * modes that report their result. Expected purses are absolute in each case of a loop, while a
 * level's stars and score carry over to the next case.
 */
#include "Scene/Result/PickOffScene.h"
#include "Scene/Result/WinScene.h"
#include "User/CharAttr.h"
#include "tests/game/menus/MenuTest.h"
#include "tests/support/ScriptedServer.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Of an endless run of `kScore` points over 3000 m.
constexpr int kRunGold = 315;
constexpr int kScore = 5000;

class Result : public MenuTest {
protected:
    // The record is complete before the scene is created over it. With a maximum of 100, `health`
    // reads as a percentage.
    void showFloor(int mode, int score = kScore, int health = 100)
    {
        openMenus(LoadMode::Title);
        data().SetCurSelMode(mode);
        record().m_bIsInfinite = mode != GameMode::Level;
        record().m_fScore = score;
        record().m_nDistance = 3000;
        record().m_nMaxHp = 100;
        record().m_nHp = health;
        show(PickOffScene::create());
    }

    /// The requests sent meanwhile, none of which gets an answer that the game can use.
    std::vector<std::string> requestsDuring(const std::function<void()>& play)
    {
        const ScriptedServer server(ScriptedServer::ok(""));
        CharAttr::getInstance()->m_szServerAddr = formatText("127.0.0.1:%d", server.port());
        play();
        // Without this wait a request still on its way could be missing from the list, and the
        // server ends with this function.
        http().waitForRequests();
        return server.requests();
    }
};

TEST_F(Result, ClosingDuringTheCountPaysTheWholeAward)
{
    showFloor(GameMode::Endless);
    // Pressed as soon as the floor shows; the full 315 must be in the purse before the next scene
    // arrives.
    tap("btnGet");
    EXPECT_EQ(data().getGold(), kRunGold);
    until("StartScene");
}

TEST_F(Result, QuittingOnTheFloorKeepsItsGoldWithTheBestScore)
{
    showFloor(GameMode::Endless);
    wait(0.5f);
    // btnGet was not pressed, so the gold and the best score must have been saved without it.
    restart();
    EXPECT_EQ(data().getInfiniteMaxScore(), kScore);
    EXPECT_EQ(data().getGold(), kRunGold);
}

TEST_F(Result, AnUnansweredMatchIsSentAgainOnTheNextPressPaidOnceAndLeftByTheBackKey)
{
    struct Case {
        int mode, vip, rivalScore;
        Purse prize;
        const char* verdict;
    };
    // A verdict of 0 is a win, and a tie counts as one: 5000 against 5000 sends 0, against 5001 it
    // sends 1. VIP doubles the prizes of rooms 2 and 4, from 2588 to 5176 and from 42 to 84. The
    // ladder adds nothing to the run's gold.
    for (const Case& c : std::vector<Case>{{GameMode::Ladder, 0, kScore, {}, "/isSuccess/0"},
                                           {GameMode::Ladder, 0, kScore + 1, {}, "/isSuccess/1"},
                                           {GameMode::VersusRoom1, 1, kScore, {.gold = 388}, "/succ/0"},
                                           {GameMode::VersusRoom2, 0, 0, {.gold = 2588}, "/succ/0"},
                                           {GameMode::VersusRoom2, 1, 0, {.gold = 5176}, "/succ/0"},
                                           {GameMode::VersusRoom2, 1, kScore + 1, {}, "/succ/1"},
                                           {GameMode::VersusRoom3, 1, 0, {.diamonds = 10}, "/succ/0"},
                                           {GameMode::VersusRoom4, 0, 0, {.diamonds = 42}, "/succ/0"},
                                           {GameMode::VersusRoom4, 1, 0, {.diamonds = 84}, "/succ/0"}}) {
        SCOPED_TRACE(formatText("mode %d, VIP %d, against %d", c.mode, c.vip, c.rivalScore));
        data().setVip(c.vip);
        CharAttr::getInstance()->m_EnemyTTUserData.nTTMaxScore = c.rivalScore;
        CharAttr::getInstance()->m_EnemyDuizhanUserData.nMaxScore = c.rivalScore;
        showFloor(c.mode);
        // Each press of btnGet sends the result once; Button_2 closes the overlay so that btnGet
        // can be reached again.
        const auto requests = requestsDuring([this] {
            tap("btnGet");
            tap("netwaitlayer>Button_2");
            tap("btnGet");
            tap("netwaitlayer>Button_2");
        });
        EXPECT_THAT(requests, ElementsAre(HasSubstr(c.verdict), HasSubstr(c.verdict)));
        EXPECT_FALSE(find("StartScene"));
        back();
        EXPECT_EQ(purse(), (Purse{0, kRunGold + c.prize.gold, c.prize.diamonds}));
        until("StartScene");
    }
}

TEST_F(Result, BothContestTracksSubmitTheScoreWithoutWaiting)
{
    // Both requests carry the score of 5000, not the 3000 m, even the one named after distance.
    for (const auto& [mode, request] :
         {std::pair{GameMode::GoldTrack, "updatemaxdistancerank"}, {GameMode::DiamondTrack, "updatemaxscorerank"}}) {
        showFloor(mode);
        EXPECT_THAT(requestsDuring([this] { tap("btnGet"); }),
                    ElementsAre(testing::AllOf(HasSubstr(request), HasSubstr("/score/5000"))));
        until("StartScene");
    }
}

TEST_F(Result, ALevelKeepsItsBestStarsAndScore)
{
    struct Case {
        int health, score;
        int stars;
        bool isNewBest;
        int keptStars, keptScore;
    };
    data().SetLvIdCache(2);
    // Of 100 health, 49 gives one star, 79 two and 80 three. The order matters: the last case
    // earns two stars but keeps the three from before, while its 600 replaces the 500, because
    // stars and score are kept apart.
    for (const Case& c : {Case{49, 500, 1, true, 1, 500}, {80, 400, 3, false, 3, 500}, {79, 600, 2, true, 3, 600}}) {
        SCOPED_TRACE(c.health);
        showFloor(GameMode::Level, c.score, c.health);
        wait(4);
        EXPECT_EQ(std::ssize(findVisible("result_star.png")), c.stars);
        EXPECT_EQ(find("best") != nullptr, c.isNewBest);
        EXPECT_EQ(std::pair(data().getLvStar(2), data().getHisLvScore(2)), std::pair(c.keptStars, c.keptScore));
    }
}

TEST_F(Result, AnEndlessRunRecordsOnlyItsOwnBest)
{
    data().SetLvIdCache(2);
    showFloor(GameMode::Endless);
    EXPECT_EQ(data().getInfiniteMaxScore(), kScore);
    EXPECT_EQ(std::pair(data().getLvStar(2), data().getHisLvScore(2)), std::pair(0, 0));
}

TEST_F(Result, TheWinScreenShowsALevelsTitleWithoutStarsAndItsButtonsOnlyClick)
{
    useMenuResolution();
    director().replaceScene(WinScene::scene());
    step();
    EXPECT_TRUE(find("winTitle"));
    EXPECT_FALSE(find("inf_title"));
    EXPECT_THAT(findVisible("result_star.png"), testing::IsEmpty());
    for (const char* button : {"btnBack", "uponFloor1>add1", "uponFloor2>add2", "uponFloor3>add3", "btnGet"}) {
        SCOPED_TRACE(button);
        // Emptied before each tap, so that exactly one click per button matches.
        soundsPlayed().clear();
        tap(button);
        EXPECT_THAT(soundsPlayed(), ElementsAre("sounds/m_btn_click.mp3"));
        EXPECT_TRUE(find("WinScene"));
    }
    EXPECT_EQ(purse(), Purse{});
}

} // namespace
