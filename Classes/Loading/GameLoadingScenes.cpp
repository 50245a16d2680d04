/*
 * Builds the scene that follows a loading screen once its textures have arrived. The menu path
 * waits for two counters and ends in a scene whose mode decides what is visible; the run path
 * picks the guide, endless or section run from PlayerData. Both replace the loading scene, which
 * ends its work.
 */
#include "Loading/GameLoading.h"

#include "Bridge/Pay_SDK.h"
#include "Config/MapConfig.h"
#include "GameData/GameData.h"
#include "GameData/PlayerData.h"
#include "GamePlay/GamePlayScene.h"
#include "Scene/Common/Screen.h"
#include "Scene/Levels/Chapter.h"
#include "Scene/Menu/StartScene.h"
#include "Scene/Menu/TitleScene.h"
#include "Scene/Menu/titleBg.h"
#include "Scene/Rank/TiantiRank.h"
#include "User/CharAttr.h"

namespace {

/// The title menu, the start screen and the currency bar are always there; the mode says which of them show.
Scene* makeMenuScene(int mode)
{
    Scene* scene = Scene::create();
    scene->addChild(titleBg::create(), 10)->setVisible(mode != LoadMode::Title);
    scene->addChild(StartScene::create(), 1)->setVisible(mode == LoadMode::StartScreen);
    TitleScene* title = scene->addChild(TitleScene::create(), 0);
    title->m_bPlayMusic = true;
    title->setVisible(mode == LoadMode::Title);
    if (mode == LoadMode::Chapters)
        scene->addChild(Chapter::create(), 0);
    return scene;
}

Scene* makeRunScene()
{
    const PlayerData& record = *PlayerData::getInstance();
    // The guide is tested first, so it wins if both flags are set.
    if (record.m_bIsGuide)
        return GamePlayScene::gameSceneGuide();
    if (record.m_bIsInfinite)
        return GamePlayScene::gameSceneInfinite();
    return GamePlayScene::GameScene(record.m_nChapter, record.m_nSection,
                                    MapConfig::getMapGkRunwayType(record.m_nChapter, record.m_nSection));
}

} // namespace

void GameLoading::loadCompleteInterface()
{
    // Called after every menu texture. Sheets and pictures are counted apart, and both must be
    // complete. On a return to the menus no sheets are queued, so their test is 0 < 0 and the
    // pictures alone decide.
    if (m_nUIFileLoaded < m_nUIFileTotal || m_nUIPngLoaded < m_nUIPngTotal)
        return;
    if (CharAttr::getInstance()->m_bLogin) {
        // Built ahead and out of sight, so the ladder's mode, which its build sets, is not yet the player's choice.
        const int mode = GameData::getInstance()->GetCurSelMode();
        TiantiRank::held();
        GameData::getInstance()->SetCurSelMode(mode);
    }
    _LoadUI();
}

void GameLoading::_LoadUI()
{
    // From now on a menu loading skips clearing the caches and reloading the sheets.
    m_bFinishUILoading = true;
    GameData::getInstance()->SetFinishPreUI(true);
    useMenuResolution();
    director().replaceScene(makeMenuScene(m_nLoadMode));
    // exchange returns the old value, so the event is sent for the first menu only, until the flag
    // is reset with the game.
    if (!std::exchange(m_sbFinishFristLoading, true))
        Pay_SDK::getInstance()->addStatistics(StatEvent::FirstMenuShown);
}

void GameLoading::loadCompleteGame()
{
    director().replaceScene(makeRunScene());
    startMusic(kRunMusic);
}
