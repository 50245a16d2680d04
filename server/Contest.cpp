/*
 * Keeps a weekly contest on two tracks, with one entry per player, week and track that holds the
 * best score, the number of runs and the awards taken. Submitting a run or asking for the ranks
 * first enters the rivals for the current week, so the list is filled before it is read. The
 * accumulated awards concern the current week, the place awards the week before. Weeks are
 * numbered from the call's own time, so nothing has to be reset when one ends.
 */
#include "server/Handlers.h"

#include <array>

namespace server::contest {
namespace {

constexpr std::int64_t kDay = 24 * 60 * 60;
constexpr std::int64_t kWeek = 7 * kDay;
/// The Unix epoch fell on a Thursday, and weeks begin on Monday.
constexpr std::int64_t kEpochIntoWeek = 3 * kDay;

// Runs and gold belong together by index: step 1 needs 4 runs and is listed with 1000.
constexpr std::array kRunsForAward{4, 8, 12};
constexpr std::array kAccumulatedGold{1000, 2000, 3000};

struct Prizes {
    int entryPrice;
    std::array<int, 5> byPlace;
};
constexpr Prizes kGoldPrizes{1200, {50000, 30000, 10000, 3000, 1000}};
constexpr Prizes kDiamondPrizes{10, {1000, 500, 100, 50, 1000}};

/// Of equal scores, the one who entered first stands higher.
const std::string kRankOrder = "ORDER BY best DESC, entries.rowid";

/// The records of week ?2 on track ?3 as player ?1 sees them. A player without an entry has a record of zeros.
const std::string kRecords =
    "SELECT nickname AS _szNickName, " + kPlayerKey +
    " AS _szUsename, 0 AS _nSex, head AS nHid, level AS _nTTlv, ?2 AS _nWeek, best AS _nMaxScore, "
    "runs AS _nJoinCount, place_award_taken AS _nGetAward, vip AS _nVlv, "
    "claimed & 1 AS _nAA1, claimed >> 1 & 1 AS _nAA2, claimed >> 2 & 1 AS _nAA3 "
    "FROM players LEFT JOIN entries ON player = players.id AND week = ?2 AND track = ?3 ";

// Weeks change at midnight UTC before Monday. Sunday 4 January 1970 is day 3, and (3 + 3) / 7
// gives week 0; the Monday after it is day 4, and (4 + 3) / 7 gives week 1.
std::int64_t weekOf(const Call& call)
{
    return (call.now + kEpochIntoWeek) / kWeek;
}

// These numbers are stored in the entries, Gold as 0 and Diamond as 1, so reordering the
// enumerators would swap the tracks of existing rows.
int numberOf(Track track)
{
    return static_cast<int>(track);
}

/// The rivals run once a week, at 80 to 120 percent of their ladder score.
void enterRivals(const Call& call, Track track)
{
    // The percentage is computed from id, week and track, not drawn at random. Rival 5 in week
    // 2900 on track 0 has (85 + 14500 + 0) % 41 = 30, so 110 percent: a ladder score of 1000
    // becomes 1100. The cap keeps the result within an int.
    call.database.run("INSERT OR IGNORE INTO entries (week, track, player, best) "
                      "SELECT ?1, ?2, id, min(ladder_best * (80 + (id * 17 + ?1 * id + ?2 * 23) % 41) / 100, ?3) "
                      "FROM players WHERE device IS NULL AND ladder_best > 0",
                      {weekOf(call), numberOf(track), INT_MAX});
}

/// Null if the player did not run.
Json::Value lastWeeksStanding(const Call& call, int player, Track track)
{
    // The places are numbered in the inner query, over all entries of the track. Filtering by
    // player in there would make everybody first.
    return call.database.run("SELECT * FROM (SELECT player, best, place_award_taken AS taken, row_number() OVER (" +
                                 kRankOrder + ") AS place FROM entries WHERE week = ? AND track = ?) WHERE player = ?",
                             {weekOf(call) - 1, numberOf(track), player})[0];
}

Json::Value awardRecord(Track track)
{
    constexpr std::array placeKeys{"nPlace1", "nPlace2", "nPlace3", "nPlace0_50", "nPlace50_200"};
    const Prizes& prizes = track == Track::Gold ? kGoldPrizes : kDiamondPrizes;
    Json::Value records;
    Json::Value& record = records[0];
    record["nEnterPrice"] = prizes.entryPrice;
    for (std::size_t i = 0; i < placeKeys.size(); ++i)
        record[placeKeys[i]] = prizes.byPlace[i];
    for (std::size_t i = 0; i < kRunsForAward.size(); ++i) {
        const std::string key = "nRepeat" + std::to_string(i + 1);
        record[key] = kRunsForAward[i];
        record[key + "Award"] = kAccumulatedGold[i];
    }
    return records;
}

void recordRun(const Call& call, int player, Track track, int score)
{
    enterRivals(call, track);
    // The insert leaves runs to the column's default, and later runs raise it by one. A lower
    // score never replaces the best.
    call.database.run("INSERT INTO entries (week, track, player, best) VALUES (?, ?, ?, ?) "
                      "ON CONFLICT DO UPDATE SET best = max(best, excluded.best), runs = runs + 1",
                      {weekOf(call), numberOf(track), player, score});
}

} // namespace

// Ranges from 1 to 604800, and is a full week at the very start of Monday. At time 0 it gives
// 345600, the four days from Thursday to Monday.
int secondsLeftInWeek(std::int64_t now)
{
    return static_cast<int>(kWeek - (now + kEpochIntoWeek) % kWeek);
}

Json::Value submit(const Call& call, Track track)
{
    recordRun(call, call.player(), track, call.number("score"));
    return {};
}

Json::Value ranks(const Call& call, Track track)
{
    const int player = call.player("myusername");
    enterRivals(call, track);
    Json::Value data;
    data["RankData"] = call.database.run(kRecords + "WHERE runs > 0 " + kRankOrder + " LIMIT ?4",
                                         {player, weekOf(call), numberOf(track), kLongestList});
    // Because of the left join this finds the player's row even without an entry; the missing
    // columns are null, which Database reads as 0.
    data["MyRankData"] = call.database.run(kRecords + "WHERE players.id = ?1", {player, weekOf(call), numberOf(track)});
    data["RankAward"] = awardRecord(track);
    return data;
}

Json::Value claimAccumulatedAward(const Call& call, Track track)
{
    const int step = call.number("type", 1, kRunsForAward.size());
    // Test and mark are one statement, so a step cannot be granted twice. Step 2 has bit 2 and
    // needs 8 runs: claimed goes from 1 to 3, and a second try matches no row and gives 0. In
    // SQLite & binds tighter than =, unlike in C++.
    const bool granted =
        call.database.number("UPDATE entries SET claimed = claimed | ?1 WHERE claimed & ?1 = 0 AND runs >= ?2 "
                             "AND week = ?3 AND track = ?4 AND player = ?5 RETURNING 1",
                             {1 << (step - 1), kRunsForAward[step - 1], weekOf(call), numberOf(track), call.player()});
    if (!granted)
        throw Refusal::NotAllowed;
    Json::Value data;
    data["Type"] = step;
    return data;
}

Json::Value lastWeek(const Call& call)
{
    const int player = call.player();
    // A player who did not run gives a null here, whose members read as 0 below. Both values are
    // const because looking up a key must not add it.
    const Json::Value diamond = lastWeeksStanding(call, player, Track::Diamond);
    const Json::Value gold = lastWeeksStanding(call, player, Track::Gold);
    Json::Value data;
    data["LastSRankS"] = diamond["best"].asInt();
    data["LastSPlaceId"] = diamond["place"].asInt();
    data["sgetaward"] = diamond["taken"].asInt();
    data["LastDRankS"] = gold["best"].asInt();
    data["LastDPlaceId"] = gold["place"].asInt();
    data["dgetaward"] = gold["taken"].asInt();
    return data;
}

Json::Value takePlaceAwards(const Call& call)
{
    // Marks both tracks at once. Repeating it, or having no entry, changes nothing and is not
    // refused.
    call.database.run("UPDATE entries SET place_award_taken = 1 WHERE week = ? AND player = ?",
                      {weekOf(call) - 1, call.player()});
    return {};
}

} // namespace server::contest
