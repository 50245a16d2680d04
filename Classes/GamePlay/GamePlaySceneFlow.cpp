#include "GamePlay/GamePlayScene.h"

#include "Bridge/ChannelSdk.h"
#include "Bridge/Pay_SDK.h"
#include "GameData/GameData.h"
#include "GameData/PlayerData.h"
#include "GameData/PropManage.h"
#include "GamePlay/GamePlayMenuLayer.h"
#include "Scene/Common/Screen.h"
#include "User/CharAttr.h"

#include <filesystem>

namespace {

constexpr std::string_view kStillPicture = "visitPng";
/// Under the pause window.
constexpr int kPausePictureZ = 500;
constexpr std::string_view kExitDialog = "ExitFloorLayer";
constexpr float kReviveRushDistance = 10;

Action deathShake()
{
    return jumpBy(0.2f, {}, -10, 10);
}

ColorLayer* addClearCover(Node& scene)
{
    return scene.addChild(ColorLayer::createCover(kWhite.withAlpha(0)), RunZ::Cover);
}

/// Reads the picture back and deletes its file. A full disk leaves the picture in memory, which serves as well.
/// It covers the window as it was taken, bars and all, so that nothing moves beside it.
Sprite* takeStillPicture(const std::string& path, bool isWanted, const RenderTexture& capture)
{
    Texture* texture = isWanted && !path.empty() ? textures().load(path) : nullptr;
    if (!path.empty()) {
        textures().remove(path);
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
    }
    if (isWanted && !texture)
        texture = capture.toTexture();
    Sprite* picture = texture ? Sprite::create(texture) : nullptr;
    if (picture) {
        const Rect& area = capture.area();
        picture->setName(kStillPicture);
        picture->setAnchor(kAnchorBottomLeft);
        picture->setPosition(area.origin());
        picture->setSize(area.size());
        picture->setShownPastDesignArea(true);
    }
    return picture;
}

} // namespace

void GamePlayScene::displayRelive()
{
    if (m_bWin)
        return;
    m_pPlayer->m_nBlood = 0;
    m_bPauseRun = true;
    updateWnd();
    if (m_bHasReliveProp)
        return offerRelive();

    // Without the overlay there is no board to open, and the run stays held.
    GamePlayMenuLayer* board = overlay();
    if (!board)
        return;
    m_pPlayer->m_bWaitRelive = false;
    const int request = ++m_nStillPictureRequest;
    runAction(sequence(deathShake(), call([this, request] {
                           if (request == m_nStillPictureRequest)
                               deadSceneEffect();
                       })));
    board->InitReliveWnd();
}

void GamePlayScene::offerRelive()
{
    runAction(deathShake());
    closePropOffer();
    m_pPlayer->m_bWaitRelive = true;
    offerProp(PropId::Relive, "deadWalking.png");
    offerProp(PropId::SuperRelive, "otherPng/pic_item_d2.png");
    m_pPropOfferMenu->setVisible(true);
    m_pPropOfferMenu->setZOrder(zOrder() + 1);
    if (m_vecPropTimers.empty()) {
        m_bHasReliveProp = false;
        displayRelive();
    }
}

void GamePlayScene::deadSceneEffect()
{
    removeChildByName(kStillPicture);
    GamePlayMenuLayer* board = overlay();
    if (!board)
        return;
    // The death board stays live above the picture, and must not shake along inside it.
    board->setVisible(false);
    requestStillPicture([this](Sprite* picture) { addChild(picture, RunZ::Cover)->runAction(deathShake()); });
    board->setVisible(true);
}

void GamePlayScene::requestStillPicture(std::function<void(Sprite*)> show)
{
    const int request = ++m_nStillPictureRequest;
    RenderTexture* capture = RenderTexture::capture(*parent());
    capture->saveAsPng("visitScenePng.png",
                       [self = RefPtr(this), request, show, capture = RefPtr(capture)](const std::string& path) {
                           const bool isWanted = self->isOnStage() && request == self->m_nStillPictureRequest;
                           if (Sprite* picture = takeStillPicture(path, isWanted, *capture))
                               show(picture);
                       });
}

