/*
 * Shows, hides and removes windows of the running scene. Screens are looked up by name on each
 * call rather than remembered, and each result is tested for null, so these methods can be called
 * whichever screens are present.
 */
#include "GameData/GameData.h"

#include "Scene/Common/Screen.h"
#include "Scene/Levels/Chapter.h"
#include "Scene/Levels/chooseSection.h"
#include "Scene/Menu/StartScene.h"
#include "Scene/Menu/TitleScene.h"
#include "Scene/Menu/titleBg.h"
#include "Scene/Rank/Qgds_enter.h"
#include "Scene/Rewards/ExchangeDialogs.h"
#include "Scene/Rewards/TreasureHunt.h"
#include "Scene/Windows/TipWnd.h"

namespace {

// Takes null, so that the result of a search can be passed straight in.
void removeWithChildren(Node* window)
{
    if (!window)
        return;
    window->removeAllChildren();
    window->removeFromParent();
}

} // namespace

void GameData::GenWinTip(std::string_view key)
{
    if (runningScene())
        TipWnd::open(*runningScene(), key, kPopUpZ);
}

void GameData::noGoldUI()
{
    // `buyStuff` calls this on each purchase that lacks gold; the check keeps the dialogs from
    // piling up.
    if (runningScene() && !isWindowOpen(*runningScene()))
        addModal(*runningScene(), addGOLD::create());
}

void GameData::hideAllWnd()
{
    // These four are only hidden and stay in the scene, unlike the chapter and section screens
    // below, which are removed.
    for (const std::string_view name : {StartScene::kName, TitleScene::kName, Qgds_enter::kName, TreasureHunt::kName}) {
        if (Node* screen = findScreen(name))
            screen->setVisible(false);
    }
    if (auto* preRun = findScreen<StartScene>(StartScene::kName))
        preRun->ShowAward(false);
    if (Node* contest = findScreen(Qgds_enter::kName))
        removeWithChildren(contest->childByName("ScoreRankLayer"));
    removeWithChildren(findScreen(Chapter::kName));
    removeWithChildren(findScreen(chooseSection::kName));
    SetTitleBgVisible(false);
}

void GameData::UpdateMoney()
{
    if (auto* bar = findScreen<titleBg>(titleBg::kName))
        bar->updateGameGold();
}

void GameData::SetTitleBgVisible(bool visible)
{
    if (Node* bar = findScreen(titleBg::kName))
        bar->setVisible(visible);
}
