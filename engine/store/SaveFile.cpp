#include "engine/store/SaveFile.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/files/Files.h"
#include "engine/store/Store.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

namespace engine {
namespace {

class Statement {
public:
    Statement(sqlite3* database, const char* sql)
        : m_prepared(sqlite3_prepare_v2(database, sql, -1, &m_statement, nullptr))
    {
    }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(m_statement); }

    int step() { return m_prepared == SQLITE_OK ? sqlite3_step(m_statement) : m_prepared; }
    bool runWith(const std::string& first, const std::string& second)
    {
        sqlite3_reset(m_statement);
        return bind(1, first) && bind(2, second) && step() == SQLITE_DONE;
    }
    std::string column(int index) const
    {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, index));
        return text ? std::string(text, sqlite3_column_bytes(m_statement, index)) : "";
    }

private:
    bool bind(int index, const std::string& text)
    {
        return sqlite3_bind_text(m_statement, index, text.data(), static_cast<int>(text.size()), nullptr) == SQLITE_OK;
    }

    sqlite3_stmt* m_statement = nullptr;
    int m_prepared;
};

int execute(sqlite3* database, const char* sql)
{
    return sqlite3_exec(database, sql, nullptr, nullptr, nullptr);
}

int checkIntegrity(sqlite3* database)
{
    Statement check(database, "PRAGMA integrity_check(1)");
    if (const int result = check.step(); result != SQLITE_ROW)
        return result;
    return check.column(0) == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
}

int readValues(sqlite3* database, SaveFile::Values& values)
{
    if (Statement(database, "SELECT 1 FROM sqlite_schema").step() == SQLITE_DONE)
        return SQLITE_OK;
    Statement rows(database, "SELECT key, value FROM store");
    int result = 0;
    while ((result = rows.step()) == SQLITE_ROW)
        values[rows.column(0)] = rows.column(1);
    return result == SQLITE_DONE ? SQLITE_OK : result;
}

// A write-ahead log keeps every commit whole through a crash or a power cut without making the frame wait for the disk.
constexpr const char* kSetUp = "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
                               "CREATE TABLE IF NOT EXISTS store (key TEXT PRIMARY KEY, value TEXT) WITHOUT ROWID";

/// A plain error comes from a database whose table is not ours.
bool meansDamage(int result)
{
    return result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
}

std::string toUri(const std::filesystem::path& path)
{
    std::string uri = "file://";
    for (const char c : std::filesystem::absolute(path).string())
        uri += c == '%' || c == '?' || c == '#' ? formatText("%%%02X", c) : std::string(1, c);
    return uri;
}

/// Whoever can read the save can play as its player online, so nobody else may look into the folder.
void keepToOwner(const std::filesystem::path& folder)
{
    namespace fs = std::filesystem;
    std::error_code ignored;
    fs::permissions(folder, fs::perms::owner_all, ignored);
    for (fs::directory_iterator entry(folder, ignored), end; entry != end; entry.increment(ignored)) {
        if (entry->symlink_status(ignored).type() == fs::file_type::regular)
            fs::permissions(entry->path(), fs::perms::group_all | fs::perms::others_all, fs::perm_options::remove,
                            ignored);
    }
}

} // namespace

SaveFile::SaveFile(const std::filesystem::path& folder) : m_path(folder / "save.db"), m_database(nullptr, sqlite3_close)
{
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    keepToOwner(folder);
    // The system drops the lock when the process ends, however it ends.
    m_lock = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_lock >= 0 && flock(m_lock, LOCK_EX | LOCK_NB) == 0)
        return;
    if (m_lock >= 0)
        close(m_lock);
    m_lock = -1;
    // Without a folder there is no save that two copies could share.
    if (std::filesystem::is_directory(folder, ignored))
        throw SaveInUse("Another copy of the game is already using the save in " + folder.string() + ".");
}

SaveFile::~SaveFile()
{
    m_database.reset();
    if (m_lock >= 0)
        close(m_lock);
}

int SaveFile::open(const std::string& parameters, Values& values)
{
    // The log and the journal that SQLite makes take the mode of the file.
    createPrivately(m_path);
    sqlite3* database = nullptr;
    int result = sqlite3_open_v2((toUri(m_path) + parameters).c_str(), &database,
                                 SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI, nullptr);
    m_database.reset(database);
    if (result == SQLITE_OK) {
        // Closing must not fold the log into a file that turns out to be damaged.
        sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        result = checkIntegrity(database);
    }
    if (result == SQLITE_OK)
        result = readValues(database, values);
    if (result == SQLITE_OK) {
        sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    } else {
        m_database.reset();
        values.clear();
    }
    return result;
}

SaveFile::Values SaveFile::load()
{
    Values values;
    int result = open("", values);
    if (meansDamage(result) && setAside())
        result = open("", values);
    if (result == SQLITE_OK && execute(m_database.get(), kSetUp) == SQLITE_OK)
        return values;
    // In a read-only folder the log cannot be made, but the progress can still be shown.
    if (result != SQLITE_OK)
        open("?mode=ro&immutable=1", values);
    m_database.reset();
    return values;
}

bool SaveFile::setAside()
{
    std::error_code error;
    std::filesystem::path kept;
    for (int number = 1; kept.empty() || std::filesystem::exists(kept, error); ++number)
        kept = m_path.parent_path() / formatText("save-damaged-%d.db", number);
    std::filesystem::rename(m_path, kept, error);
    if (error)
        return false;
    for (const char* companion : {"-wal", "-shm"})
        std::filesystem::rename(m_path.string() + companion, kept.string() + companion, error);
    logError("The save is damaged and has been set aside as " + kept.string());
    m_setAside = true;
    return true;
}

bool SaveFile::write(const Values& changes)
{
    sqlite3* database = m_database.get();
    if (!database)
        return false;
    bool written = execute(database, "BEGIN") == SQLITE_OK;
    Statement replace(database, "REPLACE INTO store VALUES (?, ?)");
    for (const auto& [key, value] : changes)
        written = written && replace.runWith(key, value);
    if (written && execute(database, "COMMIT") == SQLITE_OK)
        return true;
    execute(database, "ROLLBACK");
    return false;
}

} // namespace engine
