/*
 * Checks what the start screen charges, refuses and shows before a run. pressStart picks a mode,
 * rebuilds the menus with a given purse and taps start; the tests then compare the purse, the
 * plays left in the versus rooms and the window or tip that appeared. The rest buy a prop, measure
 * how far open windows darken the currency bar, and try the bonus labels with a wide range of
 * selections.
 */
#include "GameData/PropManage.h"
#include "Scene/Common/MenuParts.h"
#include "tests/game/menus/MenuTest.h"

namespace {

class PreRun : public MenuTest {
protected:
    void pressStart(int mode, Purse purse)
    {
        // Mode and record are set before openMenus, so the start screen is built with them in
        // place.
        data().SetCurSelMode(mode);
        record().setInfinite(true, AllSceneSec::Normal);
        openMenus(LoadMode::StartScreen, purse);
        tap("StartScene>btnStart");
    }
};

TEST_F(PreRun, EachModeStartsForExactlyItsPrice)
{
    // Each purse holds exactly the price, in the order lives, gold, diamonds. An empty purse
    // afterwards therefore proves that the whole price was taken, and the missing start screen
    // that the run began. Level costs nothing.
    for (const auto& [mode, price] : std::vector<std::pair<int, Purse>>{{GameMode::Endless, {1, 0, 0}},
                                                                        {GameMode::Level, {0, 0, 0}},
                                                                        {GameMode::GoldTrack, {0, 1200, 0}},
                                                                        {GameMode::DiamondTrack, {0, 0, 10}},
                                                                        {GameMode::Ladder, {3, 0, 0}},
                                                                        {GameMode::VersusRoom1, {2, 188, 0}},
                                                                        {GameMode::VersusRoom2, {2, 1088, 0}},
                                                                        {GameMode::VersusRoom3, {2, 0, 6}},
                                                                        {GameMode::VersusRoom4, {2, 0, 30}}}) {
        SCOPED_TRACE(mode);
        pressStart(mode, price);
        EXPECT_EQ(purse(), Purse{});
        EXPECT_FALSE(find("StartScene"));
    }
    // Each room was entered once in the loop, so these are the plays left after a single start.
    EXPECT_THAT((std::array{playsLeftInRoom(0), playsLeftInRoom(1), playsLeftInRoom(2), playsLeftInRoom(3)}),
                testing::ElementsAre(9, 5, 4, 1));
}

TEST_F(PreRun, AStartThatCannotBePaidSaysWhyAndChargesNothing)
{
    struct Case {
        int mode;
        Purse purse;
        const char* tip;
        int playsLeft = 1;
    };
    // Most purses are one short in a single currency, such as 1199 gold of 1200, with plenty of
    // the others, so the tip must name the right one. The last two fix the order of the checks for
    // a room: with 2 lives and no diamonds, having no plays left is reported first, and with 1
    // life the lack of lives comes before both.
    for (const Case& c : std::vector<Case>{{GameMode::GoldTrack, {5, 1199, 99}, "gold_tip_QGDS"},
                                           {GameMode::DiamondTrack, {5, 9999, 9}, "diamond_tip_QGDS"},
                                           {GameMode::Ladder, {2, 9999, 99}, "gold_hp"},
                                           {GameMode::VersusRoom1, {2, 187, 99}, "gold_hp_Duizhan1"},
                                           {GameMode::VersusRoom2, {2, 1087, 99}, "gold_hp_Duizhan2"},
                                           {GameMode::VersusRoom3, {2, 9999, 5}, "gold_hp_Duizhan3"},
                                           {GameMode::VersusRoom4, {2, 9999, 29}, "gold_hp_Duizhan4"},
                                           {GameMode::VersusRoom4, {2, 0, 0}, "gold_hp_Duizhan_left", 0},
                                           {GameMode::VersusRoom4, {1, 0, 0}, "gold_hp_not_enough", 0}}) {
        SCOPED_TRACE(c.tip);
        // Sets the rooms alike, so the loop at the end notices a play taken from any of them.
        for (int room = 0; room < kVersusRoomCount; ++room)
            setPlaysLeftInRoom(room, c.playsLeft);
        pressStart(c.mode, c.purse);
        // Without this, an empty text on both sides would satisfy the next comparison.
        EXPECT_NE(messageText(c.tip), "");
        EXPECT_EQ(textOf("TipWnd"), messageText(c.tip));
        EXPECT_EQ(purse(), c.purse);
        for (int room = 0; room < kVersusRoomCount; ++room)
            EXPECT_EQ(playsLeftInRoom(room), c.playsLeft);
    }
}

TEST_F(PreRun, EndlessWithoutLivesOffersSome)
{
    // Endless costs one life, and an empty purse brings the window that offers lives rather than a
    // tip.
    pressStart(GameMode::Endless, {});
    EXPECT_TRUE(find("addLife"));
    EXPECT_EQ(purse(), Purse{});
}

TEST_F(PreRun, APropIsBoughtWhileTheGoldLasts)
{
    // A prop costs 1000 gold: the first tap leaves 999, and the second is one short, so it opens
    // the gold offer and changes neither the gold nor the count.
    openMenus(LoadMode::StartScreen, {.gold = 1999});
    const int owned = PropManage::getInstance()->getPropNum(0);
    tap("prop0>btnBuy.png");
    EXPECT_FALSE(find("addGOLD"));
    tap("prop0>btnBuy.png");
    EXPECT_TRUE(find("addGOLD"));
    EXPECT_EQ(data().getGold(), 999);
    EXPECT_EQ(textOf("prop0>yaundian.png"), std::to_string(owned + 1));
}

TEST_F(PreRun, ItsWindowsDimTheCurrencyBarAsMuchAsAllElseAndStillItsButtons)
{
    // light is what remains of a white channel of 255 under the window's dark layer: an opacity of
    // 200 leaves 55.
    const struct {
        const char *opener, *window;
        std::uint8_t light;
    } cases[]{{"task_btn", "task.csb", 155}, {"btnRole", "chooseRole", 55}, {"btnRide", "chooseRide", 105}};
    for (const auto& c : cases) {
        // Rebuilt for each case, so no earlier window lies over the bar; the reference to the bar
        // has to be fetched again for the same reason.
        openMenus(LoadMode::StartScreen);
        Node& bar = until("titleBg>SceneBg.csb");
        tap(std::string("StartScene>") + c.opener);
        until(c.window);
        step();
        EXPECT_EQ(bar.displayedColor(), (Color{c.light, c.light, c.light})) << c.window;
        // Both buttons lie under the open window, so the taps must neither bring the gold offer
        // nor close the window.
        tap("titleBg>add2");
        tap("titleBg>btnBack");
        EXPECT_FALSE(find("addGOLD")) << c.window;
        EXPECT_TRUE(find(c.window)) << c.window;
    }
}

TEST_F(PreRun, AShopsConfirmationDarkensTheCurrencyBarFurtherUntilItCloses)
{
    openMenus(LoadMode::StartScreen, {.gold = 30000});
    Node& bar = until("titleBg>SceneBg.csb");
    tap("StartScene>btnRole");
    tap("chooseRole>@1>button_gold");
    until("busure.png");
    // The layers multiply: the shop takes 255 down to 55, and the confirmation takes that to 55 ×
    // 55 / 255 = 11.9, rounded to 12.
    step();
    // The shop's #000000c8, then the confirmation's.
    EXPECT_EQ(bar.displayedColor(), (Color{12, 12, 12}));
    // Closing the confirmation removes its layer alone, so the bar returns to the shop's 55.
    tap("offerPanel>btnGiftOut.png");
    step();
    EXPECT_EQ(bar.displayedColor(), (Color{55, 55, 55}));
}

TEST_F(PreRun, EveryBonusThatASelectionCanReachStandsOnOneLineOfItsLabel)
{
    // One empty entry and 5 × 8 names from "0_0" to "4_7" make 41. With 6 roles, 7 ride values and
    // the companion on or off, that gives 3444 selections.
    std::vector<std::string> pets = {""};
    for (int type = 0; type < 5; ++type) {
        for (int index = 0; index < 8; ++index)
            pets.push_back(formatText("%d_%d", type, index));
    }
    Node& holder = *make<Node>();
    // The same two labels serve the whole run, so show() must replace text and fit completely each
    // time; anything left from a longer text would spoil the next check.
    Label& scoreLabel = *addBonusLabel(holder, {});
    Label& coinLabel = *addBonusLabel(holder, {});
    for (int role = 0; role < 6; ++role) {
        for (int ride = -1; ride < 6; ++ride) {
            for (const std::string& pet : pets) {
                for (const bool companion : {false, true}) {
                    store().setInt(StoreKey::RoleIndex, role);
                    store().setInt(StoreKey::RideIndex, ride);
                    store().setString(StoreKey::SelectedPet, pet);
                    // The companion is stored as its role plus one, which keeps role 0 apart from
                    // the 0 that stands for no companion.
                    store().setInt(StoreKey::SelectedCompanion, companion ? role + 1 : 0);
                    SelectionBonus::current().show(scoreLabel, coinLabel);
                    for (const Label* label : {&scoreLabel, &coinLabel}) {
                        // Names the selection and the text in a failure, which the bare numbers
                        // below would not reveal.
                        SCOPED_TRACE(formatText("role %d, ride %d, pet \"%s\", companion %d: %s", role, ride,
                                                pet.c_str(), companion, label->text().c_str()));
                        // The text may shrink to fit the width of 71, but not below size 16 and
                        // not by breaking into a second line.
                        EXPECT_EQ(label->lineCount(), 1);
                        EXPECT_LE(label->size().width, 71);
                        EXPECT_GE(label->shownFontSize(), 16);
                    }
                }
            }
        }
    }
}

} // namespace
