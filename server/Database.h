#pragma once

#include <json/value.h>

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>

struct sqlite3;

namespace server {

/// An SQLite file. Failures throw `std::runtime_error`.
class Database {
public:
    using Parameter = std::variant<std::int64_t, std::string>;
    using Parameters = std::initializer_list<Parameter>;

    /// What opening a file that is not a sound database throws. The file is left as it was.
    struct Damaged : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    /// With a schema, a file that holds a table which the schema would not make as it stands is `Damaged` too. The
    /// schema's tables are not made here.
    explicit Database(const std::filesystem::path& file, const char* schema = nullptr);

    /// One statement with its parameters bound. Gives an array of objects, keyed by the names of the columns.
    Json::Value run(const std::string& sql, Parameters parameters = {});
    /// The first column of the first row; 0 if there is no row.
    int number(const std::string& sql, Parameters parameters = {});
    void runScript(const char* sql);

private:
    void checkSoundness();
    void checkTables(const char* schema);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_connection;
};

/// Undoes everything since its construction unless it is committed.
class Transaction {
public:
    explicit Transaction(Database& database);
    Transaction(const Transaction&) = delete;
    ~Transaction();

    void commit();

private:
    Database& m_database;
    bool m_committed = false;
};

} // namespace server
