/*
 * A minimal server for testing HTTP clients. The constructor binds and listens, and a single
 * thread then accepts clients one after another, records what each sent and returns the fixed
 * reply. Tests read the port and the recorded requests from their own thread, so the list is
 * guarded by a mutex.
 */
#pragma once

#include <arpa/inet.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <filesystem>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

/// Listens on a free loopback port, or on a Unix-domain socket at the path given, and answers every request with the
/// same bytes, or never answers.
class ScriptedServer {
public:
    explicit ScriptedServer(std::optional<std::string> reply, const std::filesystem::path& socketPath = {})
        : m_reply(std::move(reply)),
          m_socket(socket(socketPath.empty() ? AF_INET : AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0))
    {
        if (!(socketPath.empty() ? bindToLoopback() : bindTo(socketPath)) || listen(m_socket, 16) != 0)
            throw std::runtime_error("cannot listen");
        // Without a reply no thread runs. The kernel still completes connections from the backlog,
        // so a client connects and then waits in vain.
        if (m_reply)
            m_thread = std::thread([this] { serve(); });
    }
    ~ScriptedServer()
    {
        // Shutting the socket down wakes the thread from `accept`, which then fails and ends the
        // loop. Closing comes after the join, so the thread never works on a descriptor that has
        // been given away.
        shutdown(m_socket, SHUT_RDWR);
        if (m_thread.joinable())
            m_thread.join();
        close(m_socket);
    }

    static std::string ok(const std::string& body)
    {
        return "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
    }

    int port() const { return m_port; }
    std::vector<std::string> requests() const
    {
        const std::scoped_lock lock(m_mutex);
        return m_requests;
    }

private:
    bool bindToLoopback()
    {
        // The port is left at 0, which lets the kernel choose a free one. `getsockname` then reads
        // it back.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        if (bind(m_socket, generic, size) != 0 || getsockname(m_socket, generic, &size) != 0)
            return false;
        m_port = ntohs(address.sin_port);
        return true;
    }

    bool bindTo(const std::filesystem::path& socketPath)
    {
        sockaddr_un address{.sun_family = AF_UNIX};
        // The last byte stays zero and so ends the path.
        socketPath.native().copy(address.sun_path, sizeof address.sun_path - 1);
        return bind(m_socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    }

    void serve()
    {
        for (int client = 0; (client = accept(m_socket, nullptr, nullptr)) >= 0; close(client)) {
            // A short request comes over the loopback in one piece.
            std::string request(8192, '\0');
            // A failed `recv` returns -1, which is recorded as an empty request.
            request.resize(std::max<ssize_t>(recv(client, request.data(), request.size(), 0), 0));
            const std::scoped_lock lock(m_mutex);
            // Stored before the reply goes out, so a client that has its answer finds its request
            // in `requests`.
            m_requests.push_back(request);
            // MSG_NOSIGNAL keeps a client that has already hung up from ending the test program
            // with SIGPIPE.
            send(client, m_reply->data(), m_reply->size(), MSG_NOSIGNAL);
        }
    }

    std::optional<std::string> m_reply;
    int m_socket;
    int m_port = 0;
    mutable std::mutex m_mutex;
    std::vector<std::string> m_requests;
    std::thread m_thread;
};
