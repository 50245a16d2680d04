#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

struct MHD_Daemon;

namespace server {

/// Answers HTTP GET requests on a Unix-domain socket that only its owner can open, for as long as it lives. One thread
/// watches every connection at once, so a slow or idle one holds up no other; a connection that sends nothing for
/// `kIdleLimit` is closed, and one whose head outgrows `kLongestHead` is refused.
class HttpListener {
public:
    static constexpr auto kIdleLimit = std::chrono::seconds(2);
    static constexpr std::size_t kLongestHead = 16 * 1024;

    /// Gives the reply's JSON to a request's target, which is passed as it was sent, undecoded. It is called on the
    /// listener's thread.
    using Answer = std::function<std::string(std::string_view target)>;

    /// The path must fit a socket's address. A socket left there by a listener that has gone is replaced; throws
    /// `std::runtime_error` if another listens there, or something other than a socket is there.
    HttpListener(std::filesystem::path socket, Answer answer);
    HttpListener(const HttpListener&) = delete;
    HttpListener& operator=(const HttpListener&) = delete;
    ~HttpListener();

private:
    std::filesystem::path m_socket;
    Answer m_answer;
    MHD_Daemon* m_daemon = nullptr;
};

} // namespace server
