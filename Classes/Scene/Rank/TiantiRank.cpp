/*
 * Builds the ladder screen, then refreshes, slides in and hides that same instance. Control enters
 * through `show`, which takes the screen from `held`, attaches it if needed, updates it from
 * `CharAttr` and starts the animations and the award timer. Both panels move by relative steps, so
 * a slide in has to start from the places that `stopAllActions` sets. The level panel takes turns
 * with them: opening it sends them away, closing it brings them back. The award hangs on one
 * stored time, which a timer reads every second and `onAward` moves on.
 */
#include "Scene/Rank/TiantiRank.h"

#include "Bridge/Pay_SDK.h"
#include "GameData/GameData.h"
#include "GameData/StoredTime.h"
#include "Scene/Common/Screen.h"
#include "Scene/Menu/StartScene.h"
#include "Scene/Rank/RankPictures.h"
#include "Scene/Rank/TiantiItem.h"
#include "Scene/Rewards/CommonAwardLayer.h"
#include "Scene/Rewards/GiftOffers.h"
#include "Scene/Windows/setting.h"
#include "User/CharAttr.h"

namespace {

struct LadderLevel {
    int gold;
    int diamonds;
    /// Where its badge stands in the picture of all levels.
    Vec2 step;
};
// Indexed by level minus one: level 3 is `kLevels[2]`, which pays 2000 gold and 5 diamonds.
constexpr std::array<LadderLevel, kLadderLevelCount> kLevels{{
    {500, 0, {116, 189}},
    {1500, 0, {252, 219}},
    {2000, 5, {382, 249}},
    {2500, 10, {514, 279}},
    {3000, 20, {646, 320}},
    {5000, 50, {779, 350}},
}};

constexpr int kSecondsBetweenAwards = 48 * 60 * 60;
// The away positions and the net slide of 1024 belong together; changing one alone leaves the
// panels off their places.
constexpr float kLeftPanelAwayX = -793;
constexpr float kRightPanelAwayX = 2016;
constexpr float kRowHeight = 100;
constexpr float kClosedScale = 0.1f;
constexpr float kUnrankedPlaceScale = 0.7f;

/// Null until the server has sent the player's record.
const LadderLevel* ownLevel()
{
    // Levels count from 1, so 0 or a number past the table gives null rather than an index out of
    // bounds. Callers have to check.
    const int level = CharAttr::getInstance()->m_MyTTUserData.nTiantiLv;
    return level >= 1 && level <= kLadderLevelCount ? &kLevels[level - 1] : nullptr;
}

void startAwardWait()
{
    // Stores the moment at which the wait ends, not its length, so the wait also runs down while
    // the game is closed.
    storeTime(StoreKey::NextLadderAwardTime, wallClock().seconds() + kSecondsBetweenAwards);
}

/// Never more than one wait away, whatever a clock that was set ahead made of it.
std::int64_t nextAwardTime()
{
    return storedTimeAtMost(StoreKey::NextLadderAwardTime, wallClock().seconds() + kSecondsBetweenAwards);
}

void payAward(const LadderLevel& level, CommonAwardLayer& popUp)
{
    GameData::getInstance()->addGoldBefore(level.gold);
    popUp.setAwardDes(messageText("hj_award_des") + std::to_string(level.gold));
    // A level without diamonds keeps the pop-up in its single-award form; the second text and
    // picture are filled in just for the others.
    if (level.diamonds == 0)
        return;
    GameData::getInstance()->addDiamond(level.diamonds);
    popUp.setAwardDes2(messageText("zs_award_des") + std::to_string(level.diamonds));
    popUp.m_pAwardPic2->setPicture("UI/pic_diamond_18.png");
    popUp.setTwoAward();
}

void showPlayer(TiantiItem& row, const _tagTTUserData& player)
{
    row.SetHead(player.nHid);
    row.SetSrate(player.fSrate);
    row.SetRankLv(player.nTiantiLv);
    row.SetNickName(player.szNickName);
}

void keepTurning(Node& light, float secondsPerTurn)
{
    // Each `show` comes through here again. A second endless rotation on the same node would add
    // to the first and double the speed.
    if (light.actionCount() == 0)
        light.runAction(forever(rotateBy(secondsPerTurn, 360)));
}

/// `direction` is 1 to the right and -1 to the left.
Action slideIn(float direction)
{
    // Overshoots by 50 and springs back, a net move of 1024.
    return sequence(moveBy(0.2f, {1074 * direction, 0}), moveBy(0.05f, {-50 * direction, 0}));
}

} // namespace

