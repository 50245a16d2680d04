#include "tests/game/menus/MenuTest.h"

namespace {

using TopBar = MenuTest;
using Title = MenuTest;

TEST_F(TopBar, LivesGrowBackOneInFiveMinutesUpToFive)
{
    struct Case {
        int lives, stampAge;
        int livesAfter;
        /// Empty if it is hidden.
        std::string countDown;
    };
    for (const Case& c : std::vector<Case>{{3, 299, 3, "00:01"},
                                           {3, 300, 4, "05:00"},
                                           {4, 300, 5, ""},
                                           {1, 650, 3, "05:00"},
                                           {0, 1'000'000'000, 5, ""},
                                           {5, 900, 5, ""},
                                           {120, 900, 120, ""},
                                           {2, -600, 2, "05:00"}}) {
        SCOPED_TRACE(formatText("%d lives, %d s", c.lives, c.stampAge));
        openMenus(LoadMode::Chapters, {.lives = c.lives});
        store().setInt(StoreKey::LastLifeTime, kSessionEpoch - c.stampAge);
        // The clock is held, so that the bar's tick sees exactly that age.
        for (int frame = 0; frame < 70; ++frame) {
            setClock(kSessionEpoch);
            step();
        }
        EXPECT_EQ(data().getLife(), c.livesAfter);
        // A grant in the future is one that a clock set ahead gave: it counts as now.
        const bool isMoved = c.livesAfter > c.lives || c.stampAge < 0;
        EXPECT_EQ(kSessionEpoch - store().getInt(StoreKey::LastLifeTime), isMoved ? 0 : c.stampAge);
        const auto* label = find<Label>("uponFloor1>Text_1_0");
        EXPECT_EQ(label ? label->text() : "", c.countDown);
    }
}

TEST_F(TopBar, LivesReadTheTimeOfTheLastGrantAfter2038AsOlderSavesWroteItToo)
{
    constexpr std::int64_t kAfterTheTurn = 2'147'484'000;
    // The same moment, 200 s before, as this game writes it and as a 32-bit number turned it.
    for (const auto& [stamp, livesAfter] : {std::pair{"2147483800", 2}, {"-2147483496", 2}, {"2147483000", 5}}) {
        SCOPED_TRACE(stamp);
        setClock(kAfterTheTurn);
        openMenus(LoadMode::Chapters, {.lives = 2});
        store().setString(StoreKey::LastLifeTime, stamp);
        for (int frame = 0; frame < 70; ++frame) {
            setClock(kAfterTheTurn);
            step();
        }
        EXPECT_EQ(data().getLife(), livesAfter);
    }
}

TEST_F(TopBar, LivesGrowBackWhileItIsHidden)
{
    openMenus(LoadMode::Title, {.lives = 1});
    ASSERT_FALSE(find("titleBg"));
    setClock(now() + 300);
    wait(1.1f);
    EXPECT_EQ(data().getLife(), 2);
}

TEST_F(Title, TheSpotlightHoldsTouchesOnlyWhileTheTitleShows)
{
    store().setBool(StoreKey::IsNewbie, false);
    // The gift offer over the pre-run screen is closed by a tap as well.
    openMenus(LoadMode::StartScreen);
    tap("StartScene>btnRole");
    EXPECT_TRUE(find("chooseRole"));

    openMenus(LoadMode::Chapters);
    tap("chooseSection>Button_1");
    EXPECT_TRUE(find("@9999>btnStart"));
    tap("@9999>btnOut");

    // Where the hole will be: a touch there opens the title to every touch, but only while it shows.
    tapAt({1211, 662});
    back();
    until("clickGuide.png");
    tap("TitleScene>btnStart");
    EXPECT_FALSE(find("StartScene"));
}

TEST_F(Title, OffersTheSignInBoardOnceADay)
{
    // The same day of a later month is a new day; a clock set back, or set ahead and put right again, makes none.
    for (const auto& [daysLater, isOffered] : {std::pair{0, false},
                                               {1, true},
                                               {0, false},
                                               {31, true},
                                               {-1, false},
                                               {2, true},
                                               {1000, true},
                                               {-999, false},
                                               {1, true}}) {
        setClock(now() + daysLater * 24 * 3600);
        openMenus(LoadMode::Title);
        wait(2);
        EXPECT_EQ(isWindowOpen(*runningScene()), isOffered) << daysLater << " days on";
    }
}

TEST_F(Title, AnExchangeDialogsCloseButtonKeepsClearOfTheRoundButtonInTheCornerBehindIt)
{
    const struct {
        int loadMode;
        const char *opener, *behind;
    } cases[]{{LoadMode::Title, "btn_diamond", "btn_guide"}, {LoadMode::StartScreen, "titleBg>add2", "btnOut"}};
    for (const auto& c : cases) {
        openMenus(c.loadMode);
        wait(1);
        const Rect behind = until(c.behind).worldBox();
        tap(c.opener);
        wait(0.5f);
        EXPECT_FALSE(until("@9999>btnGiftOut.png").worldBox().intersects(behind)) << c.opener;
    }
}

TEST_F(Title, TheCaptionsOfItsLowestCardsKeepClearOfTheScreensFoot)
{
    openMenus(LoadMode::Title);
    wait(2);
    for (const char* caption : {"vipBtn>caption", "right_show>menu/buddies.png"})
        EXPECT_GE(until(caption).worldBox().y, 16) << caption;
}

} // namespace
