#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

struct sqlite3;

namespace engine {

/// The store's SQLite file, held against other copies of the game for as long as this lives.
class SaveFile {
public:
    using Values = std::map<std::string, std::string, std::less<>>;

    /// Throws `SaveInUse`.
    explicit SaveFile(const std::filesystem::path& folder);
    SaveFile(const SaveFile&) = delete;
    SaveFile& operator=(const SaveFile&) = delete;
    ~SaveFile();

    /// Call once. A damaged file is set aside. One that cannot be read for another reason is never written to.
    Values load();
    bool wasSetAside() const { return m_setAside; }
    /// All or nothing.
    bool write(const Values& changes);

private:
    int open(const std::string& parameters, Values& values);
    bool setAside();

    std::filesystem::path m_path;
    int m_lock = -1;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_database;
    bool m_setAside = false;
};

} // namespace engine
