/*
 * Plays the chapter menu by taps and drags: turning the ring of five chapters, unlocking one with
 * diamonds or stars, opening a section and starting a run from its speed dialog. Tests put stars
 * and unlocks in place first and then call openAt, which rebuilds the menus with a given purse and
 * waits until the wanted chapter is in front. Later checks read the window through settledChapter
 * and the stored values through the accessors of MenuTest.
 */
#include "Scene/Levels/chooseSection.h"
#include "User/CharAttr.h"
#include "tests/game/menus/MenuTest.h"

namespace {

using testing::ElementsAre;

class Chapters : public MenuTest {
protected:
    void openAt(int chapter, Purse purse = {})
    {
        data().setCurChapterId(chapter);
        openMenus(LoadMode::Chapters, purse);
        ASSERT_EQ(settledChapter(), chapter);
    }

    // Waits a second for the ring to come to rest before reading it. Without a window it gives 0,
    // which is no chapter, so a comparison fails instead of reading through null.
    int settledChapter()
    {
        wait(1);
        const auto* window = find<chooseSection>("chooseSection");
        return window ? window->ChapterID : 0;
    }

    bool isLocked() { return find("luckBtn.png") != nullptr; }

    static void starFirstChapter(std::array<int, kSectionsPerChapter> stars)
    {
        // Levels count from 1 through all chapters, so the first chapter's sections are the first
        // kSectionsPerChapter levels.
        for (int level = 1; const int count : stars)
            data().setLvStar(level++, count);
    }
};

TEST_F(Chapters, ArrowsGoRoundBothWays)
{
    openAt(4);
    // Each tap goes on from the last result: 4, 5, 1, 2, 1, 5. Both directions thus cross the seam
    // between 5 and 1.
    for (const auto& [arrow, chapter] :
         {std::pair{"right.png", 5}, {"right.png", 1}, {"right.png", 2}, {"left.png", 1}, {"left.png", 5}}) {
        tapAt(until(arrow).worldBox().center());
        EXPECT_EQ(settledChapter(), chapter);
    }
}

TEST_F(Chapters, ADragTurnsTheRingOrSpringsBack)
{
    struct Case {
        Vec2 from;
        float dx;
        int chapter;
    };
    // Each drag starts from the chapter the previous one left. Right by 400 goes from 1 back to 5,
    // left by 400 returns to 1, 60 and 200 spring back, and 1100 passes two chapters to reach 3.
    openAt(1);
    // The first starts on an open section's button.
    for (const Case& c : std::vector<Case>{{{200, 112}, 400, 5},
                                           {{900, 500}, -400, 1},
                                           {{900, 500}, -60, 1},
                                           {{900, 500}, -200, 1},
                                           {{1200, 500}, -1100, 3}}) {
        drag(c.from, c.from + Vec2{c.dx, 0});
        EXPECT_EQ(settledChapter(), c.chapter) << c.dx;
        // A drag that begins on a section's button must not count as a click on it.
        EXPECT_FALSE(isWindowOpen(*runningScene()));
    }
}

TEST_F(Chapters, ATapDuringTheSettleLetsTheRingFinishIt)
{
    openAt(1);
    tapAt(until("right.png").worldBox().center());
    // Short enough that the ring is still turning when the second tap lands.
    wait(0.1f);
    tapAt({640, 150});
    EXPECT_EQ(settledChapter(), 2);
    // The number alone could change before the picture does, so the front chapter must also have
    // reached its full size, opacity and height.
    const Node& front = until("erth2.png");
    EXPECT_FLOAT_EQ(front.scale(), 1);
    EXPECT_EQ(front.opacity(), 255);
    EXPECT_FLOAT_EQ(front.y(), 320);
}

TEST_F(Chapters, UnlockingCostsWhatTheLabelSays)
{
    // The price is 20 diamonds for each chapter after the first. One diamond short, the tap brings
    // the diamond offer and takes nothing; with the exact price the chapter opens and the purse is
    // empty.
    for (const auto& [chapter, price] : {std::pair{2, 20}, {3, 40}, {4, 60}, {5, 80}}) {
        SCOPED_TRACE(chapter);
        openAt(chapter, {.diamonds = price - 1});
        EXPECT_EQ(textOf("luckBtn.png"), std::to_string(price));
        tap("luckBtn.png");
        EXPECT_TRUE(find("pic_title_diamond"));
        EXPECT_FALSE(data().isUnlock(chapter));
        EXPECT_EQ(data().getdiamond(), price - 1);

        openAt(chapter, {.diamonds = price});
        tap("luckBtn.png");
        EXPECT_EQ(settledChapter(), chapter);
        EXPECT_FALSE(isLocked());
        EXPECT_EQ(data().getdiamond(), 0);
    }
}

TEST_F(Chapters, StarsOpenTheNextChapterOnceEverySectionHasOne)
{
    // Five stars leave 7 to go and eleven leave 1, so chapter 2 asks for 12. Fifteen still do not
    // open it while the sixth section has none; sixteen spread over all six do.
    starFirstChapter({1, 1, 1, 1, 1, 0});
    openAt(2);
    EXPECT_EQ(textOf("pic_unlock.png"), "7");
    starFirstChapter({3, 3, 3, 1, 1, 0});
    openAt(2);
    EXPECT_EQ(textOf("pic_unlock_one.png"), "1") << "one more star, not stars";
    starFirstChapter({3, 3, 3, 3, 3, 0});
    openAt(2);
    // With stars enough, the lock names the section that has none, not a count of nothing.
    EXPECT_FALSE(find("pic_unlock.png"));
    EXPECT_TRUE(until("pic_unlock_clear.png").children().empty());
    starFirstChapter({3, 3, 3, 3, 3, 1});
    openAt(2);
    EXPECT_FALSE(isLocked());
    EXPECT_TRUE(data().isUnlock(2));
}

TEST_F(Chapters, SectionsOpenUpToTheFirstWithoutAStar)
{
    // Section 2 has no star, so it is the last one open: section 3 stays shut in spite of its
    // three stars.
    starFirstChapter({2, 0, 3, 0, 0, 0});
    openAt(1);
    tap("chooseSection>Button_3");
    EXPECT_FALSE(find("btnSetSpeed"));
    tap("chooseSection>Button_2");
    EXPECT_TRUE(find("btnSetSpeed"));
}

TEST_F(Chapters, TheSpeedRaisesTheRewardAndAStartTakesOneLife)
{
    data().unlockChapter(4);
    openAt(4, {.lives = 5});
    tap("chooseSection>Button_1");
    EXPECT_EQ(textOf("@9999>Text_1"), "2");
    // The reward grows with the speed: 1100 × 8.4 / 7 = 1320 and 1100 × 10.5 / 7 = 1650. The
    // button goes round, and the fourth tap leaves the speed at 8.4 for the start below.
    for (const auto& [speed, reward] : {std::pair{7.0f, "1100"}, {8.4f, "1320"}, {10.5f, "1650"}, {7.0f, "1100"}}) {
        EXPECT_EQ(record().GetCurSpeed(), speed);
        EXPECT_EQ(textOf("@9999>Text_2"), reward);
        tap("btnSetSpeed");
    }
    tap("@9999>btnStart");
    EXPECT_EQ(data().getLife(), 4);
    // Chapter and section are kept from 0, so chapter 4, section 1 is 3 and 0, while the level
    // counts from 1: 3 × 6 + 1 = 19. The last value, 1, is the place of 8.4 among the speeds, from
    // 0.
    EXPECT_THAT(
        (std::array{record().m_nChapter, record().m_nSection, data().GetLvIdCache(), data().GetSelSpeedCache()}),
        ElementsAre(3, 0, 19, 1));
    until("GameLoading");
}

TEST_F(Chapters, AStartWithoutLivesOffersSomeWithoutAClick)
{
    openAt(1);
    tap("chooseSection>Button_1");
    // Drops the sounds of the taps so far, so that only the start button's own are checked.
    soundsPlayed().clear();
    tap("@9999>btnStart");
    EXPECT_TRUE(find("addLife"));
    EXPECT_FALSE(find("btnSetSpeed"));
    EXPECT_EQ(purse(), Purse{});
    EXPECT_THAT(soundsPlayed(), testing::IsEmpty());
}

TEST_F(Chapters, TheStartButtonsGleamPassesWhileTheSpeedDialogIsOpenAndStopsWithIt)
{
    openAt(1, {.lives = 5});
    // The second round shows that the effect starts afresh after the dialog was closed. The
    // layouts are looked up again each time because they belong to the dialog just opened.
    for (int opening = 0; opening < 2; ++opening) {
        tap("chooseSection>Button_1");
        auto& down = *find<Layout>("@9999>btnStart>kaishiyouxitexiao_xibu.csb");
        auto& light = *find<Layout>("@9999>btnStart>kaishikanniu_huanguang.csb");
        // The first gleam has to come after these 4 seconds and within the 0.6 that follow; the
        // second layout plays once the first has finished.
        wait(4);
        ASSERT_FALSE(down.timeline().isPlaying());
        ASSERT_FALSE(light.timeline().isPlaying());
        wait(0.6f);
        EXPECT_TRUE(down.timeline().isPlaying()) << opening;
        waitFor([&] { return !down.timeline().isPlaying(); });
        EXPECT_TRUE(light.timeline().isPlaying()) << opening;
        tap("@9999>btnOut");
        // The timer sits on the chapter window, which outlives the dialog, so closing the dialog
        // has to stop it.
        EXPECT_FALSE(find<chooseSection>("chooseSection")->isScheduled("StartBtnEffect")) << opening;
    }
}

TEST_F(Chapters, TheSpeedDialogGoesWithItsWindow)
{
    openAt(1, {.lives = 5});
    tap("chooseSection>Button_1");
    ASSERT_TRUE(find("btnSetSpeed"));
    // Last week's contest places, arriving late, bring the contest entry in place of every menu window.
    const std::string reply = R"({"ErrorId": 0, "Data": {"LastSPlaceId": 0, "LastDPlaceId": 0}})";
    _tagUserdata tag{1, 121};
    // Hands the reply straight to the parser, as if it had just arrived; the step after it lets
    // the scene change before the tree is searched.
    CharAttr::getInstance()->ParseData(reply.c_str(), static_cast<int>(reply.size()), tag);
    step();
    EXPECT_TRUE(find("Qgds_enter"));
    EXPECT_FALSE(find("chooseSection"));
    EXPECT_FALSE(find("btnSetSpeed"));
    EXPECT_FALSE(find("setSpeedLight"));
    EXPECT_EQ(data().getLife(), 5);
}

} // namespace
