/*
 * Checks what GameData and PropManage keep in the save: level records, owned things, money, daily
 * counters, unlocked chapters, props and tasks. A test either changes values through the game's
 * own calls or writes raw text to the store, then ends the session and reads again. quit() comes
 * between the two wherever the saved form matters, because values still in memory would hide a
 * mistake in it. Daily counters also depend on the clock, which has to be set before the session
 * is reopened.
 */
#include "Config/PriceTables.h"
#include "GameData/GameData.h"
#include "GameData/NumberLists.h"
#include "GameData/PropManage.h"
#include "tests/support/GameTest.h"

#include <climits>
#include <set>

namespace {

using testing::Each;
using testing::ElementsAre;
using testing::StartsWith;

constexpr int kDay = 24 * 60 * 60;

class Progress : public GameTest {
protected:
    static GameData& data() { return *GameData::getInstance(); }
    void reopen()
    {
        // The session has to end first, so that Init() works from the save and not from what is in
        // memory.
        quit();
        data().Init();
    }
    // Sections count from 1 and the array from 0, so section 3 takes stars[2]. Records keep the
    // best result, so a second call can raise a chapter's stars but not lower them.
    static void starChapter(int chapter, std::array<int, kSectionsPerChapter> stars)
    {
        for (int section = 1; section <= kSectionsPerChapter; ++section)
            data().setLvStar(levelId(chapter, section), stars[section - 1]);
    }
    // The order is hunts first, then the versus modes 1 to 4; the expected lists in the tests rely
    // on it.
    static std::vector<int> dailyCounters()
    {
        return {data().GetXunbaoLeftNum(), data().GetDuizhan1LeftNum(), data().GetDuizhan2LeftNum(),
                data().GetDuizhan3LeftNum(), data().GetDuizhan4LeftNum()};
    }
};

TEST_F(Progress, KeepsTheBestRecordsAndWhatIsOwnedAcrossARestart)
{
    data().Init();
    EXPECT_THAT(store().getString("__LvInfo"), testing::EndsWith(";29:0,0;30:0,0;"));
    // The worse result comes second, so records that were simply overwritten would end at 1 star
    // and 400 points.
    for (const auto& [stars, score] : {std::pair{2, 900}, {1, 400}}) {
        data().setLvStar(2, stars);
        data().setHisLvScore(2, score);
        data().setInfiniteMaxScore(score);
    }
    // The records end at level 30, so 31 is refused and later reads as -1.
    data().setLvStar(31, 3);
    // Role 0 is added twice but may be listed once only.
    for (const int role : {0, 13, 0})
        data().addRoleId(role);
    data().addRideId(2);
    data().saveUserInfo();
    // Set after saveUserInfo(), so the level has to reach the save without that call.
    data().setVip(2);

    reopen();
    EXPECT_THAT(store().getString("__LvInfo"), StartsWith("1:0,0;2:2,900;3:0,0;"));
    EXPECT_EQ(store().getString("roleIdList"), "0,13,");
    EXPECT_EQ(data().getLvStar(2), 2);
    EXPECT_EQ(data().getHisLvScore(2), 900);
    EXPECT_EQ(data().getLvStar(31), -1);
    EXPECT_EQ(data().getInfiniteMaxScore(), 900);
    EXPECT_TRUE(data().IsExistRoleId(13) && data().IsExistRideId(2));
    EXPECT_FALSE(data().IsExistRideId(13) || data().IsExistPetId(2));
    EXPECT_FLOAT_EQ(data().getVipBuff(), 0.3f);
}

TEST_F(Progress, SkipsDamagedRecordsAndKeepsTheRest)
{
    // Only records 1 and 8 are whole. The others lack a part or hold a letter, a number too large
    // for int (6), more than three stars (7) or a level that does not exist (99).
    store().setString("__LvInfo", "1:3,50;2;;3:2;4,1:1;5:x,7;6:99999999999,1;7:4,1;99:3,3;:,;8:1,80");
    store().setString("roleIdList", ",x,,4,2z,5");
    data().Init();

    // The sum runs from the first chapter on: 3 stars from level 1 and 1 from level 8.
    EXPECT_EQ(data().getChapterTotalStar(kChapterCount), 4);
    EXPECT_EQ(data().getHisLvScore(8), 80);
    data().setLvStar(3, 1);
    EXPECT_EQ(data().getLvStar(3), 1) << "a level whose record was lost can be played again";
    data().saveUserInfo();
    // "2z" is dropped as a whole and not read as 2.
    EXPECT_EQ(store().getString("roleIdList"), "4,5,");
}

TEST_F(Progress, MoneyNeverWrapsRound)
{
    // Starts one below the limit, so adding 500 must stop at INT_MAX; plain int addition would
    // overflow.
    store().setInt("gold", INT_MAX - 1);
    data().addGold(500);
    EXPECT_EQ(data().getGold(), INT_MAX);
}

TEST_F(Progress, DailyCountersStartAgainOnEveryNewDay)
{
    // The used list differs in two places: the one hunt is spent, and the third versus mode has 1
    // play left where a new day gives 5.
    const std::vector fresh{1, 10, 6, 5, 2};
    const std::vector used{0, 10, 6, 1, 2};
    // A clock set back, or set ahead and put right again, makes no new day; the day after it does.
    for (const auto& [day, expected] : {std::pair{0, used},
                                        {31, fresh},
                                        {31, used},
                                        {30, used},
                                        {32, fresh},
                                        {400, fresh},
                                        {33, used},
                                        {34, fresh}}) {
        // The counters are used again before every jump, so full ones can only come from a reset.
        data().AddXunbaoNum(1);
        data().SetDuizhan3LeftNum(1);
        setClock(kSessionEpoch + day * kDay);
        reopen();
        EXPECT_EQ(dailyCounters(), expected) << "day " << day;
        if (expected == fresh) {
            EXPECT_EQ(store().getInt(StoreKey::CurrentDay), wallClock().localTime().tm_mday) << "day " << day;
        }
    }
}

TEST_F(Progress, ASaveFromBeforeFullDatesKeepsOnlyTodaysCounters)
{
    const std::vector fresh{1, 10, 6, 5, 2};
    const std::vector used{0, 10, 6, 1, 2};
    // The session starts on the 4th: a stored 4 counts as today and keeps the counters, a stored 3
    // resets them.
    for (const auto& [storedDay, expected] : {std::pair{4, used}, {3, fresh}}) {
        store().setInt(StoreKey::CurrentDay, storedDay);
        store().setInt(StoreKey::HuntsUsedToday, 1);
        store().setInt(StoreKey::versusPlaysLeft(3), 1);
        store().setString(StoreKey::CurrentDate, "");
        reopen();
        EXPECT_EQ(dailyCounters(), expected) << "last reset on day " << storedDay;
        // After the first reopening the full date is known, so the same day number a month later
        // no longer passes for today.
        setClock(kSessionEpoch + 31 * kDay);
        reopen();
        EXPECT_EQ(dailyCounters(), fresh) << "a month after day " << storedDay;
        // The next case compares its stored day with the session's first day again.
        setClock(kSessionEpoch);
    }
}

TEST_F(Progress, VipLevelsGiveMoreHunts)
{
    // Two hunts are spent, so the numbers left are the allowance less 2 and not below 0: level 2
    // allows 4 and level 3 allows 7. Levels 4 and -1 do not exist and leave none.
    data().AddXunbaoNum(2);
    for (const auto& [vip, left] : {std::pair{0, 0}, {1, 0}, {2, 2}, {3, 5}, {4, 0}, {-1, 0}}) {
        data().setVip(vip);
        EXPECT_EQ(data().GetXunbaoLeftNum(), left) << "VIP " << vip;
    }
}

TEST_F(Progress, AChapterNeedsEnoughStarsAndEveryLevelBeforeIt)
{
    data().Init();
    starChapter(1, {1, 1, 1, 1, 1, 1});
    EXPECT_FALSE(data().isCanUnlock(2));
    // Chapter 2 asks for 12 stars: six levels with 1 star leave 6 missing, and with 2 stars each
    // none.
    EXPECT_EQ(data().getNeedStar(2), 6);
    starChapter(1, {2, 2, 2, 2, 2, 2});
    EXPECT_TRUE(data().isCanUnlock(2));
    EXPECT_EQ(data().getMinUnlockInChapter(1), 6);

    // There are now 12 + 15 = 27 stars, more than needed, so the number missing is negative.
    // Chapter 3 stays shut because section 3 has no star, and that section is also the furthest
    // one open.
    starChapter(2, {3, 3, 0, 3, 3, 3});
    EXPECT_LT(data().getNeedStar(3), 0);
    EXPECT_FALSE(data().isCanUnlock(3));
    EXPECT_EQ(data().getMinUnlockInChapter(2), 3);

    // With 30 levels in chapters of six, 0 and 6 lie just outside the range and must be ignored.
    // Chapter 1 is open without being unlocked.
    for (const int chapter : {0, 2, 6})
        data().unlockChapter(chapter);
    for (int chapter = 0; chapter <= 7; ++chapter)
        EXPECT_EQ(data().isUnlock(chapter), chapter == 1 || chapter == 2) << chapter;
    EXPECT_TRUE(store().getBool("__UnlockChaper_2"));
}

TEST_F(Progress, ExchangesTakeDiamondsOnlyIfThereAreEnough)
{
    show(Layer::create());
    data().addDiamond(9);
    data().exchangeGold(0);
    EXPECT_THAT((std::array{data().getGold(), data().getdiamond()}), ElementsAre(0, 9));

    // 9 + 501 = 510 diamonds pay for both exchanges exactly and leave 0.
    data().addDiamond(501);
    data().exchangeGold(0);
    data().exchangeLife(5);
    EXPECT_THAT((std::array{data().getGold(), data().getLife(), data().getdiamond()}), ElementsAre(5200, 200, 0));
}

TEST_F(Progress, PropsAreSoldOnlyToThoseWhoCanPay)
{
    ItemPriceConfData prices;
    prices.Init();
    show(Layer::create());
    data().addGold(1499);
    data().addDiamond(4);

    data().buyStuff(PropId::SuperScore);
    EXPECT_FALSE(data().getIsBuy());
    // The layer is still the only child, so this refusal opened no window.
    EXPECT_EQ(runningScene()->children().size(), 1u);

    // One more of each makes 1500 gold and 5 diamonds, which the two purchases use up to nothing.
    data().addGold(1);
    data().addDiamond(1);
    for (const int prop : {PropId::Relive, PropId::SuperScore}) {
        data().buyStuff(prop);
        EXPECT_TRUE(data().getIsBuy());
        EXPECT_EQ(PropManage::getInstance()->getPropNum(prop), 1);
    }
    EXPECT_THAT((std::array{data().getGold(), data().getdiamond()}), Each(0));
}

TEST_F(Progress, PropsAreSavedAtOnceAndReadLeniently)
{
    // A record holds price, number and icon. The old icon is replaced when the record is next
    // written, and a record with only a price counts as no props.
    store().setString("propbuy_4", "250,4,old.png");
    store().setString("propbuy_5", "7");
    PropManage* props = PropManage::getInstance();
    EXPECT_EQ(props->getPropMeter(5), 7);
    EXPECT_EQ(props->getPropNum(5), 0);
    EXPECT_EQ(props->getPropIcon(0), "");

    props->addProp(4, 1);
    props->addProp(0, 2);
    props->addProp(0, -1);
    quit();
    EXPECT_EQ(store().getString("propbuy_4"), "250,5,otherPng/pic_item_d11.png");
    EXPECT_EQ(store().getString("propbuy_0"), "120,1,otherPng/reliveImg.png");
    // The instance is fetched anew because props belongs to the session that quit() ended.
    EXPECT_EQ(PropManage::getInstance()->getPropNum(0), 1);
}

TEST_F(Progress, EachDrawnTaskNamesItsOwnTypeAndTarget)
{
    const Dictionary targets = Dictionary::load("otherPng/Task.xml");
    int idsThatLookLikeAType = 0;
    for (int seed = 0; seed < 20; ++seed) {
        // Types are drawn once a launch, so without ending the session the new seed would change
        // nothing.
        quit();
        Random::instance().seed(seed);
        data().updataTaskId();
        const std::string drawn = store().getString("taskID");
        const std::vector<int> types = parseNumberList(drawn);
        ASSERT_EQ(std::set(types.begin(), types.end()).size(), 7u);

        // Replaces the types in taskID by full ids in the same order, which is why the types were
        // read out first.
        data().updataTaskProgress();
        const std::vector<int> ids = parseNumberList(store().getString("taskID"));
        ASSERT_EQ(ids.size(), types.size());
        for (std::size_t slot = 0; slot < ids.size(); ++slot) {
            const int type = types[slot];
            // An id is the type times 100 plus a position in that type's targets: 302 is the third
            // target of type 3.
            EXPECT_EQ(ids[slot] / 100, type);
            EXPECT_EQ(data().getTaskIdForPropress(type),
                      parseNumberList(targets.text(std::to_string(type))).at(ids[slot] % 100));
            // For type 0 the id is the bare position, so an id of 3 could be taken for type 3. The
            // check after the loop makes sure that the seeds did produce such an id.
            idsThatLookLikeAType += type == 0 && ids[slot] > 0;
        }
        // Has to bring the types back from the ids without drawing again.
        data().updataTaskId();
        EXPECT_EQ(store().getString("taskID"), drawn) << "the types are drawn once a launch";
    }
    EXPECT_GT(idsThatLookLikeAType, 0);
    EXPECT_EQ(parseNumberList(store().getString("TaskProgress")), std::vector<int>(27));
}

TEST_F(Progress, TheSoundSwitchAloneSilencesEffects)
{
    // Music stays off in both rounds, so the effect can only follow its own switch.
    data().setOpenMusic(false);
    for (const bool on : {false, true}) {
        data().setOpenSound(on);
        data().playSound("sounds/m_btn_click.mp3");
        EXPECT_EQ(soundsPlayed().size(), on ? 1u : 0u);
    }
}

} // namespace
