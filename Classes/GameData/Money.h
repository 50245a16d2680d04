/*
 * Pairs an amount with its currency, so that callers can check, pay or grant it without choosing
 * between gold and diamonds themselves. `pay` does not look at the balance; call `isCovered`
 * first.
 */
#pragma once

#include "GameData/GameData.h"

/// An amount of gold or of diamonds.
struct Money {
    bool isDiamonds;
    int amount;

    bool isCovered() const
    {
        const GameData& progress = *GameData::getInstance();
        return (isDiamonds ? progress.getdiamond() : progress.getGold()) >= amount;
    }
    // `diamonds(20).pay()` grants -20 diamonds.
    void pay() const { Money{isDiamonds, -amount}.grant(); }
    void grant() const
    {
        if (isDiamonds)
            GameData::getInstance()->addDiamond(amount);
        else
            GameData::getInstance()->addGold(amount);
    }
};

constexpr Money gold(int amount)
{
    return {false, amount};
}
constexpr Money diamonds(int amount)
{
    return {true, amount};
}
