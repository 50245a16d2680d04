#pragma once

#include "Prelude.h"

// Moments kept in the save, in seconds since the epoch and in 64 bits. Earlier builds wrote them in 32, which turn
// negative in January 2038; as no moment of this game lies before 1970, such a value is read as the one it stood for.

std::int64_t storedTime(std::string_view key);
void storeTime(std::string_view key, std::int64_t seconds);

/// A stored moment later than `latest` was made by a clock that was set ahead and has since been put right: it is
/// taken, and stored, as `latest`.
std::int64_t storedTimeAtMost(std::string_view key, std::int64_t latest);

/// The local date as YYYYMMDD, which orders as the days do.
int calendarDate(const std::tm& time);

/// The date stored under `key`, or nothing in a save from before it was kept. A date later than `today` was made by a
/// clock that was set ahead and has since been put right: it is taken, and stored, as `today`.
std::optional<int> storedDateAtMost(std::string_view key, int today);
