/*
 * Runs the overlay above a run and the ways out of that run. A pause holds the run until the last
 * digit of the count-down releases it, while restarting and leaving replace the whole scene. The
 * death board and the result floor are each made once and answer to events of the director,
 * through subscriptions that the layer keeps. leaveRun() sends kRunClosedEvent, on which
 * onRunClosed() records the progress, so the run and PlayerData must still be whole at that
 * moment.
 */
#include "GamePlay/GamePlayMenuLayer.h"

#include "Bridge/Pay_SDK.h"
#include "GameData/GameData.h"
#include "GameData/PlayerData.h"
#include "GameData/PropManage.h"
#include "GamePlay/GamePlayScene.h"
#include "GamePlay/gameOverUI.h"
#include "Loading/GameLoading.h"
#include "Scene/Common/Screen.h"
#include "Scene/Result/PickOffScene.h"

namespace {

constexpr int kScanRingTag = 0;
/// Where the run layer's score and distance boards end, with a little room.
constexpr float kCountersRight = 455;
constexpr int kBackdropTag = 500;
constexpr int kWindowZ = 1000;
constexpr std::string_view kCountDown = "countDown";
/// What the death board's black mask of alpha 150 leaves of the run beneath it.
constexpr Color kUnderDeathMask{105, 105, 105};

enum PauseButton { Continue = 1, Restart, Leave };

} // namespace

void leaveRun()
{
    // Sent before anything is dropped, since onRunClosed() reads the current run and the player's
    // record. The screen to go to is likewise chosen before clearData().
    if (GamePlayScene::current())
        director().events().dispatch(kRunClosedEvent);
    GamePlayScene::abandonBonusScene();
    useMenuResolution();
    PlayerData& record = *PlayerData::getInstance();
    director().replaceScene(
        GameLoading::preLoadScene(record.m_bIsInfinite ? LoadMode::StartScreen : LoadMode::Chapters));
    record.m_bIsGuide = false;
    record.clearData();
}

Layout& addRunWindow(Node& parent, std::string_view file, int zOrder)
{
    Layout& window = addLayout(parent, file, zOrder);
    placeRunWindow(window);
    swallowTouches(window);
    return window;
}

void placeRunWindow(Node& window)
{
    // A window of 400 by 300 on a screen of 960 by 640 goes to (280, 170).
    window.setPosition(visibleSize().center() - window.size().center());
}

void restartRun(const char* sound)
{
    const GamePlayScene* run = GamePlayScene::current();
    if (!run || run->m_bGuideKeySet)
        return;
    GameData::getInstance()->playSound(sound);
    // The new scene comes in through a fade of half a second, which needs a running director.
    director().resume();

    PlayerData& record = *PlayerData::getInstance();
    // The bonus scene's sky run belongs to no section.
    const bool isLevelInBonus = GamePlayScene::isBonusScene() && !record.m_bIsInfinite;
    // A copy, so that chapter, section and runway type outlast abandonBonusScene() and
    // clearData(), whatever these do to the objects they came from.
    const MapControl maps = isLevelInBonus ? MapControl(record.m_nChapter, record.m_nSection, 0) : *run->m_pMapControl;
    GamePlayScene::abandonBonusScene();
    record.clearData();
    director().replaceScene(GamePlayScene::GameScene(maps.m_nCurChapter, maps.m_nCurSection, maps.m_nRunwayType), 0.5f);
}

GamePlayMenuLayer* GamePlayMenuLayer::current()
{
    return runningScene() ? runningScene()->childByTag<GamePlayMenuLayer>(RunTag::Overlay) : nullptr;
}

bool GamePlayMenuLayer::init()
{
    // current() finds the overlay by this tag.
    setTag(RunTag::Overlay);
    m_pPropIconNode = addChild(Sprite::create());
    m_pPropIconNode->setPosition({-70, 15});
    // Lets the colour that InitReliveWnd() sets on the holder reach the icons.
    m_pPropIconNode->setCascadeColor(true);
    if (!PlayerData::getInstance()->m_bIsGuide)
        addPropIcons();
    addPauseButton();
    return true;
}

