/*
 * Makes the single run record on first use and resets parts of it. `setInfinite` and
 * `rewindEndlessRun` both restore the first speed, but only the latter restarts the scenery.
 */
#include "GameData/PlayerData.h"

#include "Config/InfiniteCBg.h"

PlayerData* PlayerData::getInstance()
{
    static std::unique_ptr<PlayerData> instance;
    return madeOnFirstUse(instance);
}

void PlayerData::clearData()
{
    m_nDistance = 0;
    m_fScore = 0;
    m_nHp = 0;
}

void PlayerData::setInfinite(bool endless, AllSceneSec mode)
{
    m_nInfiniteSpeed = kFirstInfiniteSpeed;
    m_bIsInfinite = endless;
    m_nSceneModeSelect = mode;
}

void PlayerData::rewindEndlessRun()
{
    m_nInfiniteSpeed = kFirstInfiniteSpeed;
    m_bChangeBg = false;
    InfiniteCBg::getInstance()->Init();
}
