/*
 * Plays through the weekly contest with replies handed in by the test: last week's place awards,
 * the awards for runs played, the countdown, the rank list and the wait overlay. The reply with
 * last week's places is what opens the contest screen, so openContest() comes before taps on it.
 * What was paid or claimed is remembered across restarts, and several tests repeat a reply to show
 * that it pays once.
 */
#include "Scene/Menu/titleBg.h"
#include "Scene/Rank/Qgds_enter.h"
#include "tests/game/online/OnlineTest.h"

namespace {

using namespace testing;

constexpr int kWeek = 7 * 24 * 60 * 60;

class Contest : public OnlineTest {
protected:
    Contest() { launchToTitle(); }

    void openContest(int goldPlace = 0, int diamondPlace = 0)
    {
        // A flag of 0 says that the award has not been collected yet, and a place of 0 earns
        // nothing.
        reply(RequestId::LastWeekPlaces,
              formatText(R"("LastDPlaceId": %d, "dgetaward": 0, "LastSPlaceId": %d, "sgetaward": 0)", goldPlace,
                         diamondPlace));
        wait(0.5f);
    }

    void openGoldAwards(const std::string& ownEntry)
    {
        openContest();
        tap("pic_quanguo_award_10");
        reply(RequestId::DistanceRank, R"("MyRankData": [{)" + ownEntry + "}]");
    }

    /// The diamond track's list, of so many players, of whom the one at `ownPlace` is the player.
    void openRanks(int count, int ownPlace)
    {
        std::string list;
        for (int place = 1; place <= count; ++place)
            list += formatText(R"(%s{"_szUsename": "u%d", "_szNickName": "N%d"})", place > 1 ? "," : "", place, place);
        tap("pic_quanguo_paiming_11");
        reply(RequestId::ScoreRank,
              R"("RankData": [)" + list + formatText(R"(], "MyRankData": [{"_szUsename": "u%d"}])", ownPlace));
    }

