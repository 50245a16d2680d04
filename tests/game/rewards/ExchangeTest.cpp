/*
 * Buys from the gold, life and diamond dialogs and the speed pack, and compares the whole wallet
 * and the reported statistics with what was promised. A test sets the wallet, presses an offer's
 * button and reads both back. Offers are addressed by their position on the shelf, which has to
 * match the order of the tables here.
 */
#include "Scene/Rewards/ExchangeDialogs.h"
#include "Scene/Rewards/GiftOffers.h"
#include "tests/game/rewards/RewardsFixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// goods is the entire wallet after the purchase, so diamonds left over would fail the comparison
// too. events are the statistics in the order they are reported.
struct Offer {
    int price;
    Wallet goods;
    std::vector<int> events;
};

class ExchangeTest : public RewardsTest {
protected:
    Node& cell(int offer) { return *until("ScrollView_1").children().at(offer); }
    // Activates the button directly instead of tapping the screen, so offers beyond the visible
    // part of the shelf can be bought as well.
    void buy(int offer) { cell(offer).child<Widget>("button_1").activate(); }

    // Tries each offer from both sides of its price. One diamond short must change nothing, report
    // nothing and show a tip. With the exact price the first press empties the purse, so the
    // second can't buy again, and goods and events appear just once.
    template <class Dialog>
    void checkOffers(const std::vector<Offer>& offers)
    {
        for (int i = 0; i < std::ssize(offers); ++i) {
            SCOPED_TRACE(i);
            const Offer& offer = offers[i];
            open<Dialog>();
            EXPECT_EQ(cell(i).child<Label>("Text_1").text(), std::to_string(offer.price));

            setWallet({.diamonds = offer.price - 1});
            buy(i);
            EXPECT_EQ(wallet(), Wallet{.diamonds = offer.price - 1});
            EXPECT_THAT(statistics(), IsEmpty());
            EXPECT_TRUE(find("TipWnd"));

            setWallet({.diamonds = offer.price});
            buy(i);
            buy(i);
            EXPECT_EQ(wallet(), offer.goods);
            EXPECT_EQ(statistics(), offer.events);
        }
    }
};

TEST_F(ExchangeTest, GoldIsSoldAtTheShownPriceAndNeverOnCredit)
{
    checkOffers<addGOLD>({{10, {.gold = 5200}, {32, 22}},
                          {20, {.gold = 11000}, {33, 22}},
                          {50, {.gold = 28000}, {34, 22}},
                          {100, {.gold = 55000}, {35, 22}},
                          {150, {.gold = 88000}, {36, 22}}});
}

TEST_F(ExchangeTest, LivesAreSoldAtTheShownPriceAndNeverOnCredit)
{
    // The three smaller packs report an event of their own before the common 21, the larger ones
    // only the 21.
    checkOffers<addLife>({{17, {.lives = 5}, {37, 21}},
                          {30, {.lives = 10}, {38, 21}},
                          {58, {.lives = 20}, {39, 21}},
                          {140, {.lives = 50}, {21}},
                          {270, {.lives = 100}, {21}},
                          {500, {.lives = 200}, {21}}});
}

