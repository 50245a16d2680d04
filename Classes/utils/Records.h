#pragma once

// Look-ups and sums that stay safe whatever a table file or the save holds.

#include <algorithm>
#include <cstdint>
#include <limits>
#include <ranges>

template <class Record>
const Record& emptyRecord()
{
    static const Record empty{};
    return empty;
}

/// The record at that position, or an empty one.
template <std::ranges::random_access_range Table>
const auto& recordAt(const Table& table, int position)
{
    const bool inside = position >= 0 && position < std::ranges::ssize(table);
    return inside ? table[position] : emptyRecord<std::ranges::range_value_t<Table>>();
}

/// The first record with that `nId`, or an empty one.
template <std::ranges::range Table>
const auto& recordWithId(const Table& table, int id)
{
    using Record = std::ranges::range_value_t<Table>;
    const auto found = std::ranges::find(table, id, &Record::nId);
    return found != std::ranges::end(table) ? *found : emptyRecord<Record>();
}

template <class Map>
typename Map::mapped_type valueOr(const Map& map, const typename Map::key_type& key, typename Map::mapped_type fallback)
{
    const auto found = map.find(key);
    return found != map.end() ? found->second : fallback;
}

/// Stops at the ends of `int` where it would wrap round.
constexpr int saturatingSum(std::int64_t a, std::int64_t b)
{
    return static_cast<int>(
        std::clamp<std::int64_t>(a + b, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
