#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

struct MHD_Daemon;

namespace server {

/// Answers HTTP GET requests on a free loopback port for as long as it lives. One thread watches every connection at
/// once, so a slow or idle one holds up no other; a connection that sends nothing for `kIdleLimit` is closed, and one
/// whose head outgrows `kLongestHead` is refused.
class HttpListener {
public:
    static constexpr auto kIdleLimit = std::chrono::seconds(2);
    static constexpr std::size_t kLongestHead = 16 * 1024;

    /// Gives the reply's JSON to a request's target, which is passed as it was sent, undecoded. It is called on the
    /// listener's thread.
    using Answer = std::function<std::string(std::string_view target)>;

    /// Throws `std::runtime_error` if there is no free port.
    explicit HttpListener(Answer answer);
    HttpListener(const HttpListener&) = delete;
    HttpListener& operator=(const HttpListener&) = delete;
    ~HttpListener();

    int port() const { return m_port; }

private:
    Answer m_answer;
    MHD_Daemon* m_daemon = nullptr;
    int m_port = 0;
};

} // namespace server
