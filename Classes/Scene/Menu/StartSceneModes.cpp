/*
 * Decides what the start button does in the current game mode. btnStartCallback() picks a branch,
 * which checks what the player must have and either shows a tip or window and stays, or goes on.
 * Endless and track runs leave through leaveForRun(), ladder and versus games through
 * leaveForMatching(), and level mode opens the chapter screen within the same scene. Nothing is
 * charged until the checks have passed.
 */
#include "Scene/Menu/StartScene.h"

#include "Bridge/Pay_SDK.h"
#include "GameData/PlayerData.h"
#include "GameData/VersusRooms.h"
#include "Loading/GameLoading.h"
#include "Scene/Common/MenuParts.h"
#include "Scene/Levels/Chapter.h"
#include "Scene/Levels/chooseSection.h"
#include "Scene/Rank/MatchPlayerLayer.h"
#include "Scene/Rewards/ExchangeDialogs.h"

namespace {

constexpr int kLadderLives = 3;
constexpr Money kGoldTrackPrice = gold(1200);
constexpr Money kDiamondTrackPrice = diamonds(10);

} // namespace

void StartScene::btnStartCallback(Node* /*sender*/)
{
    if (isWindowOpen(*this))
        return;
    playClickSound();
    const int mode = GameData::getInstance()->GetCurSelMode();
    if (mode == GameMode::Endless)
        startWujinMode();
    else if (mode == GameMode::Level)
        startGuankaMode();
    else if (mode == GameMode::GoldTrack || mode == GameMode::DiamondTrack)
        startQGDZMode();
    else if (mode == GameMode::Ladder)
        startTiantiMode();
    else if (GameMode::isVersus(mode))
        startDuizhanMode();
}

void StartScene::startWujinMode()
{
    GameData& progress = *GameData::getInstance();
    if (!PlayerData::getInstance()->m_bIsInfinite)
        return;
    if (progress.getLife() <= 0) {
        addModal(*runningScene(), addLife::create());
        return;
    }
    Pay_SDK::getInstance()->addStatistics(StatEvent::EndlessStarted);
    // Taken only after the check above, so the count cannot drop below zero here.
    progress.addLife(-1);
    leaveForRun();
}

void StartScene::startGuankaMode()
{
    // The chapter screen is reused if it exists, together with the section screen if that was made
    // too.
    if (Node* carousel = findScreen(Chapter::kName)) {
        carousel->setVisible(true);
        if (Node* sections = findScreen(chooseSection::kName))
            sections->setVisible(true);
    } else {
        runningScene()->addChild(Chapter::create());
    }
    setVisible(false);
}

void StartScene::startQGDZMode()
{
    GameData& progress = *GameData::getInstance();
    const bool isGoldTrack = progress.GetCurSelMode() == GameMode::GoldTrack;
    const Money price = isGoldTrack ? kGoldTrackPrice : kDiamondTrackPrice;
    if (!price.isCovered())
        return progress.GenWinTip(isGoldTrack ? "gold_tip_QGDS" : "diamond_tip_QGDS");
    price.pay();
    leaveForRun();
}

void StartScene::startTiantiMode()
{
    GameData& progress = *GameData::getInstance();
    if (progress.getLife() < kLadderLives)
        return progress.GenWinTip("gold_hp");
    // The lives are only checked here. They travel in the entry, and leaveForMatching() has them
    // taken.
    leaveForMatching({.lives = kLadderLives});
}

// The order of the checks decides which tip appears when several fail: lives first, then the plays
// left in the room, then the price.
void StartScene::startDuizhanMode()
{
    GameData& progress = *GameData::getInstance();
    // The room number is used as an index without a check, so the mode must be a versus mode, as
    // btnStartCallback() ensures.
    const int number = roomOf(progress.GetCurSelMode());
    const VersusRoom& room = kVersusRooms[number];
    if (progress.getLife() < kVersusLives)
        return progress.GenWinTip("gold_hp_not_enough");
    if (playsLeftInRoom(number) <= 0)
        return progress.GenWinTip("gold_hp_Duizhan_left");
    if (!room.price.isCovered())
        return progress.GenWinTip(std::string(room.shortfallTip));

    leaveForMatching({.price = room.price, .lives = kVersusLives, .room = number});
}

void StartScene::leaveForRun()
{
    setVisible(false);
    director().replaceScene(GameLoading::scene());
}

void StartScene::leaveForMatching(const MatchEntry& entry)
{
    // Must follow the caller's checks, as no test is made here.
    entry.take();
    setVisible(false);
    MatchPlayerLayer* matching = MatchPlayerLayer::create();
    director().replaceScene(sceneWith(matching));
    matching->StartMatch(entry);
}
