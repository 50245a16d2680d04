/*
 * Holds the player's data for the running game, such as owned ids, VIP level, daily counters and
 * sound switches, backed by the store. The constructor settles the change of day first and then
 * reads the counters; Init adds the owned ids and the level records. Setters write to the store at
 * once, but adding a role, ride or pet changes only memory until saveUserInfo writes the lists.
 */
#include "GameData/GameData.h"

#include "Config/TinyXmlFile.h"
#include "GameData/NumberLists.h"
#include "GameData/StoredTime.h"
#include "utils/Records.h"
#include "utils/Singleton.h"

namespace {

// Plays a day for each room. Rooms count from 1, so a lookup takes room - 1.
constexpr std::array<int, kVersusRoomCount> kDailyVersusPlays{10, 6, 5, 2};

struct VipPerks {
    int dailyHunts = 0;
    float goldRate = 0;
};
// By VIP level from 0: level 2 has 4 hunts a day and a gold rate of 0.3. A level outside the table
// gets neither.
constexpr std::array<VipPerks, 4> kVipPerks{{{1, 0}, {2, 0.2f}, {4, 0.3f}, {7, 0.5f}}};

bool isRoom(int room)
{
    return room >= 1 && room <= kVersusRoomCount;
}

bool contains(const std::vector<int>& ids, int id)
{
    return std::ranges::find(ids, id) != ids.end();
}

void addOnce(std::vector<int>& ids, int id)
{
    if (!contains(ids, id))
        ids.push_back(id);
}

void loadIds(std::string_view key, std::vector<int>& ids)
{
    for (const std::string& field : splitText(store().getString(key), ',')) {
        // A field that is no number is skipped, and the rest of the list still loads.
        if (const auto id = parseNumber(field))
            ids.push_back(*id);
    }
}

void saveIds(std::string_view key, const std::vector<int>& ids)
{
    store().setString(key, ids.empty() ? "" : joinNumbers(ids) + ",");
}

int truncatedAttribute(const TiXmlElement& element, const char* name)
{
    const char* text = element.Attribute(name);
    return text ? toInt(text) : 0;
}

} // namespace

GameData* GameData::getInstance()
{
    static std::unique_ptr<GameData> instance;
    return madeOnFirstUse(instance);
}

GameData::GameData()
    : m_nInfiniteMaxScore(store().getInt(StoreKey::InfiniteMaxScore)),
      m_nLastShowSignDay(store().getInt(StoreKey::LastSignInShownDay, -1)),
      m_nFirstLoginTm(wallClock().seconds()),
      m_nVip(store().getInt(StoreKey::VipLevel)),
      m_nCurDay(store().getInt(StoreKey::CurrentDay))
{
    // Must come before the reads below, which then pick up the counters it has reset. It compares
    // with m_nCurDay, which is already read above.
    resetDailyCounters();
    m_nTodayXunbaoCount = store().getInt(StoreKey::HuntsUsedToday);
    // Without a stored number a room starts with its full daily plays.
    for (int room = 1; room <= kVersusRoomCount; ++room)
        this->*playsLeftIn(room) = store().getInt(StoreKey::versusPlaysLeft(room), kDailyVersusPlays[room - 1]);
    LoadXml();
}

void GameData::resetDailyCounters()
{
    std::tm now;
    GenCurTimer(now);
    const int today = calendarDate(now);
    const int lastDate = store().getInt(StoreKey::CurrentDate);
    // A date ahead of today is one that a clock set ahead gave: it counts as today. A save from before dates were kept
    // knows only the day of the month, and a day that matches is taken as today.
    const bool isNewDay = lastDate > 0 ? today > lastDate : now.tm_mday != m_nCurDay;
    // Stored before the early return: a date that was ahead is pulled back to today, so tomorrow
    // counts as a new day again.
    store().setInt(StoreKey::CurrentDate, today);
    if (!isNewDay)
        return;
    store().setInt(StoreKey::HuntsUsedToday, 0);
    for (int room = 1; room <= kVersusRoomCount; ++room)
        SetDuizhanLeftNum(room, kDailyVersusPlays[room - 1]);
    m_nCurDay = now.tm_mday;
    store().setInt(StoreKey::CurrentDay, m_nCurDay);
}

