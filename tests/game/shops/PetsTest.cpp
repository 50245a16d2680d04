/*
 * Covers the two pet screens: PetSelect, where eggs are bought and hatched and a pet is chosen,
 * and PetRoleOnly, which sells pets that belong to one role each. The tests tap through a screen
 * and then read the store, where a hatched pet is an entry of type, index and count, such as
 * "1_6_2". An egg is paid for when its pet is revealed and not when it is bought, so many tests
 * act in the time between or press buttons out of turn. Helpers at the top measure whether cards
 * are whole and details centred.
 */
#include "Config/RateTables.h"
#include "Config/RideConfig.h"
#include "Scene/Pets/PetRoleOnly.h"
#include "Scene/Pets/PetSelect.h"
#include "tests/game/shops/ShopTest.h"

#include <cmath>

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

/// At either end, the list shows so many cards, each of them whole.
void expectWholeCardsAtEitherEnd(ScrollView& list, int shown, std::string_view card)
{
    // Both ends are needed: a card width that does not divide the view evenly can look right at
    // the start and still cut a card at the end.
    for (const bool atEnd : {false, true}) {
        SCOPED_TRACE(atEnd ? "at the end" : "at the start");
        atEnd ? list.jumpToEnd() : list.jumpToStart();
        const Rect view = list.worldBox();
        int seen = 0;
        for (Node* cell : list.children()) {
            const Rect box = cell->children().front()->child(card).worldBox();
            // Cards outside the view are left out, and so are those that merely touch its edge, as
            // they show nothing. The rest must lie wholly inside.
            if (!box.intersects(view) || box.right() == view.x || box.x == view.right())
                continue;
            EXPECT_TRUE(box.x >= view.x && box.right() <= view.right()) << cell->name();
            ++seen;
        }
        EXPECT_EQ(seen, shown);
    }
}

/// The rows of type stars on show in a card or a panel.
std::vector<std::string> shownStarRows(Node& card)
{
    std::vector<std::string> rows;
    // Each of the five types has its own row of stars, star0 to star4, and only the row that
    // matches the pet should be visible.
    for (int row = 0; row < 5; ++row) {
        if (Node* stars = card.childByName(formatText("star%d", row)); stars && stars->isVisible())
            rows.push_back(stars->name());
    }
    return rows;
}

/// The name, the stars on show and the lines that have words stand one under another, the column in the middle of
/// the box beside the pet.
void expectDetailsCentredInTheirBox(Node& panel)
{
    // The column holds boxes from top to bottom. The name comes first and is measured by the
    // picture inside its node.
    std::vector<Rect> column{panel.child("petName").children().at(0)->worldBox()};
    for (const std::string& row : shownStarRows(panel)) {
        const auto& stars = panel.child(row).children();
        const Rect first = stars.front()->worldBox();
        // A row has no box of its own that could be trusted to fit, so one is made from the left
        // edge of its first star to the right edge of its last.
        column.push_back({first.origin(), Size{stars.back()->worldBox().right() - first.x, first.height}});
    }
    for (int line = 1; line <= 6; ++line) {
        // Empty lines take no part, or they would shift the middle that is measured below.
        if (auto& text = panel.child<Label>(formatText("txt%d", line)); !text.text().empty())
            column.push_back(text.worldBox());
    }
    // World y grows upwards, so each part's top must not be higher than the bottom of the part
    // before it.
    for (std::size_t below = 1; below < column.size(); ++below)
        EXPECT_LE(column[below].top(), column[below - 1].y) << below;
    const Rect box = panel.child("sheet/perkBox").worldBox();
    // The middle lies halfway between the top of the name and the bottom of the last part, with
    // one unit allowed for rounding.
    EXPECT_NEAR((column.front().top() + column.back().y) / 2, box.center().y, 1);
    EXPECT_NEAR(column.front().center().x, box.center().x, 1);
}

