/*
 * Fills two price tables in code and looks values up by id. Init must run first, or a lookup gives
 * its fallback.
 */
#include "Config/PriceTables.h"

#include "GameData/GameData.h"
#include "GameData/PropManage.h"
#include "utils/Records.h"

void CoinConfData::Init()
{
    constexpr std::array<int, kChapterCount> livesByChapter{1, 1, 1, 2, 3};
    for (int level = 1; level <= kLevelCount; ++level) {
        // Level 3 pays 200 + 50 * 2 = 300.
        m_mapCoin[level] = 200 + 50 * (level - 1);
        // Levels count from 1, hence the - 1: without it the last level of a chapter would take
        // the next chapter's cost.
        m_mapTili[level] = livesByChapter[(level - 1) / kSectionsPerChapter];
    }
}

int CoinConfData::GetCoinByLv(int levelId) const
{
    return valueOr(m_mapCoin, levelId, 0);
}

int CoinConfData::GetTili(int levelId) const
{
    return valueOr(m_mapTili, levelId, 1000);
}

void ItemPriceConfData::Init()
{
    m_mapPrice = {{PropId::Rush, 1000},   {PropId::Relive, 1500},   {PropId::Score, 800},   {PropId::Shield, 800},
                  {PropId::SuperRush, 5}, {PropId::SuperRelive, 5}, {PropId::SuperScore, 5}};
}

int ItemPriceConfData::GetItemPrice(int propId) const
{
    return valueOr(m_mapPrice, propId, 0);
}
