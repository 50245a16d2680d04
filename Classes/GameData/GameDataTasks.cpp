/*
 * Draws the tasks and their targets, and keeps ids, targets and progress as comma lists in the
 * store. `updataTaskId` must run before `updataTaskProgress`, because a target's position is noted
 * only for types that already hold a slot. Each run of `updataTaskId` writes the bare types again,
 * so the targets have to be drawn after it.
 */
#include "GameData/GameData.h"

#include "GameData/NumberLists.h"
#include "utils/Records.h"
#include "utils/Singleton.h"

namespace {

constexpr int kNotDrawn = -1;
/// The last type has a target, but never comes up.
constexpr int kDrawnTypeCount = kTaskTypeCount - 1;

std::array<taskType, kDailyTaskCount> g_nTaskIdSlot{kNotDrawn, kNotDrawn, kNotDrawn, kNotDrawn,
                                                    kNotDrawn, kNotDrawn, kNotDrawn};
const ResetWithGame reset{g_nTaskIdSlot};

int randomPosition(int count)
{
    // The clamp keeps a product equal to `count` inside the list. The inner `max` keeps the bounds
    // in order for an empty list, which gives 0.
    return std::clamp(static_cast<int>(randomFraction() * count), 0, std::max(0, count - 1));
}

int storedEntry(std::string_view key, int position)
{
    return recordAt(parseNumberList(store().getString(key)), position);
}

void setStoredEntry(std::string_view key, int count, int position, int value)
{
    std::vector<int> entries = parseNumberList(store().getString(key));
    // A short or empty list is filled up with zeros, so `position` needs only to be from 0 to
    // `count` - 1.
    entries.resize(count);
    entries[position] = value;
    store().setString(key, joinNumbers(entries));
}

} // namespace

void GameData::updataTaskId()
{
    for (taskType& slot : g_nTaskIdSlot) {
        // Slots that are already drawn are skipped, so another call keeps the same types. The
        // search can end because 26 types compete for 7 slots.
        while (slot == kNotDrawn) {
            const taskType type = randomPosition(kDrawnTypeCount);
            if (std::ranges::count(g_nTaskIdSlot, type) == 0)
                slot = type;
        }
    }
    store().setString(StoreKey::TaskIds, joinNumbers(g_nTaskIdSlot));
}

void GameData::updataTaskProgress()
{
    for (taskType type = 0; type < kTaskTypeCount; ++type)
        m_nTaskAllProgress[type] = getTaskProgress(type);
    // New targets start from zero progress, one entry for each type whether it holds a slot or
    // not.
    store().setString(StoreKey::TaskProgress, joinNumbers(std::array<int, kTaskTypeCount>{}));
    store().setString(StoreKey::TaskTargets, joinNumbers(m_nTaskAllProgress));
}

int GameData::getTaskProgress(taskType type)
{
    const std::vector<int> targets = parseNumberList(Dictionary::load("otherPng/Task.xml").text(std::to_string(type)));
    const int position = randomPosition(static_cast<int>(targets.size()));

    // The stored ids cannot say which slot has this type: those of type 0 look like other types.
    for (int slot = 0; slot < kDailyTaskCount; ++slot) {
        // Type 3 with its target at position 2 is stored as 302. The first test keeps -1 from
        // matching slots that are not drawn yet.
        if (type != kNotDrawn && g_nTaskIdSlot[slot] == type)
            setStoredEntry(StoreKey::TaskIds, kDailyTaskCount, slot, type * kTaskIdsPerType + position);
    }
    return recordAt(targets, position);
}

int GameData::getTaskIdForPropress(taskType type) const
{
    return storedEntry(StoreKey::TaskTargets, type);
}

int GameData::getTaskPropressForGame(taskType type) const
{
    return storedEntry(StoreKey::TaskProgress, type);
}

void GameData::setTaskPropressForGame(taskType type, int progress)
{
    // `setStoredEntry` indexes without a check of its own, so the range is tested here.
    if (type >= 0 && type < kTaskTypeCount)
        setStoredEntry(StoreKey::TaskProgress, kTaskTypeCount, type, progress);
}
