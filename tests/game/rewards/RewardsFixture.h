/*
 * Gives reward tests a launched game whose balances start at zero, and one value that holds all
 * three of them. Balances are written to the store and read back through GameData's getters, so a
 * test compares what the game itself reports.
 */
#pragma once

#include "GameData/GameData.h"
#include "GameData/PropManage.h"
#include "Scene/Common/Screen.h"
#include "tests/support/GameTest.h"

struct Wallet {
    int gold = 0;
    int diamonds = 0;
    int lives = 0;

    // Comparing whole wallets makes a test fail on a stray payment in another currency too.
    bool operator==(const Wallet&) const = default;
    friend void PrintTo(const Wallet& wallet, std::ostream* out)
    {
        *out << wallet.gold << " gold, " << wallet.diamonds << " diamonds, " << wallet.lives << " lives";
    }
};

/// A launched game with an empty wallet, in which one screen at a time is shown alone.
class RewardsTest : public GameTest {
protected:
    RewardsTest()
    {
        launch();
        spriteFrames().addSheet("number/num_3.plist");
        setWallet({});
    }

    template <class Screen>
    Screen& open()
    {
        return openAlone<Screen>(0.6f);
    }

    static GameData& data() { return *GameData::getInstance(); }
    static int propCount(int prop) { return PropManage::getInstance()->getPropNum(prop); }
    static Wallet wallet() { return {data().getGold(), data().getdiamond(), data().getLife()}; }
    static void setWallet(Wallet wallet)
    {
        store().setInt("gold", wallet.gold);
        store().setInt("diamond", wallet.diamonds);
        store().setInt("life", wallet.lives);
    }
};