/// A picture of the old shape would leave the new edges uncovered, or stand beyond them.
void GamePlayScene::retakeStillPicture()
{
    GamePlayMenuLayer* board = overlay();
    const bool isPaused = board && board->childByName(kStillPicture);
    const bool isDead = childByName(kStillPicture);
    if (!isOnStage() || !board || !(isPaused || isDead))
        return;
    board->removeChildByName(kStillPicture);
    removeChildByName(kStillPicture);
    // Taken as it was the first time: a pause's with the overlay's buttons but not its window, a death's without the
    // overlay.
    if (isPaused) {
        board->withoutPauseWindow(
            [this] { requestStillPicture([this](Sprite* picture) { overlay()->addChild(picture, kPausePictureZ); }); });
    } else {
        board->setVisible(false);
        requestStillPicture([this](Sprite* picture) { addChild(picture, RunZ::Cover); });
        board->setVisible(true);
    }
}

void GamePlayScene::roleReLive()
{
    director().resume();
    ++m_nStillPictureRequest;
    removeChildByName(kStillPicture);
    overlay()->closeDeathBoard();

    m_bPauseRun = false;
    m_bObjBlocked = false;
    m_fPlayerMoveX = 5;
    m_pPlayer->m_nJumpCount = 0;
    m_pPlayer->m_nBlood = m_pPlayer->m_nMaxBlood;
    updateWnd();
    startRush(kReviveRushDistance);
}

void GamePlayScene::saveRunner() const
{
    PlayerData& record = *PlayerData::getInstance();
    record.m_nDistance = static_cast<int>(m_pPlayer->m_fRunDistance);
    record.m_fScore = m_pPlayer->m_fRunScore;
    record.m_nHp = m_pPlayer->m_nBlood;
}

void GamePlayScene::winPlayerDrop(float y)
{
    if (!std::exchange(m_bIsRush, false))
        return;
    m_fRushDistance = 0;
    endRush();
    m_pPlayer->runAction(moveTo(0.4f, {m_pPlayer->x() + 20, y}));
}

void GamePlayScene::winStep()
{
    const int step = m_nWinStep++;
    if (step == 0) {
        removeAttackAnchor();
        m_pPlayer->runAction(sequence(rotateTo(0.1f, 0), moveBy(2.5f, {1920, 0})));
    } else if (step == 1) {
        m_bGameOver = true;
        if (m_bNoSuccessWnd)
            return;
        m_pPlayer->stopAllActions();
        overlay()->InitSuccessWnd();
    }
}

void GamePlayScene::removeAttackAnchor()
{
    if (m_pAttAnchor)
        std::exchange(m_pAttAnchor, nullptr)->removeFromParent();
}

void GamePlayScene::enterCoinScene()
{
    if (isBonusScene())
        return;
    m_bPauseRun = true;
    saveRunner();
    PlayerData& record = *PlayerData::getInstance();
    record.m_nPlayMode = PlayMode::Bonus;
    record.m_fSpeed = record.m_fSaveSpeed = m_fSpeed;
    record.m_fSaveMapMoveSpeed = static_cast<float>(std::exchange(m_nMapMoveSpeed, 10));
    updateWnd();
    m_pPlayer->ShowBlastEffect(true);

    ColorLayer* cover = addClearCover(*parent());
    cover->setTag(RunTag::BonusCover);
    cover->runAction(sequence(fadeIn(0.35f), call(this, &GamePlayScene::PrepareReplaceSceneCallback)));
}

void GamePlayScene::PrepareReplaceSceneCallback(Node* /*cover*/)
{
    director().pushScene(GameScenePickupCoin());
    // Only once this frame is over, or the run would take one more step as if it were the bonus scene.
    director().post([self = RefPtr(this)] { self->m_bPauseRun = false; });
}