void GamePlayMenuLayer::addPropIcons()
{
    PropManage& props = *PropManage::getInstance();
    for (int prop = 0; prop < PropId::Count; ++prop) {
        if (props.getPropNum(prop) <= 0 || props.getPropIcon(prop).empty())
            continue;
        Sprite& icon = addSprite(*m_pPropIconNode, props.getPropIcon(prop));
        // propIcon() looks the icon up by this tag. The ring's tag is 0 as well, like the first
        // prop's, but it is a child of the icon and so doesn't collide.
        icon.setTag(prop);

        Sprite& ring = addSprite(icon, "otherPng/propScanImg.png", icon.size().center());
        ring.setTag(kScanRingTag);
        // The two relive props start without a ring; highlightProp() can show it later.
        ring.setVisible(prop != PropId::Relive && prop != PropId::SuperRelive);
        ring.runAction(forever(rotateBy(2, 360)));
    }
    placePropIcons();
}

/// From the right edge leftwards, in the order of the props.
void GamePlayMenuLayer::placePropIcons()
{
    for (int shown = 0; Node * icon : m_pPropIconNode->children()) {
        // Back to full size first, because fitPropIcons() measures bounding boxes and would
        // otherwise start from its last result.
        icon->setScale(1);
        // With a width of 960 and icons 100 wide, the first two get x 880 and 790, a step of 90;
        // the holder's own -70 puts them at 810 and 720.
        icon->setPosition({width() - 0.8f * icon->width() * (shown + 1) - 10 * shown, height() - 55});
        ++shown;
    }
    fitPropIcons();
}

/// A screen only 960 wide has no room for seven icons of full size beside the score and the distance.
void GamePlayMenuLayer::fitPropIcons()
{
    const auto& icons = m_pPropIconNode->children();
    // front() and back() need at least one child.
    if (icons.empty())
        return;
    const float holderX = m_pPropIconNode->x();
    const float right = holderX + icons.front()->boundingBox().right();
    const float left = holderX + icons.back()->boundingBox().x;
    if (left >= kCountersRight)
        return;
    // Shrinks the row towards its right edge, which stays put. With edges at 320 and 860 the scale
    // is 405 / 540 = 0.75, and an icon 270 left of the right edge ends 202.5 left of it.
    const float scale = (right - kCountersRight) / (right - left);
    for (Node* icon : icons) {
        icon->setX(right - (right - holderX - icon->x()) * scale - holderX);
        icon->setScale(scale);
    }
}

void GamePlayMenuLayer::highlightProp(int prop, bool highlighted)
{
    // A prop that was not brought along, or is used up, has no icon and is passed over.
    if (Node* icon = propIcon(prop))
        icon->childByTag(kScanRingTag)->setVisible(highlighted);
}

void GamePlayMenuLayer::addPauseButton()
{
    Menu* menu = addChild(Menu::create());
    menu->setPosition({});
    m_pPauseItem = menu->addChild(MenuItem::create("otherPng/pause.png"));
    m_pPauseItem->setAnchor({1, 1});
    m_pPauseItem->setPosition({width(), height()});
    m_pPauseItem->setOnClick([this](Node* sender) { openPauseTips(sender); });
    showPauseButton(true);
}

void GamePlayMenuLayer::fitToWindow()
{
    // Comes first, since the placing below works from width(), height() and size().
    setSize(visibleSize());
    placePropIcons();
    m_pPauseItem->setPosition({width(), height()});
    if (m_pPauseView)
        placeRunWindow(*m_pPauseView);
    if (m_pOverUI)
        m_pOverUI->fitToWindow();
    if (Node* dial = childByName(kCountDown))
        dial->setPosition(size().center());
}

