/*
 * Wraps an SQLite connection so that statements give JSON rows and failures become exceptions.
 * Opening checks the file before anything is written to it, and only a file that passes is
 * switched to write-ahead logging. Transaction brackets several statements on the same connection
 * and rolls them back on destruction unless commit succeeded.
 */
#include "server/Database.h"

#include <sqlite3.h>

#include <stdexcept>

namespace server {
namespace {

constexpr int kBusyMilliseconds = 2000;

void check(sqlite3* connection, int result, int expected = SQLITE_OK)
{
    if (result != expected)
        throw std::runtime_error(sqlite3_errmsg(connection));
}

int bindParameter(sqlite3_stmt* statement, int index, const Database::Parameter& parameter)
{
    if (const auto* text = std::get_if<std::string>(&parameter))
        return sqlite3_bind_text(statement, index, text->data(), static_cast<int>(text->size()), SQLITE_STATIC);
    return sqlite3_bind_int64(statement, index, std::get<std::int64_t>(parameter));
}

// Members are keyed by column name, so of two columns with the same name the later one wins. Null
// reads as 0, and numbers are read as int.
Json::Value readRow(sqlite3_stmt* statement)
{
    Json::Value row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        Json::Value& member = row[sqlite3_column_name(statement, column)];
        if (sqlite3_column_type(statement, column) == SQLITE_TEXT)
            member = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        else
            member = sqlite3_column_int(statement, column);
    }
    return row;
}

} // namespace

Database::Database(const std::filesystem::path& file, const char* schema) : m_connection(nullptr, sqlite3_close)
{
    sqlite3* connection = nullptr;
    const int result = sqlite3_open(file.c_str(), &connection);
    // SQLite usually hands out a connection even when opening fails. Owning it before the check
    // lets the check read its message and still closes it when the check throws.
    m_connection.reset(connection);
    check(connection, result);
    sqlite3_busy_timeout(connection, kBusyMilliseconds);
    // Closing must not fold the log into a file that turns out to be damaged.
    sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    checkSoundness();
    if (schema)
        checkTables(schema);
    sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    runScript("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
}

void Database::checkSoundness()
{
    std::string verdict;
    try {
        verdict = run("PRAGMA integrity_check(1)")[0]["integrity_check"].asString();
    } catch (const std::runtime_error& failure) {
        // The mask reduces an extended error code to its primary one. Other failures, such as a
        // locked file, are passed on, so that a sound database is not reported as damaged.
        const int error = sqlite3_errcode(m_connection.get()) & 0xff;
        if (error != SQLITE_CORRUPT && error != SQLITE_NOTADB)
            throw;
        verdict = failure.what();
    }
    if (verdict != "ok")
        throw Damaged(verdict);
}

/// Another program's database, or one that was changed by hand, would fail at every request.
void Database::checkTables(const char* schema)
{
    // The model is opened without a schema, so this does not recurse. A table unknown to the
    // schema has no columns in the model and therefore differs; an empty file has no tables to
    // compare and passes.
    Database model(":memory:");
    model.runScript(schema);
    const std::string columns = "SELECT name, type, \"notnull\", dflt_value, pk FROM pragma_table_info(?)";
    for (const Json::Value& table :
         run("SELECT name FROM sqlite_schema WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\'")) {
        const std::string name = table["name"].asString();
        if (run(columns, {name}) != model.run(columns, {name}))
            throw Damaged("the table " + name + " is not the server's");
    }
}

Json::Value Database::run(const std::string& sql, Parameters parameters)
{
    sqlite3* connection = m_connection.get();
    sqlite3_stmt* statement = nullptr;
    check(connection, sqlite3_prepare_v2(connection, sql.c_str(), -1, &statement, nullptr));
    // Finalizes the statement on each way out, including the throws below.
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);

    int index = 0;
    // SQLite counts parameters from 1. Texts are bound without a copy, which holds because the
    // caller's list outlives the statement.
    for (const Parameter& parameter : parameters)
        check(connection, bindParameter(statement, ++index, parameter));

    Json::Value rows(Json::arrayValue);
    int result = sqlite3_step(statement);
    for (; result == SQLITE_ROW; result = sqlite3_step(statement))
        rows.append(readRow(statement));
    // The loop also ends on an error, and only SQLITE_DONE means that the statement ran to its
    // end.
    check(connection, result, SQLITE_DONE);
    return rows;
}

int Database::number(const std::string& sql, Parameters parameters)
{
    const Json::Value rows = run(sql, parameters);
    // Suits queries of one column, since JsonCpp walks the members of an object in order of their
    // keys.
    return rows.empty() ? 0 : rows[0].begin()->asInt();
}

void Database::runScript(const char* sql)
{
    check(m_connection.get(), sqlite3_exec(m_connection.get(), sql, nullptr, nullptr, nullptr));
}

Transaction::Transaction(Database& database) : m_database(database)
{
    // Takes the write lock at once, waiting for up to kBusyMilliseconds, so that a transaction
    // which reads first cannot fail later when it comes to write.
    m_database.runScript("BEGIN IMMEDIATE");
}

Transaction::~Transaction()
{
    try {
        if (!m_committed)
            m_database.runScript("ROLLBACK");
    } catch (const std::runtime_error&) {
        // After some failures SQLite has already rolled back by itself.
    }
}

void Transaction::commit()
{
    m_database.runScript("COMMIT");
    // Set only after COMMIT has succeeded, so a failed one is still rolled back by the destructor.
    m_committed = true;
}

} // namespace server
