/*
 * Runs the board shown when the runner dies, and routes its three buttons. The board is built once
 * and then shown or hidden, while the dark mask behind it belongs to the running scene and is
 * found by name. Carrying on is only announced as an event here; giving up either ends in the
 * result window or leads back to the chapters.
 */
#include "GamePlay/gameOverUI.h"

#include "GameData/PlayerData.h"
#include "GamePlay/GamePlayMenuLayer.h"
#include "GamePlay/GamePlayScene.h"
#include "Loading/GameLoading.h"
#include "Scene/Common/Screen.h"

bool gameOverUI::init()
{
    initUI();
    return true;
}

void gameOverUI::initUI()
{
    m_pOverNode = &addRunWindow(*this, "res/csb/PauseView_over.csb", 1);
    Node& floor = m_pOverNode->child("PauseFloor");
    onClick(floor, "btnOver", this, &gameOverUI::exitGame);
    onClick(floor, "btnReturn", this, &gameOverUI::closeUI);
    onClick(floor, "btnRestart", this, &gameOverUI::restartGame);

    Node& halo = m_pOverNode->child("Sprite_2");
    halo.setVisible(true);
    halo.setZOrder(110);
    halo.runAction(forever(sequence(together(scaleTo(1, 1.8f), fadeOut(1)), scaleTo(0.01f, 1), fadeTo(1.5f, 220))));
}

void gameOverUI::open()
{
    setVisible(true);
    // The name lookup keeps a second call from stacking another mask and darkening the landscape
    // twice.
    if (!findScreen(kDeathMask))
        runningScene()->addChild(ColorLayer::createCover(kBlack.withAlpha(150)), 0)->setName(kDeathMask);
}

void gameOverUI::fitToWindow()
{
    setSize(visibleSize());
    placeRunWindow(*m_pOverNode);
}

void gameOverUI::close()
{
    setVisible(false);
    runningScene()->removeChildByName(kDeathMask);
}

void gameOverUI::closeUI(Node* /*sender*/)
{
    playClickSound();
    director().events().dispatch(kReliveEvent);
}

void gameOverUI::exitGame(Node* /*sender*/)
{
    playClickSound();
    const PlayerSprite& runner = *GamePlayScene::current()->m_pPlayer;
    GamePlayScene::abandonBonusScene();
    PlayerData& record = *PlayerData::getInstance();
    if (record.m_bIsInfinite) {
        record.m_nDistance = static_cast<int>(runner.m_fRunDistance);
        record.m_fScore = runner.m_fRunScore;
        setVisible(false);
        // An endless run stays in its scene and shows its result there. The board is hidden
        // without close(), so the mask stays up. The distance loses its fraction: 1234.9 is
        // recorded as 1234.
        return GamePlayMenuLayer::current()->InitSuccessWnd();
    }
    // With the flag still set, the title would pay for a guide run that was given up.
    record.m_bIsGuide = false;
    director().resume();
    director().replaceScene(GameLoading::preLoadScene(LoadMode::Chapters));
}

void gameOverUI::restartGame(Node* /*sender*/)
{
    restartRun("sounds/m_btn_click.mp3");
}
