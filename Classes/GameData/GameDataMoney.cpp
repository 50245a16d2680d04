/*
 * Changes the stored balances of gold, diamonds and lives, and carries out the purchases that
 * trade one for another. No balance is cached: each change reads the store, adds and writes back.
 * `addToStored` accepts a sum below zero, so the purchases compare balance and price before they
 * call it.
 */
#include "GameData/GameData.h"

#include "GameData/PropManage.h"
#include "utils/Records.h"

namespace {

constexpr std::array<GoldOffer, 5> kGoldOffers{{{5200, 10}, {11000, 20}, {28000, 50}, {55000, 100}, {88000, 150}}};
constexpr std::array<LifeOffer, 6> kLifeOffers{{{17, 5}, {30, 10}, {58, 20}, {140, 50}, {270, 100}, {500, 200}}};
constexpr std::array kPackDiamonds{20, 45, 70, 130, 225, 300, 550};

void addToStored(std::string_view key, int amount)
{
    store().setInt(key, saturatingSum(store().getInt(key), amount));
}

} // namespace

void GameData::addGold(int amount)
{
    addToStored(StoreKey::Gold, amount);
}

void GameData::addDiamond(int amount)
{
    addToStored(StoreKey::Diamond, amount);
}

void GameData::addLife(int amount)
{
    addToStored(StoreKey::Life, amount);
}

GoldOffer GameData::getExchangeGold(int offer) const
{
    // Offers count from 0: offer 1 gives 11000 gold for 20 diamonds.
    return recordAt(kGoldOffers, offer);
}

LifeOffer GameData::getExchangeLife(int offer) const
{
    return recordAt(kLifeOffers, offer);
}

int GameData::getDiamondTypeNum(int type) const
{
    return recordAt(kPackDiamonds, type);
}

bool GameData::hasDiamonds(int price)
{
    if (getdiamond() >= price)
        return true;
    // "Not enough diamonds". The exchange dialogs check first, and say so in a tip of their own.
    showMessageBox("钻石不足", "");
    return false;
}

void GameData::exchangeGold(int offer)
{
    const auto [gold, diamonds] = getExchangeGold(offer);
    // Both checks come before either balance changes. Were the gold cut at the limit of an int,
    // the full price would still be taken.
    if (!hasDiamonds(diamonds) || !hasRoomForGold(gold))
        return;
    addGold(gold);
    addDiamond(-diamonds);
}

void GameData::exchangeLife(int offer)
{
    const auto [diamonds, life] = getExchangeLife(offer);
    if (!hasDiamonds(diamonds) || !hasRoomForLives(life))
        return;
    addLife(life);
    addDiamond(-diamonds);
}

void GameData::buyStuff(int prop)
{
    // `addProp` makes an entry for whatever id it gets, so unknown ids must stop here.
    if (prop < 0 || prop >= PropId::Count)
        return;
    const int price = PropManage::getInstance()->GetItemPrice(prop);
    const std::string_view currency = PropId::costsDiamonds(prop) ? StoreKey::Diamond : StoreKey::Gold;

    setIsBuy(store().getInt(currency) >= price);
    if (getIsBuy()) {
        PropManage::getInstance()->addProp(prop, 1);
        addToStored(currency, -price);
    } else if (currency == StoreKey::Gold) {
        noGoldUI();
    }
}
