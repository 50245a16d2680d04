#pragma once

#include "engine/app/Application.h"
#include "engine/base/Geometry.h"

#include <filesystem>
#include <memory>
#include <string>

struct SDL_Window;

namespace engine {

class Image;

/// Something to draw on, with its OpenGL ES 2 context. Where there is none to be had, making one throws
/// `std::runtime_error` with a sentence for the player.
class Surface {
public:
    /// Resizable. The size is in points.
    static std::unique_ptr<Surface> window(const std::string& title, Size size, const ContextAttributes& attributes);
    /// Needs no display.
    static std::unique_ptr<Surface> offscreen(Size size);

    Surface() = default;
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;
    ~Surface();

    Size pixelSize() const;
    /// Above 1 on a HiDPI display.
    float pixelsPerPoint() const;
    void present();
    /// Covers the display that the window is on, at the display's own size, or goes back to being a window.
    void setFullScreen(bool fullScreen);
    bool isFullScreen() const;
    /// For the window's frame and the task bar.
    void setIcon(const Image& picture);
    /// What has been drawn since the last `present`.
    bool savePng(const std::filesystem::path& file) const;

private:
    void open(const std::string& title, Size size, const ContextAttributes& attributes, unsigned flags);

    SDL_Window* m_window = nullptr;
    void* m_context = nullptr;
};

} // namespace engine
