/*
 * Reads and writes the window's setting as a line of text, and recognises the key presses that
 * change it. A save goes through a second file, which replaces the first only once it is complete.
 */
#include "shell/desktop/WindowSettings.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <string_view>

namespace shell {
namespace {

constexpr std::string_view kFullScreen = "full screen = ";

bool writeAll(int file, std::string_view text)
{
    while (!text.empty()) {
        // A single write may take only part of the text, so the loop goes on with what is left.
        const ssize_t written = ::write(file, text.data(), text.size());
        if (written <= 0)
            return false;
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

} // namespace

WindowSettings WindowSettings::load(const std::filesystem::path& file)
{
    WindowSettings settings;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        // Other lines are skipped, and a value other than "yes" counts as no. If the setting
        // occurs twice, the last one holds.
        if (line.starts_with(kFullScreen))
            settings.fullScreen = line.substr(kFullScreen.size()) == "yes";
    }
    return settings;
}

bool WindowSettings::save(const std::filesystem::path& file) const
{
    // Written beside and moved over, so that a crash leaves the old file or the new one.
    const std::filesystem::path fresh = file.string() + ".new";
    const int out = ::open(fresh.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (out < 0)
        return false;
    // A file left over from an earlier try keeps its mode through `open`.
    const bool written =
        ::fchmod(out, 0600) == 0 && writeAll(out, std::string(kFullScreen) + (fullScreen ? "yes" : "no") + "\n");
    const bool closed = ::close(out) == 0;
    std::error_code error;
    // A failed close can be the first sign that data was lost, so it stops the rename too.
    if (written && closed)
        std::filesystem::rename(fresh, file, error);
    if (!written || !closed || error) {
        std::filesystem::remove(fresh, error);
        return false;
    }
    return true;
}

bool isFullScreenKey(const SDL_KeyboardEvent& event)
{
    const SDL_Keycode key = event.keysym.sym;
    const bool isAltEnter = (key == SDLK_RETURN || key == SDLK_KP_ENTER) && (event.keysym.mod & KMOD_ALT);
    // Repeats are left out, or holding the key would keep switching back and forth.
    return event.type == SDL_KEYDOWN && !event.repeat && (key == SDLK_F11 || isAltEnter);
}

} // namespace shell
