#pragma once

#include "engine/base/Service.h"

#include <functional>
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
    void send(HttpRequest request);

    /// Connections to `port` on any host go to `loopbackPort` on this machine, or fail at once if that is 0.
    void redirectPort(int port, int loopbackPort);
    /// Delivers finished requests.
    void poll();
    /// Blocks until the next `poll` can deliver every request under way.
    void waitForRequests();
};

inline HttpClient& http()
{
    return HttpClient::instance();
}

} // namespace engine
