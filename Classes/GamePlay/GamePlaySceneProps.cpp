/*
 * Spends the props brought into a run. propBuyHandle uses up the score and shield props at once,
 * but puts the rush props on a menu of blinking buttons with a time bar. A click in propTipsClick
 * starts the rush and hides the menu; countDownPropOffer then clears it, or closes the offer
 * itself when time runs out. The same click code serves the relive props, which also restore the
 * runner's health.
 */
#include "GamePlay/GamePlayScene.h"

#include "Bridge/Pay_SDK.h"
#include "GameData/PropManage.h"
#include "GamePlay/GamePlayMenuLayer.h"
#include "Scene/Common/Screen.h"

namespace {

// A full bar of 100 percent therefore lasts 5 seconds.
constexpr float kOfferPercentPerSecond = 20;

void useOne(int prop)
{
    PropManage::getInstance()->addProp(prop, -1);
}

} // namespace

void GamePlayScene::StartCallback(float /*dt*/)
{
    if (!isBonusScene())
        propBuyHandle();
}

void GamePlayScene::propBuyHandle()
{
    // What was brought into the run is what the overlay's bar shows. Without the overlay nothing counts as brought:
    // the offer is skipped, no prop is used up, and the run goes on without them.
    const GamePlayMenuLayer* bar = overlay();
    const auto isBrought = [bar](int prop) { return bar && bar->propIcon(prop); };
    const auto useIfBrought = [&](int prop) {
        if (isBrought(prop))
            useOne(prop);
        return isBrought(prop);
    };

    m_pPropOfferMenu = addChild(Menu::create(), 1000);
    // Only noted here; a relive prop is used up when its offer is clicked.
    m_bHasReliveProp = isBrought(PropId::Relive) || isBrought(PropId::SuperRelive);
    m_bScoreProp1 = useIfBrought(PropId::Score);
    m_bScoreProp2 = useIfBrought(PropId::SuperScore);
    if (useIfBrought(PropId::Shield))
        m_pPlayer->addProtect();
    if (isBrought(PropId::Rush))
        offerProp(PropId::Rush, "otherPng/relivebg.png");
    if (isBrought(PropId::SuperRush))
        offerProp(PropId::SuperRush, "otherPng/pic_item_d1.png");
}

void GamePlayScene::offerProp(int prop, std::string_view picture)
{
    if (PropManage::getInstance()->getPropNum(prop) <= 0)
        return;
    m_pPropOfferMenu->addChild(propBuySecTips(prop, picture), 100);
    m_pPropOfferMenu->alignItemsInRow();
}

MenuItem* GamePlayScene::propBuySecTips(int prop, std::string_view picture)
{
    MenuItem* item = MenuItem::create("otherPng/propbgImg.png");
    // The tag carries the prop id to propTipsClick.
    item->setTag(prop);
    item->setOnClick([this](Node* sender) { propTipsClick(sender); });
    addSprite(*item, picture, item->size().center());

    Sprite& track = addSprite(*item, "otherPng/propCountTimebg.png");
    track.setPosition({item->width() / 2, track.height() + 10});
    ProgressTimer* timeLeft =
        track.addChild(ProgressTimer::create("otherPng/propCountTimeImg.png", ProgressTimer::Kind::Bar));
    timeLeft->setAnchor(kAnchorBottomLeft);
    timeLeft->setPercentage(100);
    // The timers live inside the menu's buttons, so this list must be emptied whenever the menu
    // is.
    m_vecPropTimers.push_back(timeLeft);

    // Only the button's own picture blinks.
    item->setCascadeColor(false);
    // The two tints cancel out, so the colour is back at its start every 0.5 seconds.
    const Action darken = tintBy(0.1f, -150, -150, -150);
    item->runAction(forever(sequence(darken, delay(0.15f), darken.reversed(), delay(0.15f))));
    return item;
}

void GamePlayScene::propTipsClick(Node* item)
{
    const int prop = item->tag();
    const bool relives = prop == PropId::Relive || prop == PropId::SuperRelive;
    // A rush under way would swallow the prop's own: the offer waits until it is over, or lapses unspent.
    if (!relives && m_pPlayer->m_bRush)
        return;
    playClickSound();
    m_nRushPropIcon = prop;
    if (GamePlayMenuLayer* bar = overlay())
        bar->highlightProp(prop, true);

    if (relives) {
        m_bPauseRun = false;
        m_bObjBlocked = false;
        m_pPlayer->m_nJumpCount = 0;
        m_pPlayer->m_nBlood = m_pPlayer->m_nMaxBlood;
    }
    startRush(static_cast<float>(PropManage::getInstance()->getPropMeter(prop)));
    Pay_SDK::getInstance()->addStatistics(relives ? StatEvent::RelivePropUsed : StatEvent::RushPropUsed);
    // Hiding keeps the clicked button alive while its handler still runs; the next
    // countDownPropOffer removes it.
    m_pPropOfferMenu->setVisible(false);
    useOne(prop);
}

void GamePlayScene::countDownPropOffer(float dt)
{
    // No timers means no open offer, and before propBuyHandle has run there may be no menu to look
    // at.
    if (m_vecPropTimers.empty())
        return;
    if (!m_pPropOfferMenu->isVisible())
        return closePropOffer();

    for (ProgressTimer* timeLeft : m_vecPropTimers)
        timeLeft->setPercentage(timeLeft->percentage() - dt * kOfferPercentPerSecond);
    // The first button is the oldest, so its bar empties first and takes the whole offer with it.
    if (m_vecPropTimers.front()->percentage() > 0)
        return;
    closePropOffer();
    // For a runner waiting to be relived, a lapsed offer counts as having no relive prop, which is
    // recorded before displayRelive is called.
    if (m_pPlayer->m_bWaitRelive) {
        m_bHasReliveProp = false;
        displayRelive();
    }
}

void GamePlayScene::closePropOffer()
{
    m_vecPropTimers.clear();
    removeCurMap(m_pPropOfferMenu);
}

void GamePlayScene::removeCurMap(Node* menu)
{
    GamePlayMenuLayer* bar = overlay();
    if (bar && menu->childByTag(PropId::Rush))
        bar->highlightProp(PropId::Rush, false);
    menu->removeAllChildren();
}

void GamePlayScene::removePropIcon(int prop)
{
    const GamePlayMenuLayer* bar = overlay();
    // A negative id or an absent overlay gives a null icon, and nothing is removed.
    if (Node* icon = bar && prop >= 0 ? bar->propIcon(prop) : nullptr)
        icon->removeFromParent();
}
