#include "server/LocalServer.h"

#include "server/Handlers.h"
#include "server/HttpListener.h"
#include "server/Router.h"

#include <fcntl.h>
#include <sys/un.h>
#include <unistd.h>

#include <ctime>
#include <iostream>
#include <mutex>
#include <optional>

namespace server {
namespace {

/// It holds every player's device identifier, which is all that it takes to log in as them.
void keepPrivate(const std::filesystem::path& file)
{
    namespace fs = std::filesystem;
    constexpr mode_t ownerOnly = 0600;
    if (const int made = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, ownerOnly); made >= 0)
        close(made);
    // SQLite gives its log and its other files the mode of the database.
    std::error_code ignored;
    for (const char* suffix : {"", "-wal", "-shm"})
        fs::permissions(file.string() + suffix, fs::perms::group_all | fs::perms::others_all, fs::perm_options::remove,
                        ignored);
}

/// Under the first free name, with its log.
void setAside(const std::filesystem::path& file, const char* reason)
{
    std::filesystem::path kept;
    for (int number = 1; kept.empty() || std::filesystem::exists(kept); ++number)
        kept = file.parent_path() / ("server-damaged-" + std::to_string(number) + ".db");
    std::filesystem::rename(file, kept);
    std::error_code ignored;
    for (const char* companion : {"-wal", "-shm"})
        std::filesystem::rename(file.string() + companion, kept.string() + companion, ignored);
    std::cerr << "Local server: the database cannot be used (" << reason << ") and has been set aside as "
              << kept.string() << '\n';
}

constexpr const char* kSocketName = "server.sock";

bool fitsASocket(const std::filesystem::path& path)
{
    return path.native().size() < sizeof sockaddr_un::sun_path;
}

/// A folder of its own among the temporary ones, which nobody else can look into.
std::filesystem::path makeSocketFolder()
{
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    const std::filesystem::path parent = runtime && *runtime == '/' ? runtime : "/tmp";
    std::string pattern = (parent / "tumbledash-server-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("no folder for the socket in " + parent.string());
    return pattern;
}

} // namespace

class LocalServer::Listener {
public:
    Listener(const std::filesystem::path& file, const std::filesystem::path& socket, std::string signingText,
             Clock clock)
        : m_database(openDatabase(file)), m_signingText(std::move(signingText)), m_clock(std::move(clock))
    {
        m_http.emplace(socket, [this](std::string_view target) { return serve(target); });
    }

private:
    std::string serve(std::string_view target)
    {
        const std::lock_guard lock(m_mutex);
        const Call call{m_database, m_clock ? m_clock() : std::time(nullptr), m_signingText};
        // The signature covers the target as it was sent, before any decoding.
        return answer(call, target);
    }

    Database m_database;
    std::string m_signingText;
    Clock m_clock;
    std::mutex m_mutex;
    // Last, so that no request is served once the rest has gone.
    std::optional<HttpListener> m_http;
};

LocalServer::LocalServer(const std::filesystem::path& dataFolder, std::string signingText, Clock clock)
{
    const auto file = dataFolder / "server.db";
    try {
        if (std::filesystem::create_directories(dataFolder))
            std::filesystem::permissions(dataFolder, std::filesystem::perms::owner_all);
        keepPrivate(file);
        auto socket = dataFolder / kSocketName;
        if (!fitsASocket(socket)) {
            m_socketFolder = makeSocketFolder();
            socket = m_socketFolder / kSocketName;
        }
        try {
            m_listener = std::make_unique<Listener>(file, socket, signingText, clock);
        } catch (const Database::Damaged& damage) {
            setAside(file, damage.what());
            keepPrivate(file);
            m_listener = std::make_unique<Listener>(file, socket, std::move(signingText), std::move(clock));
            m_beganAfresh = true;
        }
        m_socket = socket;
    } catch (const std::exception& failure) {
        std::cerr << "Local server: " << failure.what() << '\n';
    }
}

LocalServer::~LocalServer()
{
    m_listener.reset();
    if (!m_socketFolder.empty())
        rmdir(m_socketFolder.c_str());
}

} // namespace server
