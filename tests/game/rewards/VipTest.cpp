/*
 * Checks joining a VIP level: the gifts paid, the windows that announce them, the refusal of
 * levels already covered, and the effect on free hunts. Tests join through the screen's own
 * buttons with join(), then read the wallet, the store and the visible windows. The level held
 * persists in GameData, so a test that needs a lower one sets it back itself.
 */
#include "Scene/Rewards/TreasureHunt.h"
#include "Scene/Rewards/VipRequest.h"
#include "tests/game/rewards/RewardsFixture.h"

namespace {

using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::Ge;
using testing::HasSubstr;
using testing::Le;

class VipTest : public RewardsTest {
protected:
    void join(int level)
    {
        tap(formatText("vipCheck%d", level));
        tap("buyBtn");
        tap("sureButton");
    }
};

TEST_F(VipTest, EachLevelPaysOnlyItsOwnGiftsAndAnnouncesThemInTurn)
{
    // Gold comes first, then diamonds; level 1 pays no gold.
    const std::array gifts{Wallet{0, 66}, Wallet{10000, 250}, Wallet{100000, 888}};
    for (int level = 1; level <= 3; ++level) {
        SCOPED_TRACE(level);
        const Wallet& gift = gifts[level - 1];
        // Without this the second pass would start at level 1 with its gifts still in the wallet.
        data().setVip(0);
        setWallet({});
        open<VipRequest>();
        join(level);
        // Checked before any award window is closed: the payment does not depend on tapping
        // through them.
        EXPECT_EQ(wallet(), gift);
        EXPECT_EQ(store().getInt("__USER_VIP_LV__"), level);
        EXPECT_THAT(statistics(), ElementsAre(51 + level));

        wait(2);
        // The windows queue up, so one tap on btn_getaward brings the next instead of uncovering
        // another below.
        EXPECT_EQ(findVisible("CommonAwardLayer").size(), 1u);
        EXPECT_THAT(textOf("Text_2"), HasSubstr(formatText("+%.0f%% gold", data().getVipBuff() * 100)));
        EXPECT_THAT(textOf("Text_2"), HasSubstr(formatText("%d free hunts", data().GetXunbaoLeftNum())));
        tap("btn_getaward");
        // Gold takes the first card if there is any. Level 2 shows 10000 and then 250, while level
        // 1 shows 66 on a single card and has no second node.
        EXPECT_EQ(toInt(textOf("bg_node_1>Text_2")), gift.gold ? gift.gold : gift.diamonds);
        EXPECT_EQ(find("bg_node_2") ? toInt(textOf("bg_node_2>Text_2")) : 0, gift.gold ? gift.diamonds : 0);
        tap("btn_getaward");
        wait(1);
        EXPECT_FALSE(find("CommonAwardLayer"));
    }
}

TEST_F(VipTest, EachPrizeFillsItsCardAndThePanelFitsTheCardsItHolds)
{
    open<VipRequest>();
    join(3);
    // Level 3 opens two windows in turn: the first has one card, the second has two, for gold and
    // diamonds.
    for (const int cards : {1, 2}) {
        SCOPED_TRACE(cards);
        until("btn_getaward");
        const auto panels = findVisible("CommonAwardLayer>ribbon");
        ASSERT_EQ(panels.size(), 1u);
        const Rect panel = panels.front()->parent()->worldBox();
        // Each edge starts at the opposite side of the panel, so the first card already replaces
        // both and the loop ends with the span of all cards.
        float left = panel.right();
        float right = panel.x;
        for (int slot = 1; slot <= cards; ++slot) {
            Node& node = *find(formatText("bg_node_%d", slot));
            const Rect card = node.children().front()->worldBox();
            left = std::min(left, card.x);
            right = std::max(right, card.right());
            EXPECT_GE(node.child("Sprite_3").worldBox().width, card.width * 2 / 3) << slot;
        }
        const std::array margins{left - panel.x, panel.right() - right};
        // Bounds on both sides catch a panel that is too wide as well as one that is too tight or
        // off centre.
        EXPECT_THAT(margins, Each(AllOf(Ge(30), Le(50))));
        tap("btn_getaward");
    }
}

TEST_F(VipTest, TheLevelHeldAndThoseBelowItAreRefused)
{
    data().setVip(2);
    for (int level : {1, 2}) {
        open<VipRequest>();
        join(level);
        // The refused level stays selected, while the level held and the wallet do not change.
        EXPECT_TRUE(find<CheckBox>(formatText("vipCheck%d", level))->isChecked());
        EXPECT_TRUE(find("tips") && find("TipWnd"));
        EXPECT_EQ(data().getVip(), 2);
        EXPECT_EQ(wallet(), Wallet{});
    }
}

TEST_F(VipTest, TheButtonSaysWhetherTheLevelOnShowIsHeld)
{
    open<VipRequest>();
    EXPECT_EQ(textOf("buyBtn>caption"), "Join for free");
    join(2);
    // Holding level 2 makes level 1 read as joined too, but not level 3.
    for (auto [level, caption] : {std::pair{2, "Joined"}, {3, "Join for free"}, {1, "Joined"}}) {
        tap(formatText("vipCheck%d", level));
        EXPECT_EQ(textOf("buyBtn>caption"), caption) << level;
    }
}

TEST_F(VipTest, ANewLevelBringsMoreFreeHuntsAtOnce)
{
    data().AddXunbaoNum(1);
    open<TreasureHunt>();
    // Added on top of the running hunt screen rather than replacing it, so the free button must
    // appear without the hunt being reopened.
    runningScene()->addChild(VipRequest::create());
    EXPECT_FALSE(find("btn_free_xunbao"));
    join(1);
    EXPECT_TRUE(find("btn_free_xunbao"));
}

} // namespace
