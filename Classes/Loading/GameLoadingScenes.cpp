#include "Loading/GameLoading.h"

#include "Bridge/Pay_SDK.h"
#include "Config/MapConfig.h"
#include "GameData/GameData.h"
#include "GameData/PlayerData.h"
#include "Scene/Common/Screen.h"
#include "User/CharAttr.h"

namespace {

/// The title menu, the start screen and the currency bar are always there; the mode says which of them show.
Scene* makeMenuScene([[maybe_unused]] int mode)
{
    Scene* scene = Scene::create();
    // PENDING: titleBg::create() at z-order 10, visible unless the mode is LoadMode::Title
    // PENDING: StartScene::create() at z-order 1, visible (and ShowAward(true)) only for LoadMode::StartScreen
    // PENDING: TitleScene::create() at z-order 0 with its start-music flag set, visible only for LoadMode::Title
    // PENDING: Chapter::create() at z-order 0, added last, only for LoadMode::Chapters
    return scene;
}

Scene* makeRunScene()
{
    // PENDING: GamePlayScene: by PlayerData, m_bIsGuide gives gameSceneGuide(), else m_bIsInfinite gives
    // gameSceneInfinite(), else GameScene(m_nChapter, m_nSection, MapConfig::getMapGkRunwayType(m_nChapter,
    // m_nSection))
    return Scene::create();
}

} // namespace

void GameLoading::loadCompleteInterface()
{
    if (m_nUIFileLoaded < m_nUIFileTotal || m_nUIPngLoaded < m_nUIPngTotal)
        return;
    // PENDING: TiantiRank::create(), hidden, into GameData::m_pTiantiRank if CharAttr's m_bLogin is set and it holds
    // none
    _LoadUI();
}

void GameLoading::_LoadUI()
{
    m_bFinishUILoading = true;
    GameData::getInstance()->SetFinishPreUI(true);
    useMenuResolution();
    director().replaceScene(makeMenuScene(m_nLoadMode));
    if (!std::exchange(m_sbFinishFristLoading, true))
        Pay_SDK::getInstance()->addStatistics(StatEvent::FirstMenuShown);
}

void GameLoading::loadCompleteGame()
{
    director().replaceScene(makeRunScene());
    startMusic(kRunMusic);
}