TiantiRank& TiantiRank::held()
{
    RefPtr<TiantiRank>& screen = GameData::getInstance()->m_pTiantiRank;
    // `init` runs inside `create`, so the screen is fully built, with its panels away, before it
    // is hidden here.
    if (!screen) {
        screen = create();
        screen->setVisible(false);
    }
    return *screen;
}

void TiantiRank::show()
{
    TiantiRank& screen = held();
    // The screen stays in its scene when hidden, and a node that already has a parent must not be
    // added again.
    if (!findScreen(kName))
        runningScene()->addChild(&screen);
    GameData::getInstance()->SetTitleBgVisible(true);
    // The held screen may have been built long ago, so its figures are renewed before it becomes
    // visible.
    screen.updateMyInfo();
    screen.setVisible(true);
    screen.startAllActions();
}

void TiantiRank::hide()
{
    stopAllActions();
    setVisible(false);
}

bool TiantiRank::init()
{
    // No stored time means that no wait has ever begun. The first one starts now, so a new
    // player's first award comes after 48 hours, not at once.
    if (storedTime(StoreKey::NextLadderAwardTime) == 0)
        startAwardWait();
    initView();
    return true;
}

void TiantiRank::initView()
{
    setName(kName);
    auto& stage = addLayout(*this, "res/csb/tianti_rank.csb").child("node_tianti_bg");
    m_pLeftPanel = &stage.child("left_node");
    m_pRightPanel = &stage.child("right_node");
    bindButtons();
    buildList();
    buildLevelInfo();
    GameData::getInstance()->SetCurSelMode(GameMode::Ladder);

    m_pOwnRow = m_pLeftPanel->addChild(TiantiItem::create(), 10);
    m_pOwnRow->setName("ownRow");
    m_pOwnRow->setPosition({100, -245});
    m_pOwnRow->SetBgPic("pic_tianti_item1.png");

    // These two calls need everything above: `updateMyInfo` writes to the own row and the right
    // panel, and `stopAllActions` also touches the level panel.
    updateMyInfo();
    stopAllActions();
    setKeypadEnabled(true);
}

void TiantiRank::bindButtons()
{
    onClick(*m_pLeftPanel, "btn_set", this, &TiantiRank::onSet);
    onClick(*m_pLeftPanel, "btn_tianti_rank", this, &TiantiRank::onTianRankInfo);
    onClick(*m_pRightPanel, "btn_start", this, &TiantiRank::onStartGame);
    Widget& gift = onClick(*m_pRightPanel, "btn_award", this, &TiantiRank::onJskbAward);
    addLoopingEffect(gift, "res/csb/zisebaoxiangjisukuangbiao.csb", {45, 50}, -1).setScale(0.5f);
    m_pAwardButton = &onClick(*m_pRightPanel, "btn_gettiantiaward", this, &TiantiRank::onAward);
    // Stays off until `updateAward` has compared the stored time with the clock.
    m_pAwardButton->setEnabled(false);
    m_pAwardButton->setBright(false);
}

void TiantiRank::buildList()
{
    const auto& entries = CharAttr::getInstance()->m_TiantiRankList;
    // Rows are placed from the bottom of the inner area upwards, so place 1 gets the highest y.
    // With 10 entries the height is 1000: place 1 is centred at 950 and place 10 at 50.
    const float height = static_cast<float>(entries.size()) * kRowHeight;
    auto& list = m_pLeftPanel->child<ScrollView>("ScrollView_1");
    list.setZOrder(2);
    list.setInnerSize({582, height});
    for (int index = 0; const _tagCTTUserData& entry : entries) {
        // The tag is the entry's index in the list, not its place. `updateMyInfo` finds the row
        // again by that index.
        TiantiItem& row = *list.addChild(TiantiItem::create(), 0, index++);
        row.SetPlaceId(entry.nPlace);
        showPlayer(row, entry.tUserData);
        row.setPosition({295, height - (static_cast<float>(entry.nPlace) - 0.5f) * kRowHeight});
    }
}

