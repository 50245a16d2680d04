#include "Scene/Menu/TitleScene.h"

#include "Bridge/Pay_SDK.h"
#include "GameData/GameData.h"
#include "GameData/PlayerData.h"
#include "GameData/StoreKeys.h"
#include "GameData/StoredTime.h"
#include "Loading/GameLoading.h"
#include "Scene/Common/MenuParts.h"
#include "Scene/Rewards/AwardLayer.h"

namespace {

constexpr int kGuideAwardDiamonds = 36;
constexpr int kGuideAwardGold = 5000;
constexpr float kSignInDelay = 1.5f;

} // namespace

void TitleScene::newHandGuide()
{
    scheduleOnce(&TitleScene::finishShowTitleNameCallback, 0.8f);
    scheduleOnce(&TitleScene::showGuanfangEffect, 0.6f);
    scheduleOnce(&TitleScene::showTitleNameEndCallback, 0.6f);
    m_pGuideButton = &onClick(*m_pRoot, "btn_guide", this, &TitleScene::btnNewHandGuideCallback);
    m_pGuideButton->setPosition({m_pGuideButton->x() + 900, 640});

    // The save says whether the award is still due, also after a restart on the way here or during the award.
    PlayerData& record = *PlayerData::getInstance();
    record.m_bIsGuide = store().getBool(StoreKey::GuideAwardDue);
    if (record.m_bIsGuide)
        showGuideAward();
    else if (!store().getBool(StoreKey::IsNewbie))
        showSpotlight();
    else
        scheduleOnce(&TitleScene::popSignWndCallback, kSignInDelay);
}

void TitleScene::showGuideAward()
{
    Layout& award = addLoopingEffect(*this, "res/csb/GuideAward.csb", {}, 100002);
    // Its light shines on past the design area in windows of other shapes, not cut off at its edge.
    award.setShownPastDesignArea(true);
    award.timeline().setOnLastFrame([this, &award] {
        PlayerData::getInstance()->m_bIsGuide = false;
        award.removeFromParent();
        GameData& progress = *GameData::getInstance();
        progress.addDiamond(kGuideAwardDiamonds);
        progress.addGold(kGuideAwardGold);
        store().setBool(StoreKey::GuideAwardDue, false);
        progress.UpdateMoney();
        scheduleOnce(&TitleScene::popSignWndCallback, kSignInDelay);
    });
}

void TitleScene::showSpotlight()
{
    m_pGuideButton->setPosition(kGuideButtonPlace);
    Sprite& hole = addSprite(*this, "attMenuLock.png", kGuideButtonPlace);
    hole.setScale(0.7f);
    ClippingNode* darkness = addChild(ClippingNode::create(&hole), kTopmostZ);
    darkness->setInverted(true);
    darkness->setAlphaThreshold(0);
    addDimmer(*darkness, 150);

    Sprite& arrow = addSprite(*this, "newbie/arrowPng.png", kGuideButtonPlace - Vec2{175, 30}, kTopmostZ + 1);
    arrow.setAnchor({1, 1});
    arrow.setRotation(-120);
    addSprite(*this, "newbie/clickGuide.png", kGuideButtonPlace - Vec2{190, 50}, kTopmostZ + 1).setAnchor({1, 1});

    m_pGuideListener = addChild(Layer::create(), 1000)->listenForTouches({.began = [this](const Touch& touch) {
        const Size button = m_pGuideButton->boundingBox().size();
        const bool isInHole = Rect{kGuideButtonPlace - button.center(), button}.contains(touch.location);
        m_pGuideListener->touch.swallows = !isInHole;
        // No touch comes down to a hidden title: the chapter and pre-run screens above it take them all.
        if (isInHole)
            m_pGuideListener->remove();
        return true;
    }});
}

void TitleScene::btnNewHandGuideCallback(Node* /*sender*/)
{
    PlayerData& record = *PlayerData::getInstance();
    record.setInfinite(false, AllSceneSec::None);
    record.m_bIsGuide = true;
    Pay_SDK::getInstance()->addStatistics(StatEvent::GuideStarted);
    director().replaceScene(GameLoading::scene());
}

void TitleScene::popSignWndCallback(float /*dt*/)
{
    GameData& progress = *GameData::getInstance();
    const std::tm now = wallClock().localTime();
    const int today = calendarDate(now);
    // A save from before dates were kept knows only the day of the month, and a day that matches is taken as today.
    const std::optional<int> lastDate = storedDateAtMost(StoreKey::LastSignInShownDate, today);
    const bool isNewDay = lastDate ? today > *lastDate : now.tm_mday != progress.getLastShowSignWndDay();
    if (!isNewDay)
        return;
    progress.setLastShowSignWndDay(now.tm_mday);
    store().setInt(StoreKey::LastSignInShownDate, today);
    playClickSound();
    addModal(*runningScene(), AwardLayer::create());
}
