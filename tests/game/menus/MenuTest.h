/*
 * Brings the game to a menu with a known purse and gives tests short ways to read the player's
 * data. The constructor launches the game, openMenus writes the purse to the store and then
 * rebuilds the scene, and purse() reads it back through GameData.
 */
#pragma once

#include "GameData/PlayerData.h"
#include "GameData/VersusRooms.h"
#include "Loading/GameLoading.h"
#include "Scene/Common/Screen.h"
#include "tests/support/GameTest.h"

struct Purse {
    int lives = 0;
    int gold = 0;
    int diamonds = 0;

    bool operator==(const Purse&) const = default;
    // GoogleTest prints a purse with this when a comparison fails.
    friend std::ostream& operator<<(std::ostream& out, const Purse& purse)
    {
        return out << purse.lives << " lives, " << purse.gold << " gold, " << purse.diamonds << " diamonds";
    }
};

/// The launched game of a player who is past the guide and has seen today's sign-in board.
class MenuTest : public GameTest {
protected:
    MenuTest()
    {
        // Both values must be stored before launch, so that the game starts with them.
        store().setBool(StoreKey::IsNewbie, true);
        store().setInt(StoreKey::LastSignInShownDay, wallClock().localTime().tm_mday);
        launch();
    }

    /// Builds the menus anew, with no life about to grow back.
    void openMenus(int loadMode, Purse purse = {})
    {
        store().setInt(StoreKey::Life, purse.lives);
        store().setInt(StoreKey::Gold, purse.gold);
        store().setInt(StoreKey::Diamond, purse.diamonds);
        store().setInt64(StoreKey::LastLifeTime, wallClock().seconds());
        director().replaceScene(GameLoading::preLoadScene(loadMode));
        until("GameLoading");
        untilGone("GameLoading");
        if (loadMode == LoadMode::StartScreen)
            tap("AwardNode>btnGiftOut");
        // Comes last, so that a test sees only the statistics its own actions cause.
        statistics().clear();
    }

    static GameData& data() { return *GameData::getInstance(); }
    static PlayerData& record() { return *PlayerData::getInstance(); }
    static Purse purse() { return {data().getLife(), data().getGold(), data().getdiamond()}; }
    static int now() { return static_cast<int>(wallClock().seconds()); }
};
