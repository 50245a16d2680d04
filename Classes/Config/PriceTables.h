#pragma once

#include "utils/Singleton.h"

#include <map>

/// What each level pays and costs.
class CoinConfData : public CSingleton<CoinConfData> {
public:
    void Init();
    int GetCoinByLv(int levelId) const;
    /// The lives that a start costs; more than anyone has for an unknown level.
    int GetTili(int levelId) const;

private:
    std::map<int, int> m_mapCoin;
    std::map<int, int> m_mapTili;
};

class ItemPriceConfData : public CSingleton<ItemPriceConfData> {
public:
    void Init();
    /// In the prop's currency; 0 for an unknown one.
    int GetItemPrice(int propId) const;

private:
    std::map<int, int> m_mapPrice;
};
