/*
 * Asks before leaving the game: one button plays a click, ends the game through the channel's SDK
 * and reports the seconds since launch, while the other removes the window.
 */
#include "Scene/Windows/exitGame.h"

#include "Bridge/ChannelSdk.h"
#include "GameData/GameData.h"
#include "Scene/Common/Screen.h"
#include "User/CharAttr.h"

void exitGame::open(Node& opener)
{
    // The tag checked here is the one the new window is added with, which is how a second request
    // finds the first.
    if (!isWindowOpen(opener, ExitDialogTag))
        runningScene()->addChild(create(), kPopUpZ, ExitDialogTag);
}

bool exitGame::init()
{
    setName("exitGame");
    swallowTouches(*this);
    m_pDimLayer = addDimmer(*this);
    auto& floor = addLayout(*this, "res/csb/ExitFloorLayer.csb").child("exitFloor");
    onClick(floor, "btnExitSmall", this, &exitGame::SureExitGameCallback);
    onClick(floor, "btnReturn", this, &exitGame::closeUI);
    return true;
}

void exitGame::SureExitGameCallback(Node*)
{
    playClickSound();
    ChannelSdk::getInstance()->FinishGame();
    CharAttr::getInstance()->SubmitAgvTm(GameData::getInstance()->secondsSinceLaunch());
}

void exitGame::closeUI(Node*)
{
    playClickSound();
    removeFromParent();
}