void GamePlayScene::outCoinScene()
{
    m_bNoSuccessWnd = true;
    m_bPauseRun = true;
    saveRunner();
    PlayerData::getInstance()->m_nPlayMode = PlayMode::Normal;
    director().resume();
    addClearCover(*parent())->runAction(
        sequence(fadeIn(0.8f), delay(0.5f), call(this, &GamePlayScene::PreparePopSceneCallback)));
}

void GamePlayScene::PreparePopSceneCallback(Node* /*cover*/)
{
    director().popScene();
    m_bFromCoinSceneEffect = true;
}

void GamePlayScene::PreparePopSceneCallback0()
{
    auto* cover = parent()->childByTag<ColorLayer>(RunTag::BonusCover);
    if (!cover)
        return;
    cover->runAction(sequence(fadeOut(1.5f), call(this, &GamePlayScene::PreparePopSceneCallback1)));
    PlayerData& record = *PlayerData::getInstance();
    m_nMapMoveSpeed = static_cast<int>(std::exchange(record.m_fSaveMapMoveSpeed, 0));
    m_fSpeed = std::exchange(record.m_fSaveSpeed, 0);
}

void GamePlayScene::PreparePopSceneCallback1(Node* cover)
{
    cover->removeFromParent();
}

void GamePlayScene::abandonBonusScene()
{
    director().dropSuspendedScenes();
    if (!isBonusScene())
        return;
    PlayerData& record = *PlayerData::getInstance();
    record.m_nPlayMode = PlayMode::Normal;
    record.m_fSpeed = record.m_fSaveSpeed = record.m_fSaveMapMoveSpeed = 0;
    record.clearData();
    m_bFromCoinSceneEffect = false;
}

void GamePlayScene::pauseAllAction()
{
    pause();
    // Missiles and flying pick-ups would otherwise go on behind the picture, and be somewhere else afterwards.
    for (Node* node : children())
        node->pause();
    overlay()->removeChildByName(kStillPicture);
    requestStillPicture([this](Sprite* picture) { overlay()->addChild(picture, kPausePictureZ); });
}

void GamePlayScene::resumeAllAction()
{
    resume();
    for (Node* node : children())
        node->resume();
    ++m_nStillPictureRequest;
    overlay()->removeChildByName(kStillPicture);
}

void GamePlayScene::onKeyReleased(Key key)
{
    // The guide's last step clears the newbie flag as it opens, but its overlay still holds the run.
    if (key != Key::Back || m_bIsNewbieRun || m_pGuideClip || !overlay())
        return;
    // Each press adds one more dialog, on top of those already open. They stand beside the overlay, not inside the
    // run layer, or the pause window and the death board would hide them.
    Layout& dialog = addLayout(*parent(), "res/csb/ExitFloorLayer.csb", kTopmostZ);
    dialog.setName(kExitDialog);
    dialog.setScale(0.8f);
    dialog.setAnchor(kAnchorCenter);
    placeExitDialogs();
    onClick(dialog, "exitFloor/btnExitSmall", this, &GamePlayScene::onExitGameCallback);
    onClick(dialog, "exitFloor/btnReturn", this, &GamePlayScene::onCloseExitWnd);
}

void GamePlayScene::placeExitDialogs()
{
    if (!parent())
        return;
    for (Node* node : parent()->children()) {
        if (node->name() == kExitDialog)
            node->setPosition(visibleSize().center());
    }
}

void GamePlayScene::onExitGameCallback(Node* /*sender*/)
{
    CharAttr::getInstance()->SubmitAgvTm(
        static_cast<int>(wallClock().seconds() - GameData::getInstance()->GetFirstLoginTm()));
    ChannelSdk::getInstance()->FinishGame();
}

void GamePlayScene::onCloseExitWnd(Node* sender)
{
    // The dialog whose button it was, which need not be the topmost.
    for (Node* node = sender; node && node != parent(); node = node->parent()) {
        if (node->name() == kExitDialog)
            return node->removeFromParent();
    }
    parent()->removeChildByName(kExitDialog);
}