void GamePlayMenuLayer::withoutPauseWindow(const std::function<void()>& take)
{
    // The backdrop and the window stay in the tree, hidden, after a pause, so each node's own
    // state is noted; showing them all afterwards would open a closed window. `take` must not
    // remove these nodes, which are held as plain pointers.
    std::vector<std::pair<Node*, bool>> shown;
    for (Node* node : {childByTag(kBackdropTag), m_pPauseView, childByName(kCountDown)}) {
        if (node)
            shown.emplace_back(node, node->isVisible());
    }
    for (auto [node, isShown] : shown)
        node->setVisible(false);
    take();
    for (auto [node, isShown] : shown)
        node->setVisible(isShown);
}

void GamePlayMenuLayer::showPauseButton(bool show)
{
    // Asking for the button is not enough: it stays hidden in the bonus scene and in the guide.
    m_pPauseItem->setVisible(show && !GamePlayScene::isBonusScene() && !PlayerData::getInstance()->m_bIsGuide);
}

void GamePlayMenuLayer::InitReliveWnd()
{
    showPauseButton(false);
    // Later deaths reopen the same board. Subscribing again each time would revive the runner, and
    // count it, more than once per event.
    if (!m_pOverUI) {
        m_pOverUI = addChild(gameOverUI::create());
        m_pReliveListener = director().events().subscribe(kReliveEvent, -1, [this] {
            // The run that waits under a bonus scene listens too.
            if (!isOnStage())
                return;
            Pay_SDK::getInstance()->addStatistics(StatEvent::Revived);
            GamePlayScene::current()->roleReLive();
        });
    }
    m_pOverUI->open();
    // The mask lies under the overlay, whose icons must darken with the run all the same.
    m_pPropIconNode->setColor(kUnderDeathMask);
}

void GamePlayMenuLayer::closeDeathBoard()
{
    if (m_pOverUI)
        m_pOverUI->close();
    // Undoes the tint from InitReliveWnd(), which would otherwise stay on the icons after a
    // revival.
    m_pPropIconNode->setColor(kWhite);
    showPauseButton(true);
}

void GamePlayMenuLayer::InitSuccessWnd()
{
    // The subscription doubles as the mark that the floor has been opened.
    if (m_pSuccessListener)
        return;
    m_pPickOffScene = addChild(PickOffScene::create());
    // The floor covers the run; hidden, the run's buttons take no more of the keys that stand for them, which
    // would press whatever lies on the floor at their place.
    GamePlayScene::current()->HideTip();
    GamePlayScene::current()->setVisible(false);
    // Closing a run advances the chapter only from here on; a run left from the pause window
    // before any result has no such listener.
    m_pSuccessListener = director().events().subscribe(kRunClosedEvent, -2, [this] { onRunClosed(); });
}

void GamePlayMenuLayer::onRunClosed()
{
    PlayerData& record = *PlayerData::getInstance();
    GameData& progress = *GameData::getInstance();
    if (const GamePlayScene* run = GamePlayScene::current(); run && !record.m_bIsInfinite) {
        const MapControl& maps = *run->m_pMapControl;
        const int newestChapter = progress.getCurChapterId();
        // Sections and chapters of the map count from 0, the newest chapter from 1. Finishing
        // section 9 of 10 in chapter 2 with the newest at 3 opens 4, while finishing chapter 0
        // again changes nothing (0 + 1 < 3). The newest may end up one past the map count, but no
        // further.
        if (maps.m_nCurSection + 1 >= maps.m_nGkNum && maps.m_nCurChapter + 1 >= newestChapter &&
            newestChapter <= maps.getMapCount())
            progress.setCurChapterId(newestChapter + 1);
    }
    record.SetCurKillEmenyCount(0);
    record.SetCurTouchCoinCount(0);
}

// The flag is set only if the run is not held, so a refused click leaves it as it was, and a
// second click during a pause does nothing.
void GamePlayMenuLayer::openPauseTips(Node* /*sender*/)
{
    // A run that is held already (won, on its relive offer or death board, off to the bonus scene) must not be set
    // going by the count-down, so it opens no pause window.
    if (!GamePlayScene::current()->m_bPauseRun && !std::exchange(m_bPauseOpen, true))
        PopPauseBattleWnd();
}

