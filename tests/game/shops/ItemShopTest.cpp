/*
 * Buys and chooses roles, rides and flying pets in their shops and compares the outcome with the
 * balance, the store, the statistics and what the shop shows. The three shops share one purchase
 * routine, which takes the shop as a template argument and the expected prices and events as a
 * table. Further tests cover what a confirmation checks, how choices are made and taken back,
 * whether the descriptions agree with the rate tables, and which previews can be created.
 */
#include "BaseControl/SkillEffectRush.h"
#include "Config/RateTables.h"
#include "Config/RideConfig.h"
#include "Scene/Shop/chooseModel.h"
#include "Scene/Shop/choosePet.h"
#include "Scene/Shop/chooseRide.h"
#include "Scene/Shop/chooseRole.h"
#include "tests/game/shops/ShopTest.h"
#include "utils/SpriteWithHue.h"

#include <cmath>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

// The index names both the cell in the shop and the value stored once the item is chosen. The
// events are the statistics that one purchase must report, in order.
struct Offer {
    int index;
    Money price;
    std::vector<int> events;
};

class ItemShopTest : public ShopTest {
protected:
    /// Scrolls the item into view.
    std::string cell(int index)
    {
        auto& shelf = *find<ScrollView>("ScrollView_1");
        // The shelf does not show all its items at once: indices 0 to 2 are reached from its
        // start, the rest from its end.
        index < 3 ? shelf.jumpToStart() : shelf.jumpToEnd();
        return formatText("ScrollView_1>@%d", index);
    }
    void tapCell(int index) { tap(cell(index) + ">Button_2"); }
    void tapPrice(int index, Money price)
    {
        tap(cell(index) + (price.isDiamonds ? ">button_zuanshi" : ">button_gold"));
    }

    // Tries each offer twice, first with one unit too little and then with the exact price. For a
    // role at 30000 gold, 29999 leads to the top-up dialog and costs nothing, while 30000 buys it
    // and leaves 0. A purchase also chooses the item, which is why the stored choice is checked.
    template <class Shop>
    void expectSoldAtExactPrices(std::string_view choiceKey, const std::vector<Offer>& offers)
    {
        for (const auto& [index, price, events] : offers) {
            SCOPED_TRACE(index);
            open<Shop>();
            setBalance({price.isDiamonds, price.amount - 1});
            tapPrice(index, price);
            // Our own heading and hint around the offer's text, which alone would not say why OK leads elsewhere.
            EXPECT_EQ(textOf("@33333>reason"), price.isDiamonds ? "Not enough diamonds" : "Not enough gold");
            EXPECT_THAT(textOf("@33333>nextStep"), HasSubstr(price.isDiamonds ? "diamond packs" : "gold exchange"));
            tap("@33333>busure.png");
            EXPECT_TRUE(hasTopUpDialog(*runningScene(), price.isDiamonds));
            // Adding both currencies also catches a refusal that takes something from the other
            // one.
            EXPECT_EQ(data().getGold() + data().getdiamond(), price.amount - 1);

            open<Shop>();
            setBalance(price);
            EXPECT_EQ(textOf(cell(index) + ">Text_1"), std::to_string(price.amount));
            tapPrice(index, price);
            EXPECT_THAT(textOf("buySureBg.png"),
                        HasSubstr(formatText("%d %s?", price.amount, price.isDiamonds ? "diamonds" : "gold")));
            tap("busure.png");
            EXPECT_TRUE(isBroke());
            EXPECT_EQ(store().getInt(choiceKey, -1), index);
            EXPECT_EQ(statistics(), events);
            // The owned mark takes the place of the price once the item is bought.
            EXPECT_TRUE(find(cell(index) + ">Sprite_own"));
            EXPECT_FALSE(find(cell(index) + ">Text_1"));
        }
    }
};

TEST_F(ItemShopTest, RolesCostExactlyTheirPriceAndOutliveARestart)
{
    // The last two roles have the same price and share event 14, so only the second event tells
    // them apart.
    expectSoldAtExactPrices<chooseRole>("roleIndex", {{1, gold(30000), {12}},
                                                      {2, diamonds(88), {13}},
                                                      {3, diamonds(198), {14}},
                                                      {4, diamonds(238), {14, 76}},
                                                      {5, diamonds(238), {14, 77}}});
    EXPECT_EQ(RideConfig::getRoleId(), 5);
    // After the restart the list can only come from the store. It begins with 0, a role that was
    // never bought here, since the first one is owned from the start.
    restart();
    EXPECT_EQ(store().getString("roleIdList"), "0,1,2,3,4,5,");
    open<chooseRole>();
    EXPECT_TRUE(find(cell(5) + ">Sprite_2"));
}

