#include "server/LocalServer.h"

#include "server/Handlers.h"
#include "server/HttpListener.h"
#include "server/Router.h"

#include <atomic>
#include <ctime>
#include <iostream>
#include <mutex>
#include <optional>

namespace server {

class LocalServer::Listener {
public:
    Listener(const std::filesystem::path& file, std::string signingText, Clock clock)
        : m_database(file), m_signingText(std::move(signingText)), m_clock(std::move(clock))
    {
        prepare(m_database);
        m_http.emplace([this](std::string_view target) { return serve(target); });
        m_port = m_http->port();
    }

    int port() const { return m_port; }

private:
    std::string serve(std::string_view target)
    {
        const std::lock_guard lock(m_mutex);
        const Call call{m_database, m_clock ? m_clock() : std::time(nullptr), m_port, m_signingText};
        // The signature covers the target as it was sent, before any decoding.
        return answer(call, target);
    }

    Database m_database;
    std::string m_signingText;
    Clock m_clock;
    std::mutex m_mutex;
    std::atomic<int> m_port = 0;
    // Last, so that no request is served once the rest has gone.
    std::optional<HttpListener> m_http;
};

LocalServer::LocalServer(const std::filesystem::path& dataFolder, std::string signingText, Clock clock)
{
    const auto file = dataFolder / "server.db";
    try {
        std::filesystem::create_directories(dataFolder);
        m_listener = std::make_unique<Listener>(file, std::move(signingText), std::move(clock));
    } catch (const std::exception& failure) {
        std::cerr << "Local server: " << failure.what() << '\n';
    }
}

LocalServer::~LocalServer() = default;

int LocalServer::port() const
{
    return m_listener ? m_listener->port() : 0;
}

} // namespace server
