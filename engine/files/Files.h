#pragma once

#include "engine/base/Service.h"

#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Finds assets by name: in the search paths, in order, and then at the root. An absolute path stands for itself.
class Files : public Service<Files> {
public:
    /// Earlier roots win, so that a test can lay its own files over the game's.
    Files(std::vector<std::filesystem::path> assetRoots, std::filesystem::path writableFolder);

    void setSearchPaths(std::vector<std::string> paths);
    /// Where a file was found is remembered until this is called or the search paths change.
    void forgetLookUps();
    /// Empty, silently, if there is no such file.
    std::string fullPath(std::string_view name) const;
    bool exists(std::string_view name) const { return !fullPath(name).empty(); }
    /// Nothing, and logged, if it cannot be read.
    std::optional<std::string> read(std::string_view name) const;

    const std::filesystem::path& writableFolder() const { return m_writableFolder; }

private:
    std::string search(std::string_view name) const;

    std::vector<std::filesystem::path> m_roots;
    std::filesystem::path m_writableFolder;
    // Loaders look files up from their own threads.
    mutable std::mutex m_mutex;
    std::vector<std::string> m_searchPaths{""};
    mutable std::map<std::string, std::string, std::less<>> m_found;
};

inline Files& files()
{
    return Files::instance();
}

/// Makes an empty file that only its owner may open, unless there is one of that name. Whatever goes into the writable
/// folder is made so, since the save there is the player's only login to the server.
void createPrivately(const std::filesystem::path& file);

} // namespace engine