TEST_F(ItemShopTest, RidesCostExactlyTheirPrice)
{
    // Unlike the roles, the first ride has a price too, so no ride is owned at the start.
    expectSoldAtExactPrices<chooseRide>("rideIndex", {{0, gold(25000), {15}},
                                                      {1, gold(30000), {}},
                                                      {2, diamonds(120), {16}},
                                                      {3, diamonds(200), {17, 78}},
                                                      {4, diamonds(300), {79}},
                                                      {5, diamonds(380), {80}}});
    EXPECT_EQ(store().getString("rideIdList"), "0,1,2,3,4,5,");
}

TEST_F(ItemShopTest, FlyingPetsCostExactlyTheirPrice)
{
    expectSoldAtExactPrices<choosePet>("petIndex",
                                       {{0, gold(25000), {18}}, {1, diamonds(68), {19}}, {2, diamonds(115), {20}}});
}

TEST_F(ItemShopTest, AConfirmationChecksBalanceAndOwnershipAgain)
{
    setBalance(diamonds(88));
    open<chooseRole>();
    tapPrice(2, diamonds(88));
    // The balance drops while the confirmation is already open, so the check made when the price
    // was tapped no longer holds and OK has to check again.
    setBalance(diamonds(87));
    tap("busure.png");
    EXPECT_FALSE(data().IsExistRoleId(2));
    EXPECT_EQ(data().getdiamond(), 87);
    tap("@33333>btnGiftOut.png");

    setBalance(diamonds(200));
    tapPrice(2, diamonds(88));
    // The button is pressed twice through the same reference. The first press takes 88 of 200 and
    // leaves 112; a second charge would leave 24.
    Widget& ok = *find<Widget>("busure.png");
    ok.activate();
    ok.activate();
    EXPECT_EQ(data().getdiamond(), 112);
}

TEST_F(ItemShopTest, CancellingCostsNothingAndTheShortfallWindowHoldsTheShopStill)
{
    setBalance(diamonds(88));
    open<chooseRole>();
    tapPrice(2, diamonds(88));
    tap("buySureBg.png>btnGiftOut.png");
    EXPECT_EQ(data().getdiamond(), 88);

    // There are only diamonds in hand, so the gold price opens the shortfall window.
    tapPrice(1, gold(30000));
    // A button that reacts would make a sound, so silence after the three taps shows that the
    // window keeps them from the shop beneath.
    soundsPlayed().clear();
    tapCell(0);
    tapPrice(2, diamonds(88));
    tap("BG>btnGiftOut.png");
    EXPECT_THAT(soundsPlayed(), IsEmpty());

    tap("@33333>btnGiftOut.png");
    // The same close button that did nothing under the window works again once the window is gone.
    tap("BG>btnGiftOut.png");
    EXPECT_FALSE(find("chooseRole"));
}

TEST_F(ItemShopTest, OnlyOwnedRolesAreChosenAndOneAlwaysIs)
{
    open<chooseRole>();
    // Tapping the role that is already chosen must not take the choice back, as it does with
    // rides, and tapping role 1, which is not owned, must not move it.
    tapCell(0);
    tapCell(1);
    EXPECT_EQ(store().getInt("roleIndex", -1), 0);
    EXPECT_TRUE(find(cell(0) + ">Sprite_2"));
    EXPECT_EQ(findVisible("Sprite_4").size(), 1u);
}

TEST_F(ItemShopTest, EachRideSetsItsMountAndASecondTapDismounts)
{
    // For each ride, whether it counts as a mount and under which mount id. Rides 0 and 1 do not
    // count; 2 to 5 alternate between ids 0 and 1.
    constexpr std::pair<bool, int> kMounts[] = {{false, 0}, {false, 0}, {true, 0}, {true, 1}, {true, 0}, {true, 1}};
    for (int ride = 0; ride < 6; ++ride)
        data().addRideId(ride);
    open<chooseRide>();
    // The order mixes the two sorts, so the mount flag has to go back to false after ride 3 and to
    // true again for ride 5.
    for (const int ride : {3, 0, 5, 1, 2, 4}) {
        tapCell(ride);
        EXPECT_TRUE(RideConfig::gethasRide());
        EXPECT_EQ(std::pair(RideConfig::getIsRide(), RideConfig::getRideId()), kMounts[ride]) << ride;
        EXPECT_EQ(store().getBool("IsRide"), kMounts[ride].first) << ride;
    }
    tapCell(4);
    EXPECT_EQ(store().getInt("rideIndex"), -1);
    EXPECT_FALSE(RideConfig::gethasRide());
    // The mount flag keeps the value of the last ride, so it does not tell whether the player
    // rides at all; gethasRide() and the index of -1 do.
    EXPECT_TRUE(store().getBool("IsRide"));
    EXPECT_FALSE(find("Sprite_2"));
    // Choosing reports only rides 3, 5 and 4, in the order tapped. Dismounting adds nothing.
    EXPECT_THAT(statistics(), ElementsAre(78, 80, 79));
}

