#pragma once

// What the desktop launcher and the test driver both do for the game.

#include "Loading/Entry.h"
#include "server/LocalServer.h"

#include <filesystem>
#include <memory>

namespace shell {

inline constexpr const char* kTitle = "Tumbledash";
using server::kAddressServerPort;
inline constexpr const char* kDeviceIdKey = "__DeviceId__";

/// The folder "assets" beside the running program.
std::filesystem::path assetFolder();

/// Answers the game's calls where there is no phone. Statistics go nowhere.
class DesktopBridge : public NativeShell {
public:
    void addStatistics(int) override {}
    /// Random, made once and kept in the store.
    std::string deviceId() override;
    void finishGame() override { m_finished = true; }

    bool isFinished() const { return m_finished; }

private:
    bool m_finished = false;
};

/// While the settings name this machine as the address server, starts the stand-in with its data beside the save and
/// sends the game's requests to its socket. Null otherwise.
std::unique_ptr<server::LocalServer> startStandIn(server::LocalServer::Clock clock = {});

} // namespace shell
