/*
 * Checks the treasure hunt from the draw to the payout: what is drawn, what it pays, when a hunt
 * is refused and what happens if its screen goes away midway. Apart from the tests of Gen and
 * ParsePetData, they cut the weight table down to a single award so that the draw is certain,
 * press the free or the paid button and then compare the wallet or the award shown. AddXunbaoNum
 * uses up free hunts, which must happen before the paid button is offered.
 */
#include "Scene/Rewards/TreasureHunt.h"

#include "Scene/Pets/PetCollection.h"

#include "tests/game/rewards/RewardsFixture.h"

namespace {

using testing::ElementsAre;

class TreasureHuntTest : public RewardsTest {
protected:
    /// Makes a paid hunt with exactly its price, and returns the text of the award.
    std::string huntFor(int award)
    {
        data().m_vecWeights = {{award, 1}};
        // Uses up whatever free hunts are left, or xbBtn would not be on offer.
        data().AddXunbaoNum(data().GetXunbaoLeftNum());
        // The price is 20 diamonds, so whatever the wallet holds afterwards came from the award.
        setWallet({.diamonds = 20});
        open<TreasureHunt>();
        tap("xbBtn");
        return textOf("CommonAwardLayer>Text_2");
    }
};

TEST_F(TreasureHuntTest, DrawsFollowTheWeights)
{
    std::map<int, int> drawn;
    for (int i = 0; i < 4000; ++i)
        ++drawn[TreasureHunt::Gen({{7, 0}, {1, 1}, {8, 0}, {2, 3}, {9, 0}})];
    EXPECT_EQ(drawn.size(), 2u);
    // Weight 1 of 4 in total gives 4000 / 4 = 1000 expected draws, with a standard deviation of
    // about 27, so chance alone hardly ever strays by 100.
    EXPECT_NEAR(drawn[1], 1000, 100);
    EXPECT_NEAR(drawn[2], 3000, 100);

    // No rows, a total of 0, and a total of 2 - 5 = -3 all leave nothing to draw.
    for (const auto& useless : std::vector<std::vector<_tagWeights>>{{}, {{1, 0}}, {{1, 2}, {2, -5}}})
        EXPECT_EQ(TreasureHunt::Gen(useless), TreasureHunt::kNoAward);
}

TEST_F(TreasureHuntTest, EveryAwardThatCanBeDrawnPaysWhatItSays)
{
    const std::map<int, Wallet> money{{3, {.diamonds = 588}}, {12, {.gold = 500}}, {13, {.lives = 20}},
                                      {14, {.diamonds = 2}},  {15, {.lives = 5}},  {16, {.gold = 200}},
                                      {20, {.gold = 20}}};
    // Loops over a copy, because huntFor replaces m_vecWeights and would invalidate the iterators
    // of the original.
    for (const _tagWeights& row : std::vector(data().m_vecWeights)) {
        SCOPED_TRACE(row.nId);
        const std::string text = huntFor(row.nId);
        // Awards missing from the map are goods, which must leave the wallet empty.
        const Wallet paid = money.contains(row.nId) ? money.at(row.nId) : Wallet{};
        EXPECT_EQ(wallet(), paid);
        EXPECT_NE(text, "");
        if (paid != Wallet{}) {
            // Just one currency is nonzero in each row, so the sum is the amount that the text
            // must name.
            EXPECT_EQ(toInt(text), paid.gold + paid.diamonds + paid.lives);
        }
        // huntFor used up the free hunts, so the free button can be back only if the award itself
        // was a free hunt.
        EXPECT_EQ(find("btn_free_xunbao") != nullptr, row.nId == 17);
    }
    EXPECT_EQ(store().getString("allOwnPetKey"), ",1_6_1,1_3_1,2_3_1,1_5_1,1_4_1,0_0_1");
    EXPECT_EQ(ownedPets().size(), 6u);
    EXPECT_THAT((std::array{propCount(0), propCount(3)}), ElementsAre(1, 1));

    // Shows that the roles and the ride were saved and are not merely held in memory.
    restart();
    EXPECT_TRUE(data().IsExistRoleId(3) && data().IsExistRoleId(4) && data().IsExistRideId(2));
}

TEST_F(TreasureHuntTest, APetIsCountedInItsEntryOrAppendedAfterAComma)
{
    // Entries read type_index_count. "11_6_1" contains the text "1_6_1", so a plain substring
    // search would raise the wrong count; stray commas must survive unchanged.
    const struct {
        const char* before;
        int type, index;
        const char* after;
    } cases[] = {
        {"", 1, 6, ",1_6_1"},           {"1_6_1,2_3_4", 2, 3, "1_6_1,2_3_5"}, {"0_0_2", 0, 0, "0_0_3"},
        {"1_6_1", 2, 3, "1_6_1,2_3_1"}, {",,1_6_1,", 1, 6, ",,1_6_2,"},       {"11_6_1", 1, 6, "11_6_1,1_6_1"},
    };
    for (const auto& [before, type, index, after] : cases)
        EXPECT_EQ(TreasureHunt::ParsePetData(before, type, index), after) << before;
}

TEST_F(TreasureHuntTest, WhatIsAlreadyOwnedIsPaidInDiamonds)
{
    for (const auto& [award, diamonds] : {std::pair{1, 238}, {2, 198}, {4, 120}}) {
        // The first hunt hands over the goods and the second finds them owned. The wallet is set
        // anew in between, so it ends with the compensation alone.
        huntFor(award);
        EXPECT_THAT(huntFor(award), testing::HasSubstr(std::to_string(diamonds)));
        EXPECT_EQ(wallet(), Wallet{.diamonds = diamonds});
    }
}

TEST_F(TreasureHuntTest, TheFreeHuntComesFirstAndAPaidOneNeedsItsWholePrice)
{
    data().m_vecWeights = {{20, 1}};
    // One diamond short of the price: the free hunt still pays its 20 gold, and the paid one must
    // leave the 19 diamonds alone.
    setWallet({.diamonds = 19});
    open<TreasureHunt>();
    tap("btn_free_xunbao");
    tap("btn_getaward");
    tap("xbBtn");
    wait(3);
    EXPECT_EQ(wallet(), (Wallet{.gold = 20, .diamonds = 19}));
    EXPECT_THAT(statistics(), ElementsAre(73));
}

TEST_F(TreasureHuntTest, NoHuntIsTakenWhileAPrizeOfTheChestWouldNotFit)
{
    constexpr int kMost = std::numeric_limits<int>::max();
    data().m_vecWeights = {{12, 1}};
    const int freeHunts = data().GetXunbaoLeftNum();
    // Award 12 pays 500 gold, and kMost - 499 + 500 is one more than an int holds; 20 lives on top
    // of kMost - 19 likewise. The second wallet is refused even though the table here can draw
    // only gold.
    for (const Wallet& full :
         {Wallet{.gold = kMost - 499, .diamonds = 20}, Wallet{.diamonds = 20, .lives = kMost - 19}}) {
        setWallet(full);
        open<TreasureHunt>();
        tap("btn_free_xunbao");
        tap("TipWnd>busure.png");
        EXPECT_EQ(data().GetXunbaoLeftNum(), freeHunts);
        // The paid hunt is offered once the free ones are used.
        data().AddXunbaoNum(freeHunts);
        open<TreasureHunt>();
        tap("xbBtn");
        tap("TipWnd>busure.png");
        EXPECT_EQ(wallet(), full);
        // Gives the free hunts back, so that the next wallet starts with them again.
        data().AddXunbaoNum(-freeHunts);
    }
}

TEST_F(TreasureHuntTest, AHuntIsChargedOnceAndPaysEvenIfTheMenusAreLeftMeanwhile)
{
    data().m_vecWeights = {{12, 1}};
    data().AddXunbaoNum(1);
    // Enough for two hunts, so a second charge for the double tap would show: 40 - 20 must remain.
    setWallet({.diamonds = 40});
    open<TreasureHunt>();
    tap("xbBtn");
    tap("xbBtn");
    show(Layer::create());
    EXPECT_EQ(wallet(), (Wallet{.gold = 500, .diamonds = 20}));

    open<TreasureHunt>();
    tap("xbBtn");
    restart();
    // 500 gold from each of the two hunts; the second was paid although the game restarted right
    // after the tap.
    EXPECT_EQ(data().getGold(), 1000);
}

TEST_F(TreasureHuntTest, AnOpeningCutShortByLeavingTheStageHasPaidAndEndsNoLater)
{
    data().m_vecWeights = {{12, 1}};
    data().AddXunbaoNum(1);
    setWallet({.diamonds = 20});
    // Holds a reference, since removal from the parent would otherwise free the screen that is
    // shown again below.
    const RefPtr<TreasureHunt> hunt(&open<TreasureHunt>());
    tap("xbBtn");
    hunt->removeFromParent();
    step();
    EXPECT_EQ(wallet(), (Wallet{.gold = 500}));

    // Back on the stage, the interrupted opening must not resume: no award window, no second
    // payment, and a button that can be pressed again.
    show(hunt.get());
    wait(3);
    EXPECT_FALSE(find("CommonAwardLayer"));
    EXPECT_EQ(wallet(), (Wallet{.gold = 500}));
    EXPECT_TRUE(find<Widget>("xbBtn")->isEnabled());
}

TEST_F(TreasureHuntTest, TheBoardLightsThePrizeThatTheHuntDrewAndNoOther)
{
    // Award id and the caption of its prize on the board.
    const std::pair<int, const char*> cases[]{{1, "Pepper"},     {3, "Diamonds"}, {14, "Diamonds"}, {8, "More pets"},
                                              {17, "Free hunt"}, {20, "Gold"},    {15, "Lives"},    {19, "Shield"}};
    for (const auto& [award, caption] : cases) {
        huntFor(award);
        const auto lit = findVisible("prizes>won");
        ASSERT_EQ(lit.size(), 1u) << award;
        const Label* shown = nullptr;
        // The caption is a sibling of the lit mark, so it is looked up among the children of the
        // same prize.
        for (Node* part : lit.front()->parent()->children())
            if (auto* label = dynamic_cast<Label*>(part))
                shown = label;
        ASSERT_TRUE(shown) << award;
        EXPECT_EQ(shown->text(), caption) << award;
        tap("CommonAwardLayer>btn_getaward");
    }
}

} // namespace