TEST_F(ItemShopTest, AnIntroductionGoesAfterThreeSecondsOrASecondTap)
{
    open<chooseRole>();
    tap(cell(1) + ">Button_shuxing");
    // The two waits surround the three seconds: the text is still there at 2.8 s and gone at 3.1
    // s.
    wait(2.8f);
    EXPECT_THAT(textOf("introduce.png"), HasSubstr("Health +8%"));
    wait(0.3f);
    EXPECT_FALSE(find("introduce.png"));

    for (const int role : {1, 2, 1})
        tap(cell(role) + ">Button_shuxing");
    EXPECT_FALSE(find("introduce.png"));
}

TEST_F(ItemShopTest, DescriptionsStateTheRatesThatTheGameUses)
{
    // Rates are fractions, stated as whole per cent: 0.08 has to read "+8%". For a rate of zero
    // the words must be missing altogether, so that no text promises "+0%".
    const auto expectStated = [](const std::string& text, const char* words, float rate) {
        if (rate > 0)
            EXPECT_THAT(text, HasSubstr(words + std::to_string(std::lround(rate * 100)) + "%"));
        else
            EXPECT_THAT(text, Not(HasSubstr(words)));
    };
    const Dictionary introductions = Dictionary::load("equ/role_explain.xml");
    for (int id = 1; id <= 6; ++id) {
        const auto& role = RoleConfData::getInstance()->GetRoleConfRate(id);
        // The rate tables count roles from 1, the introductions and the dash distance from 0.
        const std::string& introduction = introductions.text(std::to_string(id - 1));
        expectStated(messageText(formatText("role_%d", id)), "Score +", role.fScoreRate);
        expectStated(introduction, "Score +", role.fScoreRate);
        expectStated(introduction, "Health +", role.fHpRate);
        expectStated(introduction, "Damage taken -", role.fHurtRate);
        expectStated(introduction, "Safe after a hit +", role.fImmunityRate);
        const int dash = SkillEffectRush::skillDistance(id - 1);
        EXPECT_EQ(introduction.find(formatText("Skill: %d m dash", dash)) != std::string::npos, dash > 0) << id;
        EXPECT_EQ(introduction.find("Skill:") != std::string::npos, dash > 0) << id;

        const auto& ride = RideConfData::getInstance()->GetRideConfData(id);
        const std::string summary = messageText(formatText("ride_%d", id));
        expectStated(summary, "Health +", ride.fHpRate);
        // A summary is checked for one of the two: a ride that shortens the skill wait must state
        // that, and any other ride its lower damage, if it has it.
        if (ride.fCdSec > 0)
            EXPECT_THAT(summary, HasSubstr(formatText("Skill wait -%.0fs", ride.fCdSec)));
        else
            expectStated(summary, "Damage taken -", ride.fHurtRate);
    }
}

TEST_F(ItemShopTest, PreviewsExistForEveryIndexInRangeAndNoOther)
{
    for (const char* mask : {"car/car_1_1.png", "car/car_2_1.png", "car/car_3.png"})
        textures().load(mask);
    const std::pair<Sprite* (*)(int), int> factories[] = {{chooseModel::createRide, 6},
                                                          {chooseModel::createPet, 4},
                                                          {chooseModel::createRole, 4},
                                                          {chooseModel::createTask, 7}};
    for (const auto& [create, count] : factories) {
        // Runs one step past the range at both ends: with four pets, -1 and 4 must give nothing.
        // Either no sprite or a sprite without a picture counts as nothing.
        for (int index = -1; index <= count; ++index) {
            const Sprite* preview = create(index);
            EXPECT_EQ(preview && preview->hasPicture(), index >= 0 && index < count) << index << " of " << count;
        }
    }
    // Only rides 1, 4 and 5 are recoloured by a hue; the others must keep a hue of 0.
    for (int ride = 0; ride < 6; ++ride)
        EXPECT_EQ(static_cast<SpriteWithHue*>(chooseModel::createRide(ride))->getHue() != 0, ride == 1 || ride >= 4);
}

} // namespace
