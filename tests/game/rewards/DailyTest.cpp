/*
 * Tests the daily sign-in calendar and the task list by writing saved values or moving the clock,
 * opening the screen and reading back what it shows and stores. For the calendar, the stored count
 * of opened slots and the day of the last opening together decide whether btnGet is offered. For
 * the tasks, comma-separated lists in the store are joined by position into rows.
 */
#include "Scene/Rewards/AwardLayer.h"
#include "Scene/Rewards/task.h"
#include "tests/game/rewards/RewardsFixture.h"

namespace {

using testing::ElementsAre;

class DailyTest : public RewardsTest {
protected:
    // Day 0 is New Year's Day, and values of 365 and more run on into later years. Starting from
    // noon leaves about half a day on both sides, so a time zone's offset doesn't easily move the
    // local date.
    void setDayOfYear(int day)
    {
        constexpr std::int64_t kNoonOfNewYear = 1'767'268'800;
        setClock(kNoonOfNewYear + day * 24 * 60 * 60);
    }
};

// As a save from before the date of the last opening was kept, which knows only its day of the year.
TEST_F(DailyTest, OneSlotOpensOnEachNewDay)
{
    // shownAsGot is counted before the button is pressed, countAfter once it has been pressed or
    // found missing.
    struct Case {
        int storedDay, count, today, shownAsGot, countAfter;
    };
    // Any other day counts as new, also 0 after 364 at the turn of the year. A full week of 7
    // starts again on a new day, showing 0 slots and ending at 1, but stays at 7 on the same day.
    // Counts outside 0 to 7, here 9 and -2, are treated as 0.
    for (const Case& each : {Case{40, 3, 41, 3, 4},
                             {40, 3, 40, 3, 3},
                             {364, 3, 0, 3, 4},
                             {365, 7, 2, 0, 1},
                             {40, 7, 40, 7, 7},
                             {0, 0, 0, 0, 1},
                             {0, 1, 0, 1, 1},
                             {40, 9, 41, 0, 1},
                             {40, -2, 41, 0, 1}}) {
        SCOPED_TRACE(formatText("day %d, count %d, today %d", each.storedDay, each.count, each.today));
        store().setInt("dayAward", each.storedDay);
        store().setInt("dayAward1", each.count);
        // With no date stored, the layer has to go by the day of the year. Reset in each round so
        // that an earlier opening can't decide the outcome.
        store().setInt(StoreKey::SignInDate, 0);
        setDayOfYear(each.today);
        open<AwardLayer>();
        EXPECT_EQ(std::ssize(findVisible("sprite_m")), each.shownAsGot);
        if (find("btnGet"))
            tap("btnGet");
        EXPECT_EQ(store().getInt("dayAward"), each.today);
        EXPECT_EQ(store().getInt("dayAward1"), each.countAfter);
    }
}

TEST_F(DailyTest, EachDaysGiftShowsAPictureOfItsOwn)
{
    // All seven slots opened, and on the same day, so that they are all in the same state and
    // differ only by their gifts.
    store().setInt("dayAward", 40);
    store().setInt("dayAward1", 7);
    store().setInt(StoreKey::SignInDate, 0);
    setDayOfYear(40);
    open<AwardLayer>();
    // A set drops repeats, so two slots sharing their picture would leave fewer than seven names.
    std::set<std::string, std::less<>> pictures;
    for (int slot = 1; slot <= 7; ++slot)
        for (Node* child : find(formatText("Panel_%d", slot))->children())
            pictures.emplace(child->pictureName());
    EXPECT_EQ(pictures.size(), 7u);
}

TEST_F(DailyTest, EveryNewDateOpensASlotAlsoTheSameDayOfALaterYear)
{
    constexpr int k4March = 62;
    constexpr int kYear = 365;
    int opened = 0;
    // A clock set back, or set ahead and put right again, makes no new day; the day after it does.
    for (const auto& [day, opens] : {std::pair{k4March, true},
                                     {k4March, false},
                                     {k4March + kYear, true},
                                     {k4March + kYear - 1, false},
                                     {k4March + kYear + 1, true},
                                     {k4March + 3 * kYear, true},
                                     {k4March + kYear + 2, false},
                                     {k4March + kYear + 3, true}}) {
        setDayOfYear(day);
        open<AwardLayer>();
        EXPECT_EQ(find("btnGet") != nullptr, opens) << "day " << day;
        if (find("btnGet")) {
            tap("btnGet");
            ++opened;
        }
        // The table opens five slots, fewer than a week's seven, so the stored count never starts
        // over and can be compared directly.
        EXPECT_EQ(store().getInt("dayAward1"), opened) << "day " << day;
    }
}

TEST_F(DailyTest, AWeekPaysEachGiftOnceHoweverOftenTheButtonIsPressed)
{
    for (int day = 0; day < 7; ++day) {
        setDayOfYear(day);
        open<AwardLayer>();
        // Holds a reference because the first press may take the button off the screen, and the
        // second one still needs it alive.
        const RefPtr<Widget> button = find<Widget>("btnGet");
        ASSERT_TRUE(button);
        button->activate();
        button->activate();
    }
    // The sum of all seven gifts. A second press that paid would raise one of these numbers.
    EXPECT_EQ(wallet(), (Wallet{.gold = 7500, .lives = 5}));
    EXPECT_THAT((std::array{propCount(0), propCount(1), propCount(3)}), ElementsAre(2, 2, 1));
}

// The empty second ID gets no row, and its progress and target are skipped with it, so task 1
// still gets 7 of 5. Task 100 has no values, reads 0 / 0 and isn't done although 0 reaches 0. The
// finished task comes first, the others keep their stored order.
TEST_F(DailyTest, ATaskIsCompleteOnlyWhenItHasATargetAndHasReachedIt)
{
    store().setString("taskID", "201,,1,300,100");
    store().setString("TaskProgress", "3,0,7,0");
    store().setString("TaskAllProgress", "5,0,5,30");
    open<task>();
    std::vector<std::string> rows;
    for (const auto& row : until("ScrollView_1").children()) {
        const bool complete = find(formatText("ScrollView_1>@%d>task_bt.png", row->tag()));
        rows.push_back(row->child<Label>("count").text() + (complete ? " done" : ""));
    }
    EXPECT_THAT(rows, ElementsAre("7 / 5 done", "3 / 5", "0 / 30", "0 / 0"));
}

TEST_F(DailyTest, EveryTaskThatCanBeDrawnHasADescriptionThatNamesItsTargetAndFitsOneLine)
{
    const auto targets = Dictionary::load("otherPng/Task.xml");
    const auto descriptions = Dictionary::load("otherPng/task_describe.xml");
    for (int type = 0; type < kTaskTypeCount; ++type) {
        // A type's descriptions are numbered from type * kTaskIdsPerType, one for each target in
        // the order in which the targets are listed.
        int id = type * kTaskIdsPerType;
        EXPECT_TRUE(targets.contains(std::to_string(type)));
        for (const std::string& target : splitText(targets.text(std::to_string(type)), ',')) {
            const std::string& text = descriptions.text(std::to_string(id++));
            // The spaces around the target keep a 5 from being found inside 50.
            EXPECT_THAT(text, testing::HasSubstr(" " + target + " "));
            EXPECT_LE(Label::create(text, kTextFont, 20)->width(), 220) << text;
        }
    }
}

} // namespace
