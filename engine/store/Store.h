#pragma once

#include "engine/base/Service.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SaveFile;

struct SaveInUse : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The saved values, read from memory. A value written as one type can be read as another. All writes of a frame
/// reach the disk together or not at all.
class Store : public Service<Store> {
public:
    enum class Problem {
        /// The save was damaged. It has been kept under another name, and a new one begun.
        SetAside,
        /// Changes stay in memory, and the disk keeps the last good state.
        CannotWrite,
    };

    /// Keeps nothing beyond its own life.
    Store();
    /// Opens or begins the save in that folder. Throws `SaveInUse` if another store has it.
    explicit Store(const std::filesystem::path& folder);
    ~Store();

    bool contains(std::string_view key) const { return find(key) != nullptr; }
    int getInt(std::string_view key, int fallback = 0) const;
    /// For what outgrows 32 bits, such as seconds since the epoch.
    std::int64_t getInt64(std::string_view key, std::int64_t fallback = 0) const;
    bool getBool(std::string_view key, bool fallback = false) const;
    float getFloat(std::string_view key, float fallback = 0) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;

    void setInt(std::string_view key, int value);
    void setInt64(std::string_view key, std::int64_t value);
    void setBool(std::string_view key, bool value);
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string_view value);

    /// The runtime calls this at the end of every frame.
    void commit();
    /// What the player should be told. Each problem is given once.
    std::optional<Problem> takeProblem();

private:
    const std::string* find(std::string_view key) const;
    void reportUnwritable();

    std::unique_ptr<SaveFile> m_file;
    std::map<std::string, std::string, std::less<>> m_values;
    std::map<std::string, std::string, std::less<>> m_unsaved;
    std::vector<Problem> m_problems;
    bool m_changed = false;
    bool m_reportedUnwritable = false;
};

inline Store& store()
{
    return Store::instance();
}

} // namespace engine