class PetsTest : public ShopTest {
protected:
    static std::string stored() { return store().getString("allOwnPetKey"); }
    /// Clicks a button that may be hidden or covered.
    static void force(PetSelect& screen, std::string_view path)
    {
        // Calls the button's action directly, without a touch that a hidden or covered button
        // would never receive. What stops a wrong press is then the screen's own state.
        screen.children()[0]->child<Widget>(path).activate();
    }

    std::vector<std::string> listedPets()
    {
        auto cells = find("scrollCon")->children();
        // Sorted by x, so the keys come in the order the player sees, whatever the order of the
        // children.
        std::ranges::sort(cells, {}, [](const auto& cell) { return cell->x(); });
        std::vector<std::string> keys;
        for (const auto& cell : cells)
            keys.push_back(cell->name());
        return keys;
    }
};

TEST_F(PetsTest, AnEggCostsExactlyItsPriceWhenThePetIsShown)
{
    const std::tuple<const char*, Money, int> eggs[] = {{"eggCon2>buyBtn", gold(6000), 75},
                                                        {"eggCon1>buyBtn", diamonds(48), 74}};
    for (const auto& [button, price, event] : eggs) {
        SCOPED_TRACE(button);
        // The first egg leaves a pet in the store, and the second has to start with an empty list
        // for the single-pet checks to hold.
        store().setString("allOwnPetKey", "");
        setBalance({price.isDiamonds, price.amount - 1});
        PetSelect& screen = open<PetSelect>();
        tap(button);
        EXPECT_TRUE(hasTopUpDialog(screen, price.isDiamonds));
        EXPECT_FALSE(find("tips"));

        setBalance(price);
        open<PetSelect>();
        tap(button);
        // The tap has started the hatching, but the price is still in hand. It is gone once the
        // choose button has appeared.
        EXPECT_TRUE(price.isCovered());
        until("selecteBtn");
        const std::string shown{find("tips>petImg")->children().at(0)->pictureName()};
        EXPECT_TRUE(isBroke());
        EXPECT_THAT(statistics(), ElementsAre(event));
        tap("selecteBtn");

        ASSERT_EQ(listedPets().size(), 1u);
        // The picture on show and the pet that is stored must be the same one: "petAll/0_2.png"
        // goes with the card "0_2" and the entry "0_2_1".
        EXPECT_EQ(shown, "petAll/" + listedPets()[0] + ".png");
        EXPECT_EQ(stored(), listedPets()[0] + "_1");
        EXPECT_FALSE(find("emptyHint"));
    }
}

TEST_F(PetsTest, AHatchedPetShowsItsCardsStarsWithItsNameAndLinesInTheMiddleOfThePanel)
{
    // Enough for four eggs of each kind: 192 diamonds and 24000 gold. The gold goes straight into
    // the store so that the diamonds set before it stay.
    setBalance(diamonds(48 * 4));
    store().setInt("gold", 6000 * 4);
    PetSelect& screen = open<PetSelect>();
    Node& panel = screen.children()[0]->child("tips");
    for (const char* egg : {"eggCon1>buyBtn", "eggCon2>buyBtn"}) {
        for (int hatch = 0; hatch < 4; ++hatch) {
            tap(egg);
            // No stars may show while the egg hatches, for they would give away the type before
            // the reveal, and those of the hatch before must be gone.
            EXPECT_THAT(shownStarRows(panel), testing::IsEmpty());
            until("selecteBtn");
            const std::string shown{find("tips>petImg")->children().at(0)->pictureName()};
            SCOPED_TRACE(shown);
            // The type is the digit after the slash and the key the three characters from there:
            // "petAll/3_1.png" gives type 3 and key "3_1".
            const int type = shown.at(shown.find('/') + 1) - '0';
            EXPECT_THAT(shownStarRows(panel), ElementsAre(formatText("star%d", type)));
            expectDetailsCentredInTheirBox(panel);
            tap("selecteBtn");
            const std::string key = shown.substr(shown.find('/') + 1, 3);
            EXPECT_THAT(shownStarRows(*find("scrollCon>" + key)->children().at(0)),
                        ElementsAre(formatText("star%d", type)));
        }
    }
}

