#pragma once

#include "engine/app/Runtime.h"
#include "engine/render/Surface.h"
#include "shell/desktop/WindowSettings.h"
#include "shell/host/Host.h"

#include <SDL_events.h>

namespace shell {

/// The game in a window. Throws `std::runtime_error`, with a sentence for the player, if it cannot start.
class Desktop {
public:
    Desktop();

    /// Until the player quits.
    void run();

private:
    void handle(const SDL_Event& event);
    void handleWindowEvent(const SDL_WindowEvent& event);
    /// The full-screen keys, which the game never sees. True if the event was one of them.
    bool handleWindowKey(const SDL_KeyboardEvent& event);
    void draw();
    bool isOver() const { return m_closed || m_bridge.isFinished(); }

    DesktopBridge m_bridge;
    std::unique_ptr<engine::Surface> m_window;
    WindowSettings m_settings;
    /// The key that switched to or from full screen, until it is let go.
    SDL_Keycode m_heldWindowKey = SDLK_UNKNOWN;
    std::unique_ptr<server::LocalServer> m_standIn;
    std::optional<engine::Runtime> m_runtime;
    bool m_closed = false;
};

/// In the user's data folder.
std::filesystem::path saveFolder();
/// The window's settings, in the save folder.
std::filesystem::path windowSettingsFile();

/// Shows a message box if something has gone wrong with the save.
void tellOfSaveProblem();

} // namespace shell