void TiantiRank::buildLevelInfo()
{
    m_pLevelInfo = &addLayout(*this, "res/csb/tianti_info.csb");
    m_pLevelInfo->setAnchor({0.5f, 0.5f});
    // The loading scene may build this screen while the run's resolution still holds.
    m_pLevelInfo->setPosition(kMenuDesignSize.center());
    onClick(*m_pLevelInfo, "pic_tianti_info_bg_2/btn_close", this, &TiantiRank::onCloseLvInfo);
}

void TiantiRank::updateMyInfo()
{
    showOwnRow();
    showStanding();
    const CharAttr& account = *CharAttr::getInstance();
    auto& list = m_pLeftPanel->child("ScrollView_1");
    // The rows are not rebuilt here; the player's own row just gets its current level. An index
    // without a row gives null and is skipped.
    for (int index = 0; const _tagCTTUserData& entry : account.m_TiantiRankList) {
        auto* row = list.childByTag<TiantiItem>(index++);
        if (row && entry.tUserData.szUserKey == account.m_UserData.szUserKey)
            row->SetRankLv(entry.tUserData.nTiantiLv);
    }
}

void TiantiRank::showOwnRow()
{
    const CharAttr& account = *CharAttr::getInstance();
    showPlayer(*m_pOwnRow, account.m_MyTTUserData);
    // Looks the player up by user key, as nicknames need not be unique. A player outside the list
    // gets `kLastRankedPlace` at 0.7 of the size, with `SetAddVisiable` switched on.
    const auto entry = std::ranges::find(account.m_TiantiRankList, account.m_MyTTUserData.szUserKey,
                                         [](const _tagCTTUserData& each) { return each.tUserData.szUserKey; });
    const bool isListed = entry != account.m_TiantiRankList.end();
    m_pOwnRow->SetPlaceId(isListed ? entry->nPlace : kLastRankedPlace);
    m_pOwnRow->setPlaceScale(isListed ? 1 : kUnrankedPlaceScale);
    m_pOwnRow->SetAddVisiable(!isListed);
}

void TiantiRank::showStanding()
{
    const _tagTTUserData& me = *CharAttr::getInstance()->GetMyTTUserData();
    setText(*m_pRightPanel, "Text_4", std::to_string(me.nSuccessCount));
    setText(*m_pRightPanel, "Text_5", winRateText(me.fSrate));
    setText(*m_pRightPanel, "Text_9", std::to_string(me.nCurS));
    setText(*m_pRightPanel, "Text_10", std::to_string(me.nCurF));
    // Without a valid level there is neither a badge nor a `tianti_tip` message to look up, so
    // both stay as they are.
    if (!ownLevel())
        return;
    showLadderLevel(m_pRightPanel->child<Sprite>("sp_tianti_lv"), me.nTiantiLv);
    setText(*m_pRightPanel, "Text_2", messageText(formatText("tianti_tip%d", me.nTiantiLv)));
}

void TiantiRank::startAllActions()
{
    keepTurning(m_pRightPanel->child("cur_lv_sp"), 4.5f);
    Node& levelLight = m_pLevelInfo->child("pic_tianti_info_bg_2/sp_effect");
    // The light sits on the player's step in the picture of all levels, for level 3 at (382, 249).
    keepTurning(levelLight, 3);
    if (const LadderLevel* level = ownLevel())
        levelLight.setPosition(level->step);
    scheduleOnce(&TiantiRank::moveAllChildrenUiCallabck, 0.1f);
    schedule(&TiantiRank::updateAward, 1);
    // The timer first fires after a second; this call keeps the countdown and button from showing
    // an old state until then.
    updateAward(0);
}

