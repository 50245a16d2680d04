/*
 * Creates the tables where they are missing and fills an empty players table with rivals, whose
 * figures are worked out from their place in one list, so that a first player already finds
 * opponents.
 */
#include "server/Handlers.h"

#include <array>
#include <cmath>

namespace server {
namespace {

// IF NOT EXISTS leaves a table that is already there as it is, so a column added here does not
// reach a database made earlier. SQLite allows many NULLs in a UNIQUE column, which lets all the
// rivals go without a device.
constexpr const char* kTables = R"(
    CREATE TABLE IF NOT EXISTS players (
        id INTEGER PRIMARY KEY,
        device TEXT UNIQUE, -- NULL for the server's own rivals
        account TEXT NOT NULL DEFAULT '',
        nickname TEXT NOT NULL,
        head INTEGER NOT NULL,
        vip INTEGER NOT NULL DEFAULT 0,
        level INTEGER NOT NULL DEFAULT 1,
        ladder_best INTEGER NOT NULL DEFAULT 0,
        wins INTEGER NOT NULL DEFAULT 0,
        losses INTEGER NOT NULL DEFAULT 0,
        win_streak INTEGER NOT NULL DEFAULT 0,
        lose_streak INTEGER NOT NULL DEFAULT 0,
        versus_best INTEGER NOT NULL DEFAULT 0,
        versus_wins INTEGER NOT NULL DEFAULT 0,
        versus_played INTEGER NOT NULL DEFAULT 0
    );
    CREATE TABLE IF NOT EXISTS entries (
        week INTEGER NOT NULL,
        track INTEGER NOT NULL,
        player INTEGER NOT NULL REFERENCES players,
        best INTEGER NOT NULL,
        runs INTEGER NOT NULL DEFAULT 1,
        claimed INTEGER NOT NULL DEFAULT 0, -- a bit for each accumulated award
        place_award_taken INTEGER NOT NULL DEFAULT 0,
        PRIMARY KEY (week, track, player)
    );
)";

/// From the weakest to the strongest.
constexpr std::array kRivals{
    "Sleepy Sock", "Puddle",    "Wobbles",    "Mr Noodle", "Pebble",    "Tiptoe",     "Biscuit",     "Hiccup",
    "Maple Mo",    "Doodlebug", "Pogo",       "Jellybean", "Fern",      "Marbles",    "Captain Jam", "Skipper",
    "Juniper",     "Pepper",    "Tumbleweed", "Zigzag",    "Nimbus",    "Firefly",    "Rocket Rae",  "Whirligig",
    "Blue Streak", "Comet",     "Quickstep",  "Tailwind",  "Moonracer", "Thunderpaw",
};
constexpr double kWeakestScore = 500;
constexpr double kStrongestScore = 50000;

void addRivals(Database& database)
{
    constexpr int count = kRivals.size();
    for (int i = 0; i < count; ++i) {
        // Scores grow by a constant factor, about 1.17 from one rival to the next: 500, 586 and so
        // on up to 50000.
        const auto score =
            static_cast<int>(kWeakestScore * std::pow(kStrongestScore / kWeakestScore, i / (count - 1.0)));
        const int vip = i % 4 == 3 ? 1 + i * kTopVipLevel / count : 0;
        // The index stays below the count, so the integer division stays below the top level, and
        // adding 1 cannot pass it.
        const int level = 1 + i * kTopLadderLevel / count;
        database.run("INSERT INTO players (nickname, head, vip, level, ladder_best, versus_best, wins, losses) "
                     "VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                     {kRivals[i], 1 + (i * 5 + i / kHeads) % kHeads, vip, level, score, score * 9 / 10, 1 + 2 * i,
                      6 + i / 3 + i % 4});
    }
}

} // namespace

Database openDatabase(const std::filesystem::path& file)
{
    Database database(file, kTables);
    Transaction transaction(database);
    database.runScript(kTables);
    // Counting and filling share the transaction. If half a fill were kept, the count would be
    // above 0 at the next start and the remaining rivals would never be added.
    if (database.number("SELECT count(*) FROM players") == 0)
        addRivals(database);
    transaction.commit();
    return database;
}

} // namespace server
