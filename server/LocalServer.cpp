#include "server/LocalServer.h"

#include "server/Handlers.h"
#include "server/Router.h"

#include <httplib.h>

#include <atomic>
#include <ctime>
#include <iostream>
#include <mutex>
#include <thread>

namespace server {

class LocalServer::Listener {
public:
    Listener(const std::filesystem::path& file, std::string signingText, Clock clock)
        : m_database(file), m_signingText(std::move(signingText)), m_clock(std::move(clock))
    {
        prepare(m_database);
        configure();
        m_port = m_http.bind_to_any_port("127.0.0.1");
        if (m_port <= 0)
            throw std::runtime_error("no free port");
        m_thread = std::thread([this] {
            m_http.listen_after_bind();
            m_ended = true;
        });
    }

    ~Listener()
    {
        // Stopping has no effect before the listening has begun.
        while (!m_http.is_running() && !m_ended)
            std::this_thread::yield();
        m_http.stop();
        m_thread.join();
    }

    int port() const { return m_port; }

private:
    void configure()
    {
        // The library takes ownership of the queue.
        m_http.new_task_queue = [] { return std::make_unique<httplib::ThreadPool>(2).release(); };
        // Its default options would let a second game share the port.
        m_http.set_socket_options([](socket_t) {});
        // An idle connection would hold up quitting.
        m_http.set_keep_alive_max_count(1);
        m_http.set_tcp_nodelay(true);
        m_http.set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
            serve(request, response);
            return httplib::Server::HandlerResponse::Handled;
        });
    }

    void serve(const httplib::Request& request, httplib::Response& response)
    {
        constexpr int methodNotAllowed = 405;
        if (request.method != "GET") {
            response.status = methodNotAllowed;
            return;
        }
        const std::lock_guard lock(m_mutex);
        const Call call{m_database, m_clock ? m_clock() : std::time(nullptr), m_port, m_signingText};
        // The signature covers the target as it was sent; the request's `path` is already decoded.
        response.set_content(answer(call, request.target), "application/json");
    }

    Database m_database;
    std::string m_signingText;
    Clock m_clock;
    std::mutex m_mutex;
    httplib::Server m_http;
    int m_port = 0;
    std::atomic<bool> m_ended = false;
    std::thread m_thread;
};

LocalServer::LocalServer(const std::filesystem::path& dataFolder, std::string signingText, Clock clock)
{
    try {
        std::filesystem::create_directories(dataFolder);
        m_listener = std::make_unique<Listener>(dataFolder / "server.db", std::move(signingText), std::move(clock));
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
