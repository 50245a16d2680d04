/*
 * Lets the player look through the levels, confirm one and receive its gifts. The chosen level is
 * the state that everything shares: a tapped box sets it, and the caption, the confirmation and
 * the grant read it. Confirming runs `sureBuy`, which refuses a level already covered and
 * otherwise goes on to `BuySuccessfulCallback`. That method stores the level, queues the award
 * pop-ups, pays the gifts and refreshes the other screens that are open. A scheduled method then
 * hands the queued pop-ups to the running scene, one after another.
 */
#include "Scene/Rewards/VipRequest.h"

#include "Bridge/Pay_SDK.h"
#include "GameData/GameData.h"
#include "Scene/Common/Screen.h"
#include "Scene/Menu/TitleScene.h"
#include "Scene/Rank/TiantiRank.h"
#include "Scene/Rewards/TreasureHunt.h"
#include "Scene/Windows/TipWnd.h"
#include "User/CharAttr.h"

namespace {

// A zero amount means that the level has no such gift. Every entry needs a diamond text, because
// both ways of announcing the gifts use it.
struct VipGifts {
    int gold = 0;
    int diamonds = 0;
    int ladderLevel = 0;
    std::string_view goldTextKey = {};
    std::string_view diamondTextKey;
};

// Ordered by level, with level n at index n - 1: level 2 reads entry 1 and gives 10,000 gold and
// 250 diamonds.
constexpr std::array kGifts{
    VipGifts{.diamonds = 66, .diamondTextKey = "vip_award1"},
    VipGifts{.gold = 10'000, .diamonds = 250, .goldTextKey = "vip_hj_award2", .diamondTextKey = "vip_zs_award2"},
    VipGifts{.gold = 100'000,
             .diamonds = 888,
             .ladderLevel = 3,
             .goldTextKey = "vip_hj_award3",
             .diamondTextKey = "vip_zs_award3"},
};
constexpr int kLevels = std::ssize(kGifts);
constexpr std::string_view kDiamondPicture = "UI/pic_diamond_18.png";

void pay(const VipGifts& gifts)
{
    // Levels without a ladder gift leave the player's ladder level alone, where a plain call would
    // pass 0.
    if (gifts.ladderLevel > 0)
        CharAttr::getInstance()->ModifyMyTiantiLv(gifts.ladderLevel);
    GameData::getInstance()->addGold(gifts.gold);
    GameData::getInstance()->addDiamond(gifts.diamonds);
}

// A screen that is not found is skipped, so this works wherever the window was opened from.
void refreshOtherScreens()
{
    if (auto* title = findScreen<TitleScene>(TitleScene::kName))
        title->showVipBadge();
    GameData::getInstance()->UpdateMoney();
    if (auto* hunt = findScreen<TreasureHunt>(TreasureHunt::kName))
        hunt->updateWnd();
    if (auto* ladder = findScreen<TiantiRank>(TiantiRank::kName))
        ladder->updateMyInfo();
}

} // namespace

bool VipRequest::init()
{
    setName(kName);
    addDimmer(*this);
    Layout& root = addLoopingEffect(*this, "res/csb/vipScene.csb");
    m_pLevels = &root.child("vipCon");
    m_pConfirmation = &root.child("tips");
    m_pConfirmation->setVisible(false);
    // Needs `m_pLevels` from above, and replaces the initial -1 with a level that has an entry in
    // `kGifts`.
    selectVip(1);
    addEvent();
    return true;
}

void VipRequest::onExit()
{
    Layer::onExit();
    spriteFrames().removeSheet("vipPngs.plist");
}

void VipRequest::addEvent()
{
    // The names count from 1. `checkVip` takes the level from the box's tag, so in the layout the
    // tag of "vipCheck2" has to be 2.
    for (int level = 1; level <= kLevels; ++level)
        m_pLevels->child<CheckBox>(formatText("vipCheck%d", level))
            .setOnToggle(std::bind_front(&VipRequest::checkVip, this));
    onClick(*m_pLevels, "closeBtn", this, &VipRequest::closeVip);
    onClick(*m_pLevels, "buyBtn", this, &VipRequest::buyVip);
    onClick(*m_pConfirmation, "sureButton", this, &VipRequest::sureBuy);
    onClick(*m_pConfirmation, "cancelButton", this, &VipRequest::cancelBuy);
}

void VipRequest::selectVip(int level)
{
    m_nChosenLevel = level;
    for (int each = 1; each <= kLevels; ++each)
        m_pLevels->child<CheckBox>(formatText("vipCheck%d", each)).setChecked(each == level);
    // The descriptions are told apart by tag too, so exactly those tagged with the level stay in
    // sight.
    for (const auto& description : m_pLevels->child("vipContent").children())
        description->setVisible(description->tag() == level);
    showJoinCaption();
}

// The one button serves every level, so its caption follows the level on show.
void VipRequest::showJoinCaption()
{
    // A higher level covers the lower ones: with level 2 held, levels 1 and 2 read as joined and
    // level 3 can still be joined.
    const bool held = GameData::getInstance()->getVip() >= m_nChosenLevel;
    setText(*m_pLevels, "buyBtn/caption", messageText(held ? "vip_joined" : "vip_join"));
}

// A tap on the checked box checks it again, so one always is.
void VipRequest::checkVip(CheckBox* box, bool /*checked*/)
{
    selectVip(box->tag());
}

void VipRequest::closeVip(Node* /*sender*/)
{
    removeFromParent();
}

void VipRequest::buyVip(Node* /*sender*/)
{
    setText(*m_pConfirmation, "Text_1", messageText("vip_tip"));
    m_pConfirmation->setVisible(true);
}

void VipRequest::cancelBuy(Node* /*sender*/)
{
    m_pConfirmation->setVisible(false);
}

void VipRequest::sureBuy(Node* /*sender*/)
{
    // The same test as for the caption. The button stays usable for a held level, so the refusal
    // has to happen here, before anything is reported or granted.
    if (GameData::getInstance()->getVip() >= m_nChosenLevel) {
        TipWnd::open(*runningScene(), "vip_error_tip", kTopmostZ);
        return;
    }
    m_pConfirmation->setVisible(false);
    // Relies on the events of the levels being numbered in a row: level 3 reports `Vip1Bought` +
    // 2.
    Pay_SDK::getInstance()->addStatistics(StatEvent::Vip1Bought + m_nChosenLevel - 1);
    BuySuccessfulCallback();
}

void VipRequest::BuySuccessfulCallback()
{
    const int level = m_nChosenLevel;
    // This method is public and the level starts at -1, so the range is checked before it becomes
    // an index into `kGifts`.
    if (level < 1 || level > kLevels)
        return;
    CharAttr& account = *CharAttr::getInstance();
    account.SubmitVipData(account.GetUserData()->szUserKey, level);
    GameData::getInstance()->setVip(level);

    const VipGifts& gifts = kGifts[level - 1];
    queueAward(formatText("vip%d_des", level), formatText("UI/pic_vip%d.png", level));
    // Gold and diamonds share one pop-up with two pictures. Level 1 has no gold and shows its 66
    // diamonds alone, so each level queues two pop-ups in total.
    if (gifts.gold > 0) {
        CommonAwardLayer& both = queueAward(gifts.goldTextKey, "UI/pic_gold1.png");
        both.setAwardDes2ByKey(gifts.diamondTextKey);
        both.m_pAwardPic2->setPicture(kDiamondPicture);
        both.setTwoAward();
    } else {
        queueAward(gifts.diamondTextKey, kDiamondPicture);
    }
    pay(gifts);
    // Has to follow `setVip`, since the caption compares the held level with the chosen one.
    showJoinCaption();
    refreshOtherScreens();
    schedule(&VipRequest::updateAwardWnd, 0.3f);
}

// The queue holds a reference to the pop-up, so the result stays valid while the caller finishes
// setting it up.
CommonAwardLayer& VipRequest::queueAward(std::string_view textKey, std::string_view picture)
{
    CommonAwardLayer& popUp = *m_waitingAwards.emplace_back(CommonAwardLayer::create());
    popUp.setAwardDesByKey(textKey);
    popUp.m_pAwardPic1->setPicture(picture);
    return popUp;
}

void VipRequest::updateAwardWnd(float /*dt*/)
{
    if (m_waitingAwards.empty()) {
        unschedule(&VipRequest::updateAwardWnd);
        return;
    }
    // Tries again at the next tick while a visible pop-up is open. A hidden one does not hold up
    // the queue.
    if (const Node* open = findScreen(CommonAwardLayer::kName); open && open->isVisible())
        return;
    // Added to the scene before it leaves the queue, so that the pop-up is not released in
    // between.
    runningScene()->addChild(m_waitingAwards.front().get(), kTopmostZ);
    m_waitingAwards.pop_front();
}
