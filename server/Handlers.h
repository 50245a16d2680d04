#pragma once

// Each handler returns the "Data" of its reply. The rules are told in README.md.

#include "server/Call.h"

namespace server {

/// Opens the server's database, and makes the tables and the rivals of a new one. Throws `Database::Damaged` for a
/// file that is not a sound database with the server's tables.
Database openDatabase(const std::filesystem::path& file);

/// The key by which the player bound to ?1 knows the row `players`. A device identifier is all that it takes to log
/// in, so nobody is told another's.
inline const std::string kPlayerKey = "CASE players.id WHEN ?1 THEN device ELSE 'player-' || players.id END";

namespace accounts {
Json::Value address(const Call& call);
Json::Value notePlayTime(const Call& call);
Json::Value enrol(const Call& call);
Json::Value login(const Call& call);
Json::Value rename(const Call& call);
Json::Value grantVip(const Call& call);
} // namespace accounts

namespace contest {
enum class Track { Gold, Diamond };

int secondsLeftInWeek(std::int64_t now);

Json::Value submit(const Call& call, Track track);
Json::Value ranks(const Call& call, Track track);
Json::Value claimAccumulatedAward(const Call& call, Track track);
Json::Value lastWeek(const Call& call);
Json::Value takePlaceAwards(const Call& call);
} // namespace contest

namespace matches {
Json::Value versusRecord(const Call& call, int player);

Json::Value ladder(const Call& call);
Json::Value matchLadder(const Call& call);
Json::Value submitLadder(const Call& call);
Json::Value matchVersus(const Call& call);
Json::Value submitVersus(const Call& call);
} // namespace matches

} // namespace server
