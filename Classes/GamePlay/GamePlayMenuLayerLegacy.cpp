// Buttons and windows that the overlay can make but never shows.

#include "GamePlay/GamePlayMenuLayer.h"

#include "GameData/GameData.h"
#include "GameData/StoreKeys.h"
#include "GamePlay/GamePlayScene.h"
#include "GamePlay/exitForGame.h"
#include "Scene/Common/Screen.h"
#include "Scene/Menu/TitleScene.h"

namespace {

// Both counts refill by this much, and the tap that refills does not use one up.
constexpr int kRefill = 5;
constexpr int kExitForGameTag = 900;

void playMenuSound()
{
    GameData::getInstance()->playSound("menu.mp3");
}

bool isShowing(const Node* node)
{
    return node && node->isVisible();
}

// Stores whatever the sum is, below zero too. `fallback` stands in for a key with no stored value:
// adding 80 with a fallback of 500 stores 580.
void addToCount(std::string_view key, int amount, int fallback = 0)
{
    store().setInt(key, store().getInt(key, fallback) + amount);
}

} // namespace

void GamePlayMenuLayer::protect(Node* /*sender*/)
{
    playMenuSound();
    GamePlayScene& run = *GamePlayScene::current();
    if (run.m_bGuideKeySet)
        return;
    // A tap either refills or spends. At 0 it stores 5 and raises no shield; the next tap can
    // raise one and leave 4.
    if (m_pMenuUserDefault->getInt(StoreKey::Defense) == 0) {
        m_pMenuUserDefault->setInt(StoreKey::Defense, kRefill);
    } else if (isShowing(m_pShieldButton) && !run.m_pPlayer->m_bProtect) {
        run.m_pPlayer->addProtect();
        addToCount(StoreKey::Defense, -1);
    }
}

void GamePlayMenuLayer::showLegacyReliveWindow()
{
    if (m_pReliveWindow)
        m_pReliveWindow->setVisible(true);
}

void GamePlayMenuLayer::relive(Node* /*sender*/)
{
    playMenuSound();
    // The window is hidden as soon as a tap is taken, so a second tap finds it hidden and does not
    // spend another Bolus.
    if (!isShowing(m_pReliveWindow))
        return;
    m_pReliveWindow->setVisible(false);
    GamePlayScene& run = *GamePlayScene::current();
    run.resume();
    run.m_bPauseRun = true;
    run.m_pPlayer->setY(190);
    run.addReliveSprite2();
    if (m_pReliveRing)
        m_pReliveRing->setPercentage(100);
    addToCount(StoreKey::Bolus, -1);
}

void GamePlayMenuLayer::big(Node* /*sender*/)
{
    GamePlayScene& run = *GamePlayScene::current();
    // The tap that answers the guide clears its flag, so the pictures and the pause are lifted
    // once; it then goes on as an ordinary tap.
    if (std::exchange(run.m_bGuideKeySet, false)) {
        for (Node* picture : m_vecGuidePictures)
            picture->setVisible(false);
        director().resume();
    }
    if (m_pMenuUserDefault->getInt(StoreKey::Bolus) <= 0) {
        m_pMenuUserDefault->setInt(StoreKey::Bolus, kRefill);
    } else if (run.m_pPlayer->y() > 100) {
        run.m_pPlayer->big();
        addToCount(StoreKey::Bolus, -1);
    }
}

void GamePlayMenuLayer::share(Node* /*sender*/)
{
    playMenuSound();
}

void GamePlayMenuLayer::showTeahcer()
{
    const int step = static_cast<int>(GamePlayScene::current()->m_nGuideStep);
    if (step >= 0 && step < std::ssize(m_vecGuidePictures))
        m_vecGuidePictures[step]->setVisible(true);
}

void GamePlayMenuLayer::teacherChoose(Node* /*sender*/)
{
    playMenuSound();
}

void GamePlayMenuLayer::showOverBoard(bool won)
{
    constexpr std::array kBonusByHealth{0, 80, 150, 200};
    constexpr int kStartingMoney = 500;
    GameData::getInstance()->playSound(won ? "win.mp3" : "lose.mp3");
    if (won)
        addSprite(*this, "win.png", {400, 400});

    const GamePlayScene& run = *GamePlayScene::current();
    const std::string doneKey = StoreKey::sectionDone(run.m_pMapControl->m_nCurSection);
    // Read before the section is marked done below, or a first win would lose its bonus. Health
    // above 3 counts as 3. A score of 3000 with health 2 on a section not yet done gives 150 + 150
    // = 300.
    const int bonus =
        m_pMenuUserDefault->getBool(doneKey) ? 0 : kBonusByHealth[std::clamp(run.m_pPlayer->m_nBlood, 0, 3)];
    addToCount(StoreKey::MoneyCount, static_cast<int>(run.m_pPlayer->m_fRunScore) / 20 + bonus, kStartingMoney);
    if (won)
        m_pMenuUserDefault->setBool(doneKey, true);
}

void GamePlayMenuLayer::stop(Node* /*sender*/)
{
    playMenuSound();
    // With the dialog open the tap is ignored, since resuming here would let the run go on behind
    // it.
    if (runningScene()->childByTag(kExitForGameTag))
        return;
    if (director().isPaused())
        return director().resume();
    director().pause();
    runningScene()->addChild(exitForGame::create(), 1000, kExitForGameTag);
}

bool exitForGame::init()
{
    addDimmer(*this, 150);
    Node& floor = addRunWindow(*this, "res/csb/PauseView.csb", 0).child("PauseFloor");
    onClick(floor, "btnOver", [](Node*) {
        playClickSound();
        audio().stopMusic();
        // The pause belongs to the director, not to this dialog, so it has to be lifted before the
        // title scene takes over.
        director().resume();
        director().replaceScene(TitleScene::scene());
    });
    onClick(floor, "btnReturn", [this](Node*) {
        // Removal can destroy the dialog, so nothing after it may use `this`.
        removeFromParent();
        director().resume();
    });
    onClick(floor, "btnRestart", [](Node*) { restartRun("menu.mp3"); });
    return true;
}