TEST_F(PetsTest, OnlyARevealedPaidPetIsKeptAndOnlyOnce)
{
    // Gold for three eggs and diamonds for one, so a press that wrongly buys another egg could be
    // paid for and would show in the balance.
    store().setInt("gold", 18000);
    store().setInt("diamond", 48);
    PetSelect& screen = open<PetSelect>();
    const auto pressEverything = [&] {
        for (const char* path :
             {"contain/eggCon1/buyBtn", "contain/eggCon2/buyBtn", "tips/selecteBtn", "tips/cancelBtn"})
            force(screen, path);
    };
    tap("eggCon2>buyBtn");
    // While the egg hatches, none of the buttons may buy another, keep the pet or give it up.
    pressEverything();
    EXPECT_EQ(stored(), "");

    until("selecteBtn");
    // Now the egg buttons must still do nothing, the choice keeps the pet, and the cancel and
    // second choice that follow find nothing left to act on.
    pressEverything();
    force(screen, "tips/selecteBtn");
    wait(3);
    ASSERT_EQ(ownedPets().size(), 1u);
    EXPECT_EQ(ownedPets()[0].count, 1);
    // One egg for 6000 out of 18000, however often the buttons were pressed.
    EXPECT_EQ(data().getGold(), 12000);
    EXPECT_EQ(data().getdiamond(), 48);

    const std::string before = stored();
    tap("eggCon2>buyBtn");
    // Cancelling after the tap gives up the pet but not the price: gold falls from 12000 to 6000
    // and the list stays as it was. The forced choice must not bring the pet back.
    tap("cancelBtn");
    force(screen, "tips/selecteBtn");
    EXPECT_EQ(stored(), before);
    EXPECT_EQ(data().getGold(), 6000);
}

TEST_F(PetsTest, QuittingBeforeChoosingKeepsThePaidPet)
{
    setBalance(gold(6000));
    open<PetSelect>();
    tap("eggCon2>buyBtn");
    until("selecteBtn");
    // The restart comes after the reveal has taken the price but before any choice. Unlike a
    // cancel, it must leave the pet with the player.
    restart();
    EXPECT_TRUE(isBroke());
    EXPECT_EQ(ownedPets().size(), 1u);
}

TEST_F(PetsTest, ARevealThatCannotTakeThePriceGivesNoPet)
{
    setBalance(gold(6000));
    PetSelect& screen = open<PetSelect>();
    tap("eggCon2>buyBtn");
    // The tap was made with enough gold, but the price is due only at the reveal, which now finds
    // one piece too little.
    setBalance(gold(5999));
    untilGone("tips");
    // The panel is gone, but its button can still be activated and must not hand out the unpaid
    // pet.
    force(screen, "tips/selecteBtn");
    EXPECT_TRUE(hasTopUpDialog(screen, false));
    EXPECT_EQ(stored(), "");
    EXPECT_EQ(data().getGold(), 5999);
}

TEST_F(PetsTest, EggsDrawEveryPetOfTheirTypesAtTheirOdds)
{
    constexpr int kDraws = 6000;
    // The chance of each type from 0 to 4, for one egg after the other. Between them the eggs
    // cover all five types.
    const std::pair<const Egg*, std::array<double, 5>> cases[] = {{&kDiamondEgg, {0.5, 0, 0, 0.25, 0.25}},
                                                                  {&kGoldEgg, {0, 1 / 3.0, 1 / 3.0, 1 / 3.0, 0}}};
    std::set<std::string> seen;
    for (const auto& [egg, odds] : cases) {
        std::array<double, 5> shares{};
        for (int draw = 0; draw < kDraws; ++draw) {
            const OwnedPet pet = egg->draw();
            shares.at(pet.type) += 1.0 / kDraws;
            seen.insert(petKey(pet.type, pet.index));
        }
        // The tolerance is a tenth of the chance: 0.25 may vary by 0.025, about four and a half
        // standard deviations at 6000 draws. Where the chance is 0 the tolerance is 0 as well, so
        // a single such draw fails.
        for (int type = 0; type < 5; ++type)
            EXPECT_NEAR(shares[type], odds[type], odds[type] / 10) << type;
    }
    // Pets are collected over both eggs, so one that neither egg ever gives makes the total too
    // small.
    EXPECT_EQ(std::ssize(seen), getPetTotalNum());
}

