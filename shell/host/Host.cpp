#include "shell/host/Host.h"

#include "engine/Engine.h"

#include <random>

using namespace engine;

namespace shell {

std::filesystem::path assetFolder()
{
    // The link names the executable itself, so the working directory has no bearing on the result.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
}

std::string DesktopBridge::deviceId()
{
    // An empty string counts as no id; the first call then stores two 32-bit numbers as 16 hex
    // digits.
    if (store().getString(kDeviceIdKey).empty()) {
        std::random_device entropy;
        store().setString(kDeviceIdKey, formatText("%08x%08x", entropy(), entropy()));
    }
    return store().getString(kDeviceIdKey);
}

std::unique_ptr<server::LocalServer> startStandIn(server::LocalServer::Clock clock)
{
    const Dictionary settings = Dictionary::load("config/online.xml");
    if (settings.text("addressServerHost") != "127.0.0.1")
        return nullptr;
    auto standIn =
        std::make_unique<server::LocalServer>(files().writableFolder(), settings.text("signingText"), std::move(clock));
    if (standIn->socket().empty())
        logError("The local server could not start, so the online modes are closed.");
    else if (standIn->beganAfresh())
        showMessageBox("Your online records could not be read, so they have been started afresh. The old file is kept "
                       "beside your save.",
                       "Online records");
    http().routeToSocket(kAddressServerPort, standIn->socket());
    return standIn;
}

} // namespace shell
