#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace server {

/// A stand-in for the address server and the game server, on a free loopback port, for as long as the object lives.
/// Its database and the folder that it makes are the player's alone.
class LocalServer {
public:
    /// Seconds since the Unix epoch. It is called on the server's threads.
    using Clock = std::function<std::int64_t()>;

    /// Keeps its database in `dataFolder`. `signingText` is the game's setting of that name. Without a clock it uses
    /// the system's.
    LocalServer(const std::filesystem::path& dataFolder, std::string signingText, Clock clock = {});
    ~LocalServer();

    /// 0 if the server could not start.
    int port() const;
    /// Its database was damaged, and has been kept under another name while a new one was begun.
    bool beganAfresh() const { return m_beganAfresh; }

private:
    class Listener;
    std::unique_ptr<Listener> m_listener;
    bool m_beganAfresh = false;
};

} // namespace server