TEST_F(ExchangeTest, AnExchangeWhoseGoodsWouldNotFitTakesNoDiamondsAndSaysSo)
{
    constexpr int kMost = std::numeric_limits<int>::max();
    // Gives back the wallet after one attempt and whether a tip appeared. The tip is removed, or
    // the next attempt would seem to have been refused as well.
    const auto tryOffer = [this](int offer, Wallet before) {
        setWallet(before);
        buy(offer);
        const bool saidSo = find("TipWnd") != nullptr;
        if (Node* tip = find("TipWnd"))
            tip->removeFromParent();
        step();
        return std::pair(wallet(), saidSo);
    };
    open<addGOLD>();
    // Offer 1 sells 11000 gold. From kMost - 10999 that would end one above the largest int, so it
    // is refused and the 20 diamonds stay. From kMost - 11000 it ends exactly at the limit and
    // goes through.
    EXPECT_EQ(tryOffer(1, {.gold = kMost - 10999, .diamonds = 20}),
              std::pair(Wallet{.gold = kMost - 10999, .diamonds = 20}, true));
    EXPECT_EQ(tryOffer(1, {.gold = kMost - 11000, .diamonds = 20}), std::pair(Wallet{.gold = kMost}, false));
    open<addLife>();
    // The same limit for lives: offer 5 sells 200, so a start of kMost - 199 is one too many.
    EXPECT_EQ(tryOffer(5, {.diamonds = 500, .lives = kMost - 199}),
              std::pair(Wallet{.diamonds = 500, .lives = kMost - 199}, true));
    EXPECT_EQ(tryOffer(5, {.diamonds = 500, .lives = kMost - 200}), std::pair(Wallet{.lives = kMost}, false));
}

// These packs ask no price: the wallet starts empty and ends at 810 diamonds, with the first pack
// of 20 counted twice.
TEST_F(ExchangeTest, DiamondPacksCanBeTakenAgainAndAgain)
{
    open<addDiamond>();
    for (int offer : {0, 0, 1, 2, 3, 4, 5})
        buy(offer);
    EXPECT_EQ(wallet(), Wallet{.diamonds = 20 + 20 + 45 + 70 + 130 + 225 + 300});
    EXPECT_THAT(statistics(), ElementsAre(31, 31, 2, 3, 4, 5, 6));
}

TEST_F(ExchangeTest, EveryOfferShowsAPictureOfItsOwn)
{
    // Joins the picture names of all of a cell's children into one key, so two offers count as
    // different if a single picture differs.
    const auto pictures = [this](int offers) {
        std::set<std::string, std::less<>> seen;
        for (int i = 0; i < offers; ++i) {
            std::string cellPictures;
            for (Node* child : cell(i).children())
                cellPictures.append(child->pictureName()).append(" ");
            seen.insert(cellPictures);
        }
        return seen.size();
    };
    open<addGOLD>();
    EXPECT_EQ(pictures(5), 5u);
    open<addLife>();
    EXPECT_EQ(pictures(6), 6u);
    open<addDiamond>();
    EXPECT_EQ(pictures(6), 6u);
}

TEST_F(ExchangeTest, ADragThatStartsOnAButtonScrollsWithoutBuying)
{
    open<addGOLD>();
    // Enough for any gold offer, so an unchanged wallet means that nothing was bought, not that it
    // was too dear.
    setWallet({.diamonds = 500});
    const Vec2 button = cell(2).child("button_1").toWorld({50, 30});
    // The shelf shows four of the five offers, so it scrolls by one.
    drag(button, {button.x - 400, button.y});
    // The shelf can't follow the whole drag of 400 because it ends after one more offer, so a
    // shift of more than 250 is enough.
    EXPECT_LT(cell(2).child("button_1").toWorld({50, 30}).x, button.x - 250);
    EXPECT_EQ(wallet(), Wallet{.diamonds = 500});
}

TEST_F(ExchangeTest, TheDragHintLastsUntilTheLastOfferIsInView)
{
    open<addLife>();
    EXPECT_TRUE(find("dragHint"));
    find<ScrollView>("ScrollView_1")->jumpToEnd();
    // The hint is looked for one step after the jump, which gives the dialog the chance to notice
    // the new position.
    step();
    EXPECT_FALSE(find("dragHint"));
}

// Each tap gives 15, 10 and 10 of the three props and reports event 9, so two taps give 30, 20 and
// 20.
TEST_F(ExchangeTest, TheSpeedPackGivesItsPropsAtEveryTap)
{
    open<AwardNode>();
    tap("btnGet");
    tap("btnGet");
    EXPECT_THAT((std::array{propCount(0), propCount(1), propCount(3)}), ElementsAre(30, 20, 20));
    EXPECT_THAT(statistics(), ElementsAre(9, 9));
}

} // namespace
