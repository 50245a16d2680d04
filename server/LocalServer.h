#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace server {

/// The port on which the game asks for the game server's address. The stand-in names this port for the game server
/// too, so that one route takes every request to its socket.
inline constexpr int kAddressServerPort = 728;

/// A stand-in for the address server and the game server, for as long as the object lives. It listens on a
/// Unix-domain socket, which nobody but the player can open; its database and the folders that it makes are the
/// player's alone.
class LocalServer {
public:
    /// Seconds since the Unix epoch. It is called on the server's threads.
    using Clock = std::function<std::int64_t()>;

    /// Keeps its database and its socket in `dataFolder`, or the socket in a new folder among the temporary ones if
    /// that path is too long for a socket. `signingText` is the game's setting of that name. Without a clock it uses
    /// the system's.
    LocalServer(const std::filesystem::path& dataFolder, std::string signingText, Clock clock = {});
    ~LocalServer();

    /// Empty if the server could not start.
    const std::filesystem::path& socket() const { return m_socket; }
    /// Its database was damaged, and has been kept under another name while a new one was begun.
    bool beganAfresh() const { return m_beganAfresh; }

private:
    class Listener;
    /// Made for the socket, and removed with it.
    std::filesystem::path m_socketFolder;
    std::filesystem::path m_socket;
    std::unique_ptr<Listener> m_listener;
    bool m_beganAfresh = false;
};

} // namespace server
