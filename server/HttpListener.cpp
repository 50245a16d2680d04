#include "server/HttpListener.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace server {
namespace {

using std::chrono::steady_clock;

constexpr int kWorkers = 2;
constexpr int kBacklog = 16;
/// Connections beyond these are closed at once.
constexpr std::size_t kMostWaiting = 64;
constexpr std::size_t kLongestHead = 16 * 1024;
constexpr std::string_view kEndOfHead = "\r\n\r\n";

std::string response(std::string_view status, std::string_view body)
{
    return std::string("HTTP/1.1 ")
        .append(status)
        .append("\r\nContent-Type: application/json\r\nContent-Length: ")
        .append(std::to_string(body.size()))
        .append("\r\nConnection: close\r\n\r\n")
        .append(body);
}

void closeIfOpen(int& descriptor)
{
    if (descriptor >= 0)
        close(descriptor);
    descriptor = -1;
}

} // namespace

HttpListener::HttpListener(Answer answer) : m_answer(std::move(answer))
{
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* named = reinterpret_cast<sockaddr*>(&address);
    socklen_t length = sizeof address;
    // Without the usual reuse of addresses, so that no second game can share the port.
    m_socket = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (m_socket < 0 || bind(m_socket, named, length) != 0 || listen(m_socket, kBacklog) != 0 ||
        getsockname(m_socket, named, &length) != 0 || pipe2(m_ending, O_CLOEXEC) != 0) {
        closeIfOpen(m_socket);
        throw std::runtime_error("no free port");
    }
    m_port = ntohs(address.sin_port);
    m_threads.emplace_back(&HttpListener::acceptConnections, this);
    for (int worker = 0; worker < kWorkers; ++worker)
        m_threads.emplace_back(&HttpListener::serveConnections, this);
}

HttpListener::~HttpListener()
{
    {
        const std::lock_guard lock(m_mutex);
        m_over = true;
    }
    m_queued.notify_all();
    closeIfOpen(m_ending[1]);
    for (std::thread& thread : m_threads)
        thread.join();
    for (int& connection : m_waiting)
        closeIfOpen(connection);
    closeIfOpen(m_ending[0]);
    closeIfOpen(m_socket);
}

void HttpListener::acceptConnections()
{
    using namespace std::chrono_literals;
    pollfd watched[] = {{m_socket, POLLIN, 0}, {m_ending[0], POLLIN, 0}};
    while (poll(watched, 2, -1) >= 0 || errno == EINTR) {
        if (watched[1].revents != 0)
            return;
        const int connection = accept4(m_socket, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0) {
            // Out of descriptors, say: the listening socket would stay readable.
            if (errno != EAGAIN && errno != EINTR && errno != ECONNABORTED)
                std::this_thread::sleep_for(10ms);
            continue;
        }
        const std::lock_guard lock(m_mutex);
        if (m_waiting.size() >= kMostWaiting) {
            close(connection);
            continue;
        }
        m_waiting.push_back(connection);
        m_queued.notify_one();
    }
}

void HttpListener::serveConnections()
{
    for (;;) {
        int connection = -1;
        {
            std::unique_lock lock(m_mutex);
            m_queued.wait(lock, [this] { return m_over || !m_waiting.empty(); });
            if (m_over)
                return;
            connection = m_waiting.front();
            m_waiting.pop_front();
        }
        serve(connection);
        closeIfOpen(connection);
    }
}

void HttpListener::serve(int connection)
{
    const std::string head = readHead(connection, steady_clock::now() + kArrivalLimit);
    if (head.empty())
        return;
    // The request line: method, target and version, apart by single spaces.
    const std::size_t lineEnd = head.find("\r\n");
    const std::size_t methodEnd = head.find(' ');
    const std::size_t targetEnd = head.find(' ', methodEnd + 1);
    std::string reply;
    if (methodEnd >= lineEnd || targetEnd >= lineEnd)
        reply = response("400 Bad Request", "");
    else if (head.compare(0, methodEnd, "GET") != 0)
        reply = response("405 Method Not Allowed", "");
    else
        reply = response("200 OK", m_answer(std::string_view(head).substr(methodEnd + 1, targetEnd - methodEnd - 1)));
    send(connection, reply, steady_clock::now() + kArrivalLimit);
}

std::string HttpListener::readHead(int connection, Deadline deadline)
{
    std::string head;
    char buffer[4096];
    while (head.find(kEndOfHead) == std::string::npos) {
        if (head.size() > kLongestHead || !waitFor(connection, POLLIN, deadline))
            return {};
        const ssize_t received = recv(connection, buffer, sizeof buffer, MSG_DONTWAIT);
        if (received == 0 || (received < 0 && errno != EAGAIN && errno != EINTR))
            return {};
        if (received > 0)
            head.append(buffer, received);
    }
    return head;
}

void HttpListener::send(int connection, std::string_view bytes, Deadline deadline)
{
    while (!bytes.empty() && waitFor(connection, POLLOUT, deadline)) {
        const ssize_t sent = ::send(connection, bytes.data(), bytes.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
        if (sent < 0 && errno != EAGAIN && errno != EINTR)
            return;
        if (sent > 0)
            bytes.remove_prefix(sent);
    }
}

bool HttpListener::waitFor(int connection, short events, Deadline deadline)
{
    pollfd watched[] = {{connection, events, 0}, {m_ending[0], POLLIN, 0}};
    for (;;) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - steady_clock::now()).count();
        if (left <= 0)
            return false;
        const int ready = poll(watched, 2, static_cast<int>(left));
        if (ready < 0 && errno == EINTR)
            continue;
        return ready > 0 && watched[1].revents == 0;
    }
}

} // namespace server
