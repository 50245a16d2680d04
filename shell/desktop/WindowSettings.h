#pragma once

#include <SDL_events.h>

#include <filesystem>

namespace shell {

/// What the player chose for the window, kept beside the save for the next launch.
struct WindowSettings {
    bool fullScreen = false;

    /// The defaults where the file is missing or unreadable.
    static WindowSettings load(const std::filesystem::path& file);
    /// Readable and writable by the player alone. False if it could not be written; what was there stays.
    bool save(const std::filesystem::path& file) const;
};

/// A press of F11, or of Enter with Alt: either switches between the window and full screen.
bool isFullScreenKey(const SDL_KeyboardEvent& event);

} // namespace shell
