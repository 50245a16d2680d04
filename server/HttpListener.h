#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace server {

/// Answers HTTP GET requests on a free loopback port, one a connection, for as long as it lives. A request must arrive
/// whole within `kArrivalLimit`, so that nobody can hold the workers by sending it slowly.
class HttpListener {
public:
    static constexpr auto kArrivalLimit = std::chrono::seconds(2);

    /// Gives the reply's JSON to a request's target, which is passed as it was sent. It is called on one worker
    /// thread or another.
    using Answer = std::function<std::string(std::string_view target)>;

    /// Throws `std::runtime_error` if there is no free port.
    explicit HttpListener(Answer answer);
    HttpListener(const HttpListener&) = delete;
    HttpListener& operator=(const HttpListener&) = delete;
    ~HttpListener();

    int port() const { return m_port; }

private:
    using Deadline = std::chrono::steady_clock::time_point;

    void acceptConnections();
    void serveConnections();
    void serve(int connection);
    /// The request's head, or empty if it did not come whole in time.
    std::string readHead(int connection, Deadline deadline);
    void send(int connection, std::string_view bytes, Deadline deadline);
    /// False if the time ran out first, or the listener is ending.
    bool waitFor(int connection, short events, Deadline deadline);

    Answer m_answer;
    int m_socket = -1;
    int m_port = 0;
    /// Readable once the listener is ending.
    int m_ending[2] = {-1, -1};
    std::mutex m_mutex;
    std::condition_variable m_queued;
    std::deque<int> m_waiting;
    bool m_over = false;
    std::vector<std::thread> m_threads;
};

} // namespace server