TEST_F(PetsTest, AKeptPetIsAppendedOrCounted)
{
    // A known pet has its count raised in place and a new one goes to the end. Unreadable entries
    // are kept, and "1_6" without a count is no match. "12_3_1" must not pass for pet 2_3, though
    // its text contains "2_3_1".
    const struct {
        const char* before;
        int type, index;
        const char* after;
    } cases[] = {
        {"", 3, 2, "3_2_1"},        {"1_6_1", 0, 2, "1_6_1,0_2_1"},   {"1_6_1,0_2_1", 1, 6, "1_6_2,0_2_1"},
        {",1_6_1", 1, 6, "1_6_2"},  {",1_6_1", 3, 0, ",1_6_1,3_0_1"}, {"junk,9_9_1,1_6_9", 1, 6, "junk,9_9_1,1_6_10"},
        {"1_6", 1, 6, "1_6,1_6_1"}, {"12_3_1", 2, 3, "12_3_1,2_3_1"},
    };
    for (const auto& [before, type, index, after] : cases) {
        store().setString("allOwnPetKey", before);
        addOwnedPet(type, index);
        EXPECT_EQ(stored(), after) << before;
    }
}

TEST_F(PetsTest, TheListShowsTheRarestFirstAndSkipsBadEntries)
{
    // The list leaves out junk, empty entries, types or indices out of range and "2_1", which has
    // no count. 1_6 stands here twice: it gets one card with the first count, 12. Showing the list
    // must not rewrite the store.
    const std::string list = ",1_6_12,junk,3_0_1,5_0_1,1_8_1,-1_0_1,2_x_1,2_1,,0_2_1,1_6_1,4_1_1,2_0_1";
    store().setString("allOwnPetKey", list);
    open<PetSelect>();
    // The order goes by type, with 0 before 4, then down to 1; it follows neither the store nor
    // the plain numbers.
    EXPECT_THAT(listedPets(), ElementsAre("0_2", "4_1", "3_0", "2_0", "1_6"));
    EXPECT_EQ(stored(), list);
    // A pet owned once shows no number.
    EXPECT_FALSE(find("0_2>plusNum"));
    find<ScrollView>("scrollCon")->jumpToEnd();
    EXPECT_EQ(textOf("1_6>plusNum"), "12");
}

TEST_F(PetsTest, TheListShowsItsPetsWholeAtEitherEnd)
{
    // Five pets are more than the three cards that fit, so the two ends of the list differ.
    store().setString("allOwnPetKey", "0_0_1,0_1_1,0_2_1,3_0_1,4_0_1");
    open<PetSelect>();
    expectWholeCardsAtEitherEnd(*find<ScrollView>("scrollCon"), 3, "normalImg");
}

TEST_F(PetsTest, ATapChoosesAPetAndASecondTakesItBack)
{
    store().setString("allOwnPetKey", "1_6_1,0_2_1");
    store().setString("selectPetKey", "1_6");
    open<PetSelect>();
    EXPECT_TRUE(find("1_6>checkedImg"));

    tap("0_2>normalImg");
    EXPECT_EQ(store().getString("selectPetKey"), "0_2");
    EXPECT_EQ(RideConfig::getPetId(), "0_2");
    EXPECT_FALSE(find("1_6>checkedImg"));

    // The second tap lands on the picture that marks the chosen card. It has to clear both the
    // stored key and the copy that RideConfig holds.
    tap("0_2>selectImg");
    EXPECT_EQ(store().getString("selectPetKey"), "");
    EXPECT_EQ(RideConfig::getPetId(), "");
    EXPECT_FALSE(find("checkedImg"));
}

