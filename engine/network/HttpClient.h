#pragma once

#include "engine/base/Service.h"
#include "engine/base/Worker.h"

#include <chrono>
#include <deque>
#include <filesystem>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct HttpResponse {
    bool succeeded = false;
    int status = 0;
    std::string body;
};

struct HttpRequest {
    enum class Method { Get, Post };

    Method method = Method::Get;
    std::string url = {};
    std::vector<std::string> headers = {};
    /// Sent with a POST only.
    std::string body = {};
    /// Runs on the main thread, after a failure too.
    std::function<void(const HttpResponse&)> completed = {};
};

/// Plain HTTP off the main thread: no redirects, a time-out, a bounded body, and the path sent exactly as given.
class HttpClient : public Service<HttpClient> {
public:
    static constexpr std::size_t kMaxBodyBytes = 1 << 20;

    HttpClient();
    /// Gives the requests under way a moment to get out, and delivers none of them.
    ~HttpClient();

    /// Requests go out one after another, so the server sees them in the order of sending.
    void send(HttpRequest request);
    void setTimeout(std::chrono::milliseconds timeout) { m_timeout = timeout; }

    /// Connections to `port` on any host go to `loopbackPort` on this machine, or fail at once if that is 0.
    void redirectPort(int port, int loopbackPort);
    /// Connections to `port` on any host go through the Unix-domain socket at `socket`, or fail at once if that is
    /// empty. The latest route for a port holds.
    void routeToSocket(int port, const std::filesystem::path& socket);
    /// Delivers finished requests.
    void poll();
    /// Blocks until the next `poll` can deliver every request under way.
    void waitForRequests();

private:
    class Connection;
    struct Pending {
        std::future<HttpResponse> response;
        std::function<void(const HttpResponse&)> completed;
    };

    std::chrono::milliseconds m_timeout{10'000};
    std::map<int, int> m_redirects;
    std::map<int, std::string> m_socketRoutes;
    std::deque<Pending> m_pending;
    std::unique_ptr<Connection> m_connection;
    Worker m_worker;
};

inline HttpClient& http()
{
    return HttpClient::instance();
}

} // namespace engine