void TiantiRank::stopAllActions()
{
    // These are the panels' own `stopAllActions`, which end a slide halfway. Setting x afterwards
    // makes the next relative move start from a known place.
    m_pLeftPanel->stopAllActions();
    m_pLeftPanel->setX(kLeftPanelAwayX);
    m_pRightPanel->stopAllActions();
    m_pRightPanel->setX(kRightPanelAwayX);
    m_pLevelInfo->stopAllActions();
    m_pLevelInfo->setScale(kClosedScale);
    m_pLevelInfo->setVisible(false);
}

void TiantiRank::moveAllChildrenUiCallabck(float)
{
    // The moves are relative, and a second reply or a double tap can ask for them twice.
    stopAllActions();
    // The left panel goes from -793 to 281 and back to 231, the right one from 2016 to 942 and
    // back to 992.
    m_pLeftPanel->runAction(slideIn(1));
    m_pRightPanel->runAction(slideIn(-1));
}

void TiantiRank::onTianRankInfo(Node*)
{
    playClickSound();
    // Exactly undoes the net slide in: 231 - 1024 is -793 again. Both moves take 0.2 seconds, so
    // one callback serves for the two panels.
    m_pLeftPanel->runAction(sequence(moveBy(0.2f, {-1024, 0}), call(this, &TiantiRank::MoveRankLvInfoCallback)));
    m_pRightPanel->runAction(moveBy(0.2f, {1024, 0}));
}

void TiantiRank::MoveRankLvInfoCallback()
{
    m_pLevelInfo->setVisible(true);
    m_pLevelInfo->runAction(scaleTo(0.2f, 1));
}

void TiantiRank::onCloseLvInfo(Node*)
{
    // The level panel has to finish shrinking first, because the callback's `stopAllActions` hides
    // it at once.
    m_pLevelInfo->runAction(sequence(scaleTo(0.2f, kClosedScale), call(this, &TiantiRank::CloseLvInfoCallback)));
}

void TiantiRank::CloseLvInfoCallback()
{
    // Called directly, not by the timer, so the time argument has no meaning here.
    moveAllChildrenUiCallabck(0);
}

void TiantiRank::updateAward(float)
{
    // Zero or less means that the award is due. Claimed a day ago, it has 172800 - 86400 = 86400
    // seconds left.
    const std::int64_t secondsLeft = nextAwardTime() - wallClock().seconds();
    setText(*m_pRightPanel, "tx_award_tip1_left", countDownText(secondsLeft));
    showAwardState(secondsLeft <= 0);
}

void TiantiRank::showAwardState(bool due)
{
    m_pRightPanel->child("tx_award_tip1").setVisible(due);
    m_pRightPanel->child("tx_award_tip2").setVisible(!due);
    m_pRightPanel->child("tx_award_tip1_left").setVisible(!due);
    m_pAwardButton->setEnabled(due);
    m_pAwardButton->setBright(due);
}

void TiantiRank::onAward(Node*)
{
    playClickSound();
    // The new wait is stored and the button switched off before anything is paid, so a second tap
    // cannot claim again before the next tick.
    startAwardWait();
    showAwardState(false);
    CommonAwardLayer& popUp = *runningScene()->addChild(CommonAwardLayer::create(), kPopUpZ);
    if (const LadderLevel* level = ownLevel())
        payAward(*level, popUp);
    Pay_SDK::getInstance()->addStatistics(StatEvent::LadderAwardClaimed);
    GameData::getInstance()->UpdateMoney();
}

void TiantiRank::onStartGame(Node*)
{
    hide();
    StartScene::show();
}

void TiantiRank::onSet(Node*)
{
    playClickSound();
    addModal(*runningScene(), setting::create());
}

void TiantiRank::onJskbAward(Node*)
{
    addChild(AwardNode::create(), StartScene::kGiftOfferZ);
}

void TiantiRank::onKeyReleased(Key key)
{
    // A hidden screen is still in the scene and can hear keys; it must not react to them.
    if (key != Key::Back || !isVisible())
        return;
    // The title menu hears the same key and returns.
    GameData::getInstance()->hideAllWnd();
    hide();
}