void GameData::LoadXml()
{
    TinyXmlFile file("desxml/starttype.xml");
    // The handle passes null along, so a file without data or Param just skips the loop.
    const TiXmlElement* param = TiXmlHandle(&file).FirstChildElement("data").FirstChildElement("Param").ToElement();
    for (; param; param = param->NextSiblingElement("Param"))
        m_vecWeights.push_back({truncatedAttribute(*param, "ID"), truncatedAttribute(*param, "Weights")});
}

void GameData::Init()
{
    loadIds(StoreKey::OwnedRoles, m_vecRoleId);
    loadIds(StoreKey::OwnedRides, m_vecRideId);
    loadIds(StoreKey::OwnedPetIds, m_vecPetId);
    loadLevelRecords();
    m_mapNeedStar = {{2, 12}, {3, 26}, {4, 40}, {5, 54}, {6, 68}};
}

void GameData::addRoleId(int id)
{
    addOnce(m_vecRoleId, id);
}

void GameData::addRideId(int id)
{
    addOnce(m_vecRideId, id);
}

void GameData::addPetId(int id)
{
    addOnce(m_vecPetId, id);
}

bool GameData::IsExistRoleId(int id) const
{
    return contains(m_vecRoleId, id);
}

bool GameData::IsExistRideId(int id) const
{
    return contains(m_vecRideId, id);
}

bool GameData::IsExistPetId(int id) const
{
    return contains(m_vecPetId, id);
}

void GameData::saveUserInfo()
{
    saveIds(StoreKey::OwnedRoles, m_vecRoleId);
    saveIds(StoreKey::OwnedPetIds, m_vecPetId);
    saveIds(StoreKey::OwnedRides, m_vecRideId);
}

void GameData::setVip(int level)
{
    m_nVip = level;
    store().setInt(StoreKey::VipLevel, level);
}

float GameData::getVipBuff() const
{
    return recordAt(kVipPerks, m_nVip).goldRate;
}

int GameData::GetXunbaoLeftNum() const
{
    const int allowance = recordAt(kVipPerks, m_nVip).dailyHunts;
    // Level 2 with 1 hunt used has 4 - 1 = 3 left. The 64-bit value lets even the smallest int be
    // negated. Without an allowance the answer is 0 whatever the count.
    return allowance == 0 ? 0 : std::max(0, saturatingSum(allowance, -std::int64_t{m_nTodayXunbaoCount}));
}

void GameData::AddXunbaoNum(int count)
{
    m_nTodayXunbaoCount = saturatingSum(m_nTodayXunbaoCount, count);
    store().setInt(StoreKey::HuntsUsedToday, m_nTodayXunbaoCount);
}

int GameData::*GameData::playsLeftIn(int room)
{
    // Ties a room number to its field for both reading and writing. The index is unchecked here,
    // so callers pass 1 to kVersusRoomCount; a further room needs an entry here and in
    // kDailyVersusPlays.
    return std::array{&GameData::m_nDuizhan1LeftNum, &GameData::m_nDuizhan2LeftNum, &GameData::m_nDuizhan3LeftNum,
                      &GameData::m_nDuizhan4LeftNum}[room - 1];
}

int GameData::GetDuizhanLeftNum(int room) const
{
    return isRoom(room) ? this->*playsLeftIn(room) : 0;
}

void GameData::SetDuizhanLeftNum(int room, int plays)
{
    if (!isRoom(room))
        return;
    this->*playsLeftIn(room) = plays;
    store().setInt(StoreKey::versusPlaysLeft(room), plays);
}

void GameData::setLastShowSignWndDay(int dayOfMonth)
{
    m_nLastShowSignDay = dayOfMonth;
    store().setInt(StoreKey::LastSignInShownDay, dayOfMonth);
}

void GameData::playSound(std::string_view file) const
{
    if (m_bOpenSound)
        audio().playEffect(file);
}

void GameData::setOpenSound(bool on)
{
    m_bOpenSound = on;
    store().setBool(StoreKey::SoundOn, on);
}

void GameData::setOpenMusic(bool on)
{
    // Only the switch changes; music that is playing is not touched here.
    m_bOpenMusic = on;
    store().setBool(StoreKey::MusicOn, on);
}