    void closeAwardPopUps()
    {
        // The next pop-up may come a moment after the last one closes, so the loop ends only when
        // a full second has passed without one.
        for (wait(1); find("CommonAwardLayer"); wait(1))
            tap("btn_getaward");
    }
};

TEST_F(Contest, PaysLastWeeksPlacesByTheTable)
{
    // Both tracks can pay gold: 50th on the gold track earns 3000 and 51st on the diamond track
    // 1000, together 4000. Place 200 is the last that pays, and 201 and -1 earn nothing.
    const struct {
        int goldPlace, diamondPlace, gold, diamonds;
    } cases[]{{1, 1, 50000, 1000}, {2, 2, 30000, 500}, {3, 3, 10000, 100},  {4, 50, 3000, 50},
              {50, 51, 4000, 0},   {51, 0, 1000, 0},   {200, 201, 1000, 0}, {-1, -1, 0, 0}};
    for (const auto& each : cases) {
        // Paid places are remembered for the week, so each case moves a week on. The old screen
        // and the flags have to go as well, or they would carry over from the case before.
        setClock(wallClock().seconds() + kWeek);
        runningScene()->removeChildByName(Qgds_enter::kName);
        account().m_nDGetAward = account().m_nSGetAward = 0;
        const int goldBefore = gold(), diamondsBefore = diamonds();
        openContest(each.goldPlace, each.diamondPlace);
        closeAwardPopUps();
        EXPECT_EQ(gold() - goldBefore, each.gold) << each.goldPlace;
        EXPECT_EQ(diamonds() - diamondsBefore, each.diamonds) << each.goldPlace;
    }
}

TEST_F(Contest, PaysPlaceAwardsOneAtATimeAndOnlyOnce)
{
    const int goldBefore = gold(), diamondsBefore = diamonds();
    openContest(3, 3);
    // The gold is paid while its pop-up is still open; the diamonds have to wait until that one is
    // closed.
    wait(3);
    EXPECT_EQ(gold(), goldBefore + 10000);
    EXPECT_EQ(diamonds(), diamondsBefore);
    closeAwardPopUps();

    // A stale reply, and a new screen as after a run.
    runningScene()->removeChildByName(Qgds_enter::kName);
    openContest(3, 3);
    closeAwardPopUps();
    EXPECT_EQ(gold(), goldBefore + 10000);
    EXPECT_EQ(diamonds(), diamondsBefore + 100);
}

TEST_F(Contest, APaidPlaceStaysPaidThroughRestartsUntilTheWeekIsOver)
{
    // The login reply tells the game how long both tracks still run, and so which week a payment
    // belongs to.
    const auto relaunchInto = [&](int secondsLeftInWeek) {
        quit();
        launchToTitle();
        reply(RequestId::Login, formatText(R"("hjranklt": %d, "zsranklt": %d)", secondsLeftInWeek, secondsLeftInWeek));
    };
    const int before = gold();
    relaunchInto(3600);
    openContest(4, 51);
    until("CommonAwardLayer");
    EXPECT_EQ(gold(), before + 3000);

    // Killed while the first pop-up showed, and the server never heard.
    relaunchInto(3000);
    openContest(4, 51);
    closeAwardPopUps();
    // The 3000 for fourth place came before the restart; this adds only the 1000 for place 51 that
    // was still due.
    EXPECT_EQ(gold(), before + 4000);
    relaunchInto(2000);
    openContest(4, 51);
    wait(2);
    EXPECT_FALSE(find("CommonAwardLayer"));
    EXPECT_EQ(gold(), before + 4000);

    // The first login left 3600 s, so this moves past the end of that week and the same places pay
    // 4000 again.
    setClock(wallClock().seconds() + 3600);
    relaunchInto(kWeek);
    openContest(4, 51);
    closeAwardPopUps();
    EXPECT_EQ(gold(), before + 8000);
}

TEST_F(Contest, AnIllTypedPlaceOrFlagPaysNothing)
{
    // The one that pays comes last, since it marks the week as paid.
    const char* const unpaid[]{
        R"("LastDPlaceId": 4, "dgetaward": "1")", R"("LastDPlaceId": 4, "dgetaward": null)", R"("LastDPlaceId": 4)",
        R"("LastDPlaceId": "4", "dgetaward": 0)", R"("LastDPlaceId": true, "dgetaward": 0)",
    };
    const int before = gold();
    for (const char* data : unpaid) {
        runningScene()->removeChildByName(Qgds_enter::kName);
        reply(RequestId::LastWeekPlaces, data);
        wait(2);
        EXPECT_FALSE(find("CommonAwardLayer")) << data;
    }
    EXPECT_EQ(gold(), before);

    runningScene()->removeChildByName(Qgds_enter::kName);
    // The same place pays once both values are numbers, so it was the type or the absence of a
    // value that held the payment back above.
    reply(RequestId::LastWeekPlaces, R"("LastDPlaceId": 4, "dgetaward": 0)");
    closeAwardPopUps();
    EXPECT_EQ(gold(), before + 3000);
}

TEST_F(Contest, LateRepliesPutNoMenuIntoAnotherScene)
{
    // With a plain layer showing, the replies must be stored but add nothing to the scene.
    show(Layer::create());
    openContest(7);
    reply(RequestId::LadderRank, R"("TiantiRankData": [{}, {}])");
    EXPECT_EQ(runningScene()->children().size(), 1);
    EXPECT_EQ(account().m_nLastDPlaceId, 7);
    EXPECT_TRUE(account().m_bIsGetLastWeekPlaceInfo);
    EXPECT_EQ(account().m_TiantiRankList.size(), 2);
}

TEST_F(Contest, ClaimsOnlyAnAwardWhoseRunsAreIn)
{
    openGoldAwards(R"("_nJoinCount": 7)");
    const int before = gold();
    // The runs are counted when a button is pressed, not shown by its look.
    for (const char* name : {"btn_award1", "btn_award1_0", "btn_award1_0_0"}) {
        const auto& button = *find<Widget>(name);
        EXPECT_TRUE(button.isEnabled() && button.isBright()) << name;
    }
    // Seven runs are one short of the second award, so the press sends no claim. The submitted run
    // below makes it eight.
    tap("btn_award1_0");
    EXPECT_FALSE(find("netwaitlayer"));

    reply(RequestId::SubmitDistance, "");
    tap("btn_award1_0");
    EXPECT_TRUE(find("netwaitlayer"));
    // None of these four answers may pay: an error, a type beyond the three awards, a string and a
    // boolean. The error also ends the wait, so the award has to be claimed again.
    reply(RequestId::DistanceAccumulatedAward, R"("Type": 2)", 3);
    reply(RequestId::DistanceAccumulatedAward, R"("Type": 4)");
    reply(RequestId::DistanceAccumulatedAward, R"("Type": "2")");
    reply(RequestId::DistanceAccumulatedAward, R"("Type": true)");
    EXPECT_FALSE(find("netwaitlayer"));
    EXPECT_EQ(gold(), before);

    tap("btn_award1_0");
    reply(RequestId::DistanceAccumulatedAward, R"("Type": 2)");
    EXPECT_EQ(gold(), before + 2000);
    EXPECT_THAT(statistics(), Contains(64));
    tap("btn_getaward");
    EXPECT_TRUE(find("wordsGot_8_0"));
    EXPECT_FALSE(find("wordsGot_8"));
    EXPECT_FALSE(find<Widget>("btn_award1_0")->isEnabled());
}

TEST_F(Contest, ATakenAwardShowsItsMarkAndAGreyButtonThatCannotBePressed)
{
    openGoldAwards(R"("_nJoinCount": 12, "_nAA2": 1)");
    // The two arrays run in parallel; index 1 is the award that "_nAA2" marks as taken.
    const std::array<const char*, 3> buttons{"btn_award1", "btn_award1_0", "btn_award1_0_0"};
    const std::array<const char*, 3> marks{"wordsGot_8", "wordsGot_8_0", "wordsGot_8_1"};
    for (int award = 0; award < 3; ++award) {
        SCOPED_TRACE(award);
        const auto& button = *find<Widget>(buttons[award]);
        const bool isTaken = award == 1;
        EXPECT_EQ(find(marks[award]) != nullptr, isTaken);
        EXPECT_EQ(button.isEnabled(), !isTaken);
        EXPECT_EQ(button.isBright(), !isTaken);
    }
}

TEST_F(Contest, PaysAClaimOnceEvenIfItsPageHasGone)
{
    openGoldAwards(R"("_nJoinCount": 12)");
    const int before = gold();
    tap("btn_award1_0_0");
    tap("netwaitlayer>Button_2");
    tap("QgdsRankAwardLayer>btn_close");
    step();

    // The first answer settles the open claim even though its page has closed; the second finds no
    // claim left to pay.
    reply(RequestId::DistanceAccumulatedAward, R"("Type": 3)");
    reply(RequestId::DistanceAccumulatedAward, R"("Type": 3)");
    EXPECT_EQ(gold(), before + 3000);
    EXPECT_FALSE(find("CommonAwardLayer"));
}

TEST_F(Contest, AClaimThatTheServerGaveUnansweredIsPaidOnceByTheNextList)
{
    openGoldAwards(R"("_nJoinCount": 12)");
    const int before = gold();
    tap("btn_award1_0");
    restart();
    director().replaceScene(GameLoading::preLoadScene(LoadMode::Title));
    until("TitleScene");
    // The list marks award 2 as taken and the save still holds the unanswered claim for it, so the
    // 2000 are paid now.
    openGoldAwards(R"("_nJoinCount": 12, "_nAA2": 1)");
    EXPECT_EQ(gold(), before + 2000);
    tap("btn_getaward");

    // Neither a late answer nor another list pays it again, nor does a list pay what this save never claimed.
    reply(RequestId::DistanceAccumulatedAward, R"("Type": 2)");
    // "_nAA1" is marked as taken too, but this save never claimed it.
    reply(RequestId::DistanceRank, R"("MyRankData": [{"_nJoinCount": 12, "_nAA1": 1, "_nAA2": 1}])");
    EXPECT_EQ(gold(), before + 2000);
}

TEST_F(Contest, CountsTheWeekDownAndNeverBelowZero)
{
    reply(RequestId::Login, R"("hjranklt": 90061, "zsranklt": 5)");
    const std::int64_t loginTime = account().m_nLoginTm;
    openGoldAwards("");
    const auto shownAt = [&](std::int64_t time) {
        const std::string before = textOf("tx_lefttime");
        // The clock is set again at each poll, so that the label is worked out for exactly `time`
        // when it changes.
        waitFor([&] { return setClock(time), textOf("tx_lefttime") != before; }, 2);
        return textOf("tx_lefttime");
    };
    // 90061 - 61 leaves 90000 s, which is 25 hours: days are not split off.
    EXPECT_EQ(shownAt(loginTime + 61), "25:00:00");
    EXPECT_EQ(shownAt(loginTime + 700000), "00:00:00");
    // Once its time has run out, the gold track starts again at a full week of 7 * 86400 s, while
    // the other track keeps its 5.
    EXPECT_EQ(account().m_nHjRankLeftTm, 604800);
    EXPECT_EQ(account().m_nZsRankLeftTm, 5);
}

TEST_F(Contest, ShowsTheOwnPlaceAsAMedalANumberOrUnranked)
{
    openContest();
    // The second of three gets a medal without text, and place 200 is the last shown as a number
    // of its own. Place 201 and an empty list share the unranked mark, whose text is also "200".
    const struct {
        int count, place;
        const char *mark, *text;
    } cases[]{{3, 2, "pic_tianti_no2.png", ""},
              {201, 200, "sp_placeId1", "200"},
              {201, 201, "node_200", "200"},
              {0, 1, "node_200", "200"}};
    for (const auto& each : cases) {
        openRanks(each.count, each.place);
        Node& panel = until("ScoreRankLayer>ScoreRankLayer.csb").child("bg_node");
        EXPECT_EQ(panel.child("ScrollView_1").children().size(), each.count);
        Node& mark = until(std::string("ScoreRankLayer>ownRow>") + each.mark);
        EXPECT_EQ(shownText(mark).value_or(""), each.text);
        tap("ScoreRankLayer>btn_close");
    }
}

TEST_F(Contest, TheRanksWindowDimsTheCurrencyBarAboveItAsMuchAsAllElse)
{
    openContest();
    Node& back = until("titleBg>btnBack");
    openRanks(3, 1);
    until("ScoreRankLayer>ownRow");
    step();
    // As much as the window's dimmer, #000000b4, darkens the rest.
    EXPECT_EQ(back.displayedColor(), (Color{75, 75, 75}));
    tap("ScoreRankLayer>btn_close");
    step();
    EXPECT_EQ(back.displayedColor(), kWhite);
}

TEST_F(Contest, TheRanksWindowKeepsAHiddenCurrencyBarOfItsOwnUnderItsList)
{
    openContest();
    openRanks(3, 1);
    const Node* bar = until("ScoreRankLayer").childByName(titleBg::kName);
    ASSERT_TRUE(bar);
    EXPECT_FALSE(bar->isVisible());
    EXPECT_EQ(bar->zOrder(), 1);
    EXPECT_TRUE(find("titleBg>btnBack"));
}

TEST_F(Contest, RanksStandByTheirPlacesHoweverShortTheList)
{
    openContest();
    for (const int count : {1, 2, 3, 6}) {
        openRanks(count, 1);
        const auto& rows = until("ScoreRankLayer>ScrollView_1").children();
        ASSERT_EQ(rows.size(), count);
        // Three rows stand at 395, 295 and 195, and a single one at 195: the last row keeps its
        // height and the list grows upwards.
        for (int place = 1; const Node* row : rows)
            EXPECT_EQ(row->y(), count * 100 + 95 - (place++ - 1) * 100) << count;
        tap("ScoreRankLayer>btn_close");
    }
}

TEST_F(Contest, TheWaitOverlayOffersAWayOutAfterTenSeconds)
{
    openContest();
    tap("pic_quanguo_paiming_12");
    wait(9);
    // The overlay still catches touches at this point, so the button below it must not open
    // anything.
    tap("btn_huangjin_13");
    EXPECT_TRUE(find("Qgds_enter"));
    EXPECT_FALSE(find("netwaitlayer>Sprite_1"));
    wait(1);
    EXPECT_TRUE(find("netwaitlayer>Sprite_1"));
    // Button_1 hides the way out again and the wait goes on; Button_2 removes the overlay, so that
    // the next tap reaches the contest screen.
    tap("netwaitlayer>Button_1");
    wait(4.8f);
    EXPECT_FALSE(find("netwaitlayer>Sprite_1"));
    tap("netwaitlayer>Button_2");
    tap("btn_zuanshi_14");
    EXPECT_TRUE(find("StartScene"));
    EXPECT_EQ(GameData::getInstance()->GetCurSelMode(), 3);
}

} // namespace
