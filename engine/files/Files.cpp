/*
 * Turns asset names into paths and reads the files. Names go through fullPath, which consults the
 * remembered paths and falls back to search. m_mutex guards both the search paths and what was
 * found, but is not held while a file is read.
 */
#include "engine/files/Files.h"

#include "engine/base/Log.h"

#include <fcntl.h>
#include <unistd.h>

#include <fstream>

namespace engine {
namespace {

bool isFile(const std::filesystem::path& path)
{
    std::error_code ignored;
    return std::filesystem::is_regular_file(path, ignored);
}

} // namespace

Files::Files(std::vector<std::filesystem::path> assetRoots, std::filesystem::path writableFolder)
    : m_roots(std::move(assetRoots)), m_writableFolder(std::move(writableFolder))
{
    // Made absolute at once, so that a later change of working directory does not move them.
    for (auto& root : m_roots)
        root = std::filesystem::absolute(root);
    if (!m_writableFolder.empty())
        m_writableFolder = std::filesystem::absolute(m_writableFolder);
}

void Files::setSearchPaths(std::vector<std::string> paths)
{
    const std::scoped_lock lock(m_mutex);
    m_searchPaths = std::move(paths);
    // The empty folder stands for the root itself, and comes last so that the search paths win.
    m_searchPaths.emplace_back();
    m_found.clear();
}

void Files::forgetLookUps()
{
    const std::scoped_lock lock(m_mutex);
    m_found.clear();
}

// The caller holds m_mutex. Folders come before roots: with folders "hd" and "" and roots A and B,
// the order is A/hd, B/hd, A, B.
std::string Files::search(std::string_view name) const
{
    for (const std::string& folder : m_searchPaths) {
        for (const auto& root : m_roots) {
            if (const auto path = (root / folder / name).lexically_normal(); isFile(path))
                return path;
        }
    }
    return {};
}

std::string Files::fullPath(std::string_view name) const
{
    if (name.starts_with('/'))
        return std::string(isFile(name) ? name : "");

    const std::scoped_lock lock(m_mutex);
    if (const auto known = m_found.find(name); known != m_found.end())
        return known->second;
    std::string path = search(name);
    // Misses are not remembered, so a file that turns up later is found without forgetLookUps.
    if (!path.empty())
        m_found.emplace(name, path);
    return path;
}

std::optional<std::string> Files::read(std::string_view name) const
{
    const std::string path = fullPath(name);
    if (path.empty()) {
        logMissing("file", name);
        return std::nullopt;
    }
    // Opened at its end, so that tellg gives the size. If opening failed, tellg gives -1, the
    // buffer stays empty and the read below fails; an empty file reads as an empty string.
    std::ifstream stream(path, std::ios::binary | std::ios::ate);
    std::string bytes(std::max<std::streamoff>(stream.tellg(), 0), '\0');
    if (!stream.seekg(0).read(bytes.data(), std::ssize(bytes))) {
        logMissing("file", name, "cannot be read");
        return std::nullopt;
    }
    return bytes;
}

void createPrivately(const std::filesystem::path& file)
{
    constexpr mode_t ownerOnly = 0600;
    // O_EXCL leaves an existing file as it is, with its content and permissions.
    if (const int made = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, ownerOnly); made >= 0)
        close(made);
}

} // namespace engine