TEST_F(PetsTest, TheCatalogueOffersOnlyOwnedPetsAndAPickNeverTakesAChoiceBack)
{
    store().setString("allOwnPetKey", "4_1_1");
    open<PetSelect>();
    tap("petTJ");
    // 4_1 stands at the right of one row and 4_2 begins the next, 270 lower.
    EXPECT_EQ(find("ScrollView_3>4_1")->position(), Vec2(920, 1080));
    EXPECT_EQ(find("ScrollView_3>4_2")->position(), Vec2(0, 810));

    // A pet that is not owned is grey in the catalogue but in full colour in its panel, which then
    // offers no way to choose it.
    EXPECT_TRUE(find("0_0>petAll/0_0_grey.png"));
    tap("0_0>ImgBg");
    EXPECT_TRUE(find("tips>petAll/0_0.png"));
    expectDetailsCentredInTheirBox(*find("tips"));
    EXPECT_FALSE(find("selecteBtn"));
    tap("sureBtn");

    // The second round picks the pet that is already chosen. In the list that would take the
    // choice back; here it must stay.
    for (int pick = 0; pick < 2; ++pick) {
        tap("4_1>ImgBg");
        tap("selecteBtn");
        EXPECT_EQ(store().getString("selectPetKey"), "4_1");
    }
    tap("con>closeBtn");
    EXPECT_TRUE(find("4_1>checkedImg"));
}

TEST_F(PetsTest, DescriptionsStateTheRatesThatTheGameUses)
{
    for (int type = 0; type < getPetTypeNum(); ++type) {
        for (const PetInfo& pet : getPetType(type).vecPet) {
            // getPetConfId() takes no pet and goes by the current choice, so each pet has to be
            // made the chosen one before its rates are looked up.
            store().setString("selectPetKey", petKey(type, pet.nId));
            const auto& rates = PetConfData::getInstance()->GetPetConfRate(getPetConfId());
            const std::pair<const char*, float> perks[] = {{"Score +%ld%%", rates.fScoreRate * 100},
                                                           {"Monster score +%ld%%", rates.fKillRate * 100},
                                                           {"Bonus stage +%ld%%", rates.fAwardRate * 100},
                                                           {"Magnet time +%ld%%", rates.fMagnetRate * 100},
                                                           {"Skill wait -%lds", rates.fCdSec}};
            std::vector<std::string> lines;
            for (const auto& [words, value] : perks) {
                // Only perks above zero are stated, in the order of this table and joined by
                // commas. The text must match as a whole, so an extra perk fails as much as a
                // missing one. A pet without perks reads "Good company".
                if (value > 0)
                    lines.push_back(formatText(words, std::lround(value)));
            }
            EXPECT_EQ(pet.szDesc, lines.empty() ? "Good company" : joinText(lines, ',')) << petKey(type, pet.nId);
        }
    }
}

using ExclusivePetsTest = ShopTest;

TEST_F(ExclusivePetsTest, TheBuddyLineStatesTheRatesThatTheGameUses)
{
    open<PetRoleOnly>();
    const auto& rates = SmallRoleData::getInstance()->GetSmallRoleData(true);
    EXPECT_THAT(textOf("buddyPerks"), AllOf(HasSubstr(formatText("score +%ld%%", std::lround(rates.fScoreRate * 100))),
                                            HasSubstr(formatText("gold +%ld%%", std::lround(rates.fCoinRate * 100))),
                                            HasSubstr(formatText("health +%ld%%", std::lround(rates.fHpRate * 100)))));
}

TEST_F(ExclusivePetsTest, TheListShowsItsBuddiesWholeAtEitherEnd)
{
    open<PetRoleOnly>();
    expectWholeCardsAtEitherEnd(*find<ScrollView>("petContain1"), 4, "unitCon/bg");
}