void GamePlayMenuLayer::PopPauseBattleWnd()
{
    GamePlayScene::current()->pauseAllAction();
    playClickSound();
    // Built at the first pause and only shown again afterwards. The tags tell stopHandle() which
    // button was pressed.
    if (!m_pPauseView) {
        addChild(ColorLayer::createCover({150, 150, 150, 150}), 0, kBackdropTag);
        m_pPauseView = &addRunWindow(*this, "res/csb/PauseView.csb", kWindowZ);
        Node& floor = m_pPauseView->child("PauseFloor");
        onClick(floor, "btnReturn", this, &GamePlayMenuLayer::stopHandle).setTag(Continue);
        onClick(floor, "btnRestart", this, &GamePlayMenuLayer::stopHandle).setTag(Restart);
        onClick(floor, "btnOver", this, &GamePlayMenuLayer::stopHandle).setTag(Leave);
    }
    childByTag(kBackdropTag)->setVisible(true);
    m_pPauseView->setVisible(true);
}

void GamePlayMenuLayer::stopHandle(Node* sender)
{
    playClickSound();
    switch (sender->tag()) {
    case Continue:
        // Keeps the run held through the count-down; stopEndHandle() clears the flag.
        GamePlayScene::current()->m_bPauseRun = true;
        startCountDown();
        break;
    case Restart:
        closePause();
        restart(sender);
        break;
    case Leave:
        playClickSound();
        leaveRun();
    }
    // Only the window goes: after Continue the backdrop stays until the count-down is over.
    m_pPauseView->setVisible(false);
}

void GamePlayMenuLayer::startCountDown()
{
    Sprite& dial = addSprite(*this, "otherPng/contiuneGameScanBg.png", size().center(), kWindowZ);
    // fitToWindow() and withoutPauseWindow() find the dial by this name.
    dial.setName(kCountDown);
    Sprite& sweep = addSprite(dial, "otherPng/contiuneGameScan.png", dial.size().center());
    sweep.setAnchor({1, 0.5f});
    // Three degrees each hundredth of a second make a full turn in 1.2 seconds.
    sweep.runAction(forever(rotateBy(0.01f, 3)));

    const auto addDigit = [&](int digit, float after, Action then) {
        Sprite& picture = addSprite(dial, formatText("otherPng/continueScaleN%d.png", digit), dial.size().center());
        picture.setOpacity(0);
        picture.runAction(sequence(delay(after), fadeIn(0.5f), fadeOut(0.5f), std::move(then)));
    };
    // The digits show from 0 to 1, 1.2 to 2.2 and 2.5 to 3.5 seconds, so the run goes on after
    // 3.5. The last one ends in stopEndHandle() instead of hiding itself.
    addDigit(3, 0, hideSelf());
    addDigit(2, 1.2f, hideSelf());
    addDigit(1, 2.5f, call(this, &GamePlayMenuLayer::stopEndHandle));
}

void GamePlayMenuLayer::stopEndHandle(Node* lastDigit)
{
    // The parent is the dial, which takes the sweep and all the digits with it, so `lastDigit`
    // must not be used below.
    lastDigit->parent()->removeFromParent();
    GamePlayScene& run = *GamePlayScene::current();
    run.m_bPauseRun = false;
    run.resumeAllAction();
    closePause();
}

void GamePlayMenuLayer::closePause()
{
    childByTag(kBackdropTag)->setVisible(false);
    // Without this the pause button would open no further window.
    m_bPauseOpen = false;
}

void GamePlayMenuLayer::restart(Node* sender)
{
    // The step to the next section has to come before restartRun(), which copies the section from
    // the map control.
    if (sender && sender == m_pNextSectionButton)
        GamePlayScene::current()->m_pMapControl->setNextGk();
    restartRun("menu.mp3");
}
