/*
 * Starts the game and zeroes both balances, so that a shop test states the money it has with
 * setBalance() and then looks at what a purchase left behind.
 */
#pragma once

#include "GameData/Money.h"
#include "Scene/Common/Screen.h"
#include "Scene/Rewards/ExchangeDialogs.h"
#include "tests/support/GameTest.h"

/// A launched game without money, in which one screen at a time is shown alone.
class ShopTest : public GameTest {
protected:
    ShopTest()
    {
        launch();
        for (const char* sheet : {"pet/petAllPlist.plist", "number/num_3.plist"})
            spriteFrames().addSheet(sheet);
        setBalance(gold(0));
    }

    template <class Screen>
    Screen& open()
    {
        return openAlone<Screen>(0.3f);
    }

    static GameData& data() { return *GameData::getInstance(); }
    /// The other currency becomes 0.
    static void setBalance(Money money)
    {
        // One call writes both keys, so nothing is left from an earlier balance: gold(0) clears
        // diamonds too.
        store().setInt(StoreKey::Gold, money.isDiamonds ? 0 : money.amount);
        store().setInt(StoreKey::Diamond, money.isDiamonds ? money.amount : 0);
    }
    static bool isBroke() { return data().getGold() == 0 && data().getdiamond() == 0; }

    // Searches direct children only, by the dialog's class; a dialog nested deeper counts as
    // absent.
    static bool hasTopUpDialog(Node& parent, bool forDiamonds)
    {
        return std::ranges::any_of(parent.children(), [&](const auto& child) -> bool {
            return forDiamonds ? !!dynamic_cast<addDiamond*>(child.get()) : !!dynamic_cast<addGOLD*>(child.get());
        });
    }
};