TEST_F(ExclusivePetsTest, OneCosts255DiamondsAndSetsOnlyItsOwnFlag)
{
    setBalance(diamonds(254));
    open<PetRoleOnly>();
    EXPECT_EQ(store().getString("petRoleLock"), "0,0,0,0,0,0");
    // With 254 diamonds, one too few, the purchase ends in the shortfall window and never reaches
    // the confirmation.
    tap("petContain1>@3>buyBtn");
    tap("TipWnd>busure.png");
    EXPECT_FALSE(find("tips"));

    setBalance(diamonds(510));
    for (const char* button : {"petContain1>@3>buyBtn", "petContain1>@1>buyBtn"}) {
        tap(button);
        // The confirmation is pressed twice for each pet. 510 diamonds pay for exactly two, so a
        // double charge on the first would leave nothing for the second.
        Widget& confirm = *find<Widget>("tips>sureBtn");
        confirm.activate();
        confirm.activate();
        EXPECT_FALSE(find(button));
    }
    EXPECT_TRUE(isBroke());
    // Buttons count from 1 and flags from the left: buying 3 and 1 sets the third and the first.
    // Buying does not choose, so the selection stays 0.
    EXPECT_EQ(store().getString("petRoleLock"), "1,0,1,0,0,0");
    EXPECT_EQ(store().getInt("petRoleSelect"), 0);
    EXPECT_THAT(statistics(), ElementsAre(56, 56));
}

TEST_F(ExclusivePetsTest, AConfirmationChecksTheBalanceAgain)
{
    setBalance(diamonds(255));
    open<PetRoleOnly>();
    tap("petContain1>@1>buyBtn");
    // The balance falls after the confirmation has opened, so confirming must check it again and
    // leave both diamonds and flags alone.
    setBalance(diamonds(254));
    tap("tips>sureBtn");
    EXPECT_TRUE(hasTopUpDialog(*runningScene(), true));
    EXPECT_EQ(data().getdiamond(), 254);
    EXPECT_EQ(store().getString("petRoleLock"), "0,0,0,0,0,0");
}

TEST_F(ExclusivePetsTest, OnlyTheCurrentRolesOwnPetCanBeChosen)
{
    // Only three of the six flags are stored; the missing ones count as not owned, so card 4 still
    // has its buy button.
    store().setString("petRoleLock", "1,0,1");
    store().setInt("petRoleSelect", 1);
    // Roles count from 0 and cards from 1, so role 2 goes with card 3.
    store().setInt("roleIndex", 2);
    open<PetRoleOnly>();
    EXPECT_TRUE(find("petContain1>@1>selected"));
    EXPECT_TRUE(find("petContain1>@4>buyBtn"));

    // Card 2 is not owned and gives no answer. Card 1 is owned but belongs to another role, so it
    // brings up a hint with the name of pet 3.
    tap("petContain1>@2>bg");
    EXPECT_FALSE(find("tipsPetSelect"));
    tap("petContain1>@1>bg");
    EXPECT_TRUE(find("tipsPetSelect>petOnly/petOnly_name3.png"));
    tap("sureBtn");
    const Vec2 card = find("petContain1>@3>bg")->worldBox().center();
    // A drag that begins on the card scrolls the list and must not count as a tap, so the choice
    // stays at 1.
    drag(card, card - Vec2{60, 0});
    EXPECT_EQ(store().getInt("petRoleSelect"), 1);

    tap("petContain1>@3>bg");
    EXPECT_EQ(store().getInt("petRoleSelect"), 3);
    EXPECT_EQ(findVisible("selected").size(), 1u);
    // A second tap on the chosen pet takes the choice back, and 0 stands for no pet.
    tap("petContain1>@3>bg");
    EXPECT_EQ(store().getInt("petRoleSelect"), 0);
}

} // namespace
