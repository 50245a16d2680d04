/*
 * Reads and writes save entries through store() and repairs them on the way out: a wrapped 32-bit
 * moment is unwrapped at each read, while a value past the caller's limit is also written back.
 */
#include "GameData/StoredTime.h"

namespace {

constexpr std::int64_t k32BitTurn = std::int64_t{1} << 32;

} // namespace

std::int64_t storedTime(std::string_view key)
{
    const std::int64_t seconds = store().getInt64(key);
    // Just -2^31 to -1 is shifted: -2147483648 reads as 2147483648.
    return seconds < 0 && seconds >= -k32BitTurn / 2 ? seconds + k32BitTurn : seconds;
}

void storeTime(std::string_view key, std::int64_t seconds)
{
    store().setInt64(key, seconds);
}

std::int64_t storedTimeAtMost(std::string_view key, std::int64_t latest)
{
    const std::int64_t seconds = storedTime(key);
    if (seconds <= latest)
        return seconds;
    storeTime(key, latest);
    return latest;
}

int calendarDate(const std::tm& time)
{
    // 5 March 2024 has tm_year 124 and tm_mon 2, which gives 20240305.
    return (time.tm_year + 1900) * 10'000 + (time.tm_mon + 1) * 100 + time.tm_mday;
}

std::optional<int> storedDateAtMost(std::string_view key, int today)
{
    const int date = store().getInt(key);
    if (date <= 0)
        return std::nullopt;
    if (date <= today)
        return date;
    store().setInt(key, today);
    return today;
}
