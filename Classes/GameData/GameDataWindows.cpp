#include "GameData/GameData.h"

#include "Scene/Common/Screen.h"
#include "Scene/Menu/StartScene.h"
#include "Scene/Menu/titleBg.h"
#include "Scene/Rewards/ExchangeDialogs.h"
#include "Scene/Windows/TipWnd.h"

namespace {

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
    if (runningScene() && !isWindowOpen(*runningScene()))
        addModal(*runningScene(), addGOLD::create());
}

void GameData::hideAllWnd()
{
    for (const std::string_view name : {"StartScene", "TitleScene", "Qgds_enter", "TreasureHunt"}) {
        if (Node* screen = findScreen(name))
            screen->setVisible(false);
    }
    if (auto* preRun = findScreen<StartScene>("StartScene"))
        preRun->ShowAward(false);
    if (Node* contest = findScreen("Qgds_enter"))
        removeWithChildren(contest->childByName("ScoreRankLayer"));
    removeWithChildren(findScreen("Chapter"));
    removeWithChildren(findScreen("chooseSection"));
    SetTitleBgVisible(false);
}

void GameData::UpdateMoney()
{
    if (auto* bar = findScreen<titleBg>("titleBg"))
        bar->updateGameGold();
}

void GameData::SetTitleBgVisible(bool visible)
{
    if (Node* bar = findScreen("titleBg"))
        bar->setVisible(visible);
}
