/*
 * Picks opponents, records results and reports standings for two kinds of match, ladder and
 * versus. Both matching handlers go through findOpponent, which compares best scores and takes
 * turns by the count of matches played. The submit handlers raise those same columns, so a result
 * that is sent in moves the next choice along. The ladder also keeps a level that follows streaks.
 */
#include "server/Handlers.h"

#include <algorithm>
#include <array>

namespace server::matches {
namespace {

/// So many wins in a row raise the ladder level, and so many losses in a row lower it.
constexpr int kStreakForLevel = 3;

/// An opponent is one of the few whose best score is nearest to a share of the player's own.
constexpr int kCandidates = 4;
constexpr int kLadderPercent = 75;
constexpr std::array kRoomPercent{60, 80, 70, 90};

// The win rate is in hundredths of a percent, multiplied before the integer division: 3 wins and 1
// loss give 7500. The max with 1 keeps a player without matches from dividing by zero.
const std::string kLadderRecords =
    "SELECT " + kPlayerKey +
    " AS szUserKey, nickname AS szNickName, 0 AS nSex, head AS nHid, wins AS nSuccessCount, losses AS nFailCount, "
    "level AS nTiantiLv, ladder_best AS nTTMaxScore, wins * 10000 / max(wins + losses, 1) AS fSrate, "
    "win_streak AS nCurS, lose_streak AS nCurF FROM players ";

const std::string kVersusRecords = "SELECT " + kPlayerKey +
                                   " AS szUserKey, nickname AS szNickName, 0 AS nSex, vip AS nVip, versus_best AS "
                                   "nMaxScore, versus_wins AS nSCount, head AS nHid, level AS nTTLv FROM players ";

Json::Value ladderRecord(const Call& call, int player)
{
    return call.database.run(kLadderRecords + "WHERE id = ?1", {player});
}

/// `best` and `played` are SQL: the column of the best score, and the count of matches, by which the candidates take
/// turns.
Json::Value findOpponent(const Call& call, const std::string& records, const std::string& best,
                         const std::string& played, int percent)
{
    const int player = call.player();
    const std::int64_t ownBest = call.database.number("SELECT " + best + " FROM players WHERE id = ?", {player});
    const int turn = call.database.number("SELECT " + played + " FROM players WHERE id = ?", {player});
    // At 75 percent, a player whose best is 2000 looks for scores near 1500; players without a
    // score are left out. Equal distances are settled by id, so that the turn below walks through
    // a steady order.
    const Json::Value candidates =
        call.database.run(records + "WHERE id != ?1 AND " + best + " > 0 ORDER BY abs(" + best + " - ?2), id LIMIT ?3",
                          {player, ownBest * percent / 100, kCandidates});
    if (candidates.empty())
        throw Refusal::NotAllowed;
    Json::Value data;
    // After 6 matches with 4 candidates the index is 6 % 4 = 2, the third. Asking again gives the
    // same opponent until a result changes the records.
    data["UserData"].append(candidates[turn % candidates.size()]);
    return data;
}

/// Despite its names, the flag is 1 for a lost match.
bool hasWon(const Call& call, const std::string& flagKey)
{
    return call.number(flagKey, 0, 1) == 0;
}

} // namespace

Json::Value versusRecord(const Call& call, int player)
{
    return call.database.run(kVersusRecords + "WHERE id = ?1", {player});
}

Json::Value ladder(const Call& call)
{
    const int player = call.player();
    Json::Value data;
    data["TiantiRankData"] = call.database.run(
        kLadderRecords + "ORDER BY level DESC, wins DESC, ladder_best DESC, id LIMIT ?2", {player, kLongestList});
    data["MyTiantiRankData"] = ladderRecord(call, player);
    return data;
}

Json::Value matchLadder(const Call& call)
{
    return findOpponent(call, kLadderRecords, "ladder_best", "wins + losses", kLadderPercent);
}

Json::Value submitLadder(const Call& call)
{
    const int player = call.player();
    const bool won = hasWon(call, "isSuccess");
    // RETURNING gives the streak as it stands after the update, so it already counts this match.
    const int streak = call.database.number(
        won ? "UPDATE players SET wins = wins + 1, win_streak = win_streak + 1, lose_streak = 0 "
              "WHERE id = ? RETURNING win_streak"
            : "UPDATE players SET losses = losses + 1, lose_streak = lose_streak + 1, win_streak = 0 "
              "WHERE id = ? RETURNING lose_streak",
        {player});

    const int oldLevel = call.database.number("SELECT level FROM players WHERE id = ?", {player});
    // The third win in a row gives 3 % 3 = 0 and one level up, and the sixth another; a fourth
    // leaves the level alone. The clamp keeps it between 1 and the top, so a streak at the top is
    // no promotion.
    const int level = streak % kStreakForLevel ? oldLevel : std::clamp(oldLevel + (won ? 1 : -1), 1, kTopLadderLevel);
    call.database.run("UPDATE players SET level = ?, ladder_best = max(ladder_best, ?) WHERE id = ?",
                      {level, call.number("score"), player});

    const int promoted = level > oldLevel;
    Json::Value data;
    data["UserData"] = ladderRecord(call, player);
    data["up"] = promoted;
    data["ret"] = int{won};
    // The signature covers both flags joined: "11" for a win that promotes, "01" for a plain win,
    // "00" for a loss.
    data["enc"] = call.signature(std::to_string(promoted) + std::to_string(won));
    return data;
}

Json::Value matchVersus(const Call& call)
{
    // The upper bound is the table's size, so that the index below stays inside it: room 2 reads
    // entry 1, 80 percent.
    const int room = call.number("type", 1, kRoomPercent.size());
    return findOpponent(call, kVersusRecords, "versus_best", "versus_played", kRoomPercent[room - 1]);
}

Json::Value submitVersus(const Call& call)
{
    const int player = call.player();
    call.database.run("UPDATE players SET versus_best = max(versus_best, ?), versus_wins = versus_wins + ?, "
                      "versus_played = versus_played + 1 WHERE id = ?",
                      {call.number("score"), int{hasWon(call, "succ")}, player});
    Json::Value data;
    data["UserData"] = versusRecord(call, player);
    return data;
}

} // namespace server::matches
