/*
 * Opens an SDL window, shown or hidden, with an OpenGL ES 2 context, and measures, presents and
 * saves what is drawn there. Both factories start SDL's video part and then call open, which sets
 * the context's attributes before it makes window and context. The destructor takes these down in
 * reverse, also when open throws halfway.
 */
#include "engine/render/Surface.h"

#include "engine/render/Image.h"
#include "engine/render/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

constexpr Size kSmallestWindow{480, 270};

/// Without a display SDL falls back on a driver that shows nothing, which is no use unless it was asked for.
bool startDisplay()
{
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return false;
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return SDL_getenv("SDL_VIDEODRIVER") || (driver != "offscreen" && driver != "dummy");
}

void requestContext(const ContextAttributes& attributes)
{
    // SDL reads these when it creates the window and the context, so they must be set before
    // either. The bit counts are minimums.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attributes.redBits);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attributes.greenBits);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attributes.blueBits);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attributes.alphaBits);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attributes.depthBits);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attributes.stencilBits);
}

} // namespace

std::unique_ptr<Surface> Surface::window(const std::string& title, Size size, const ContextAttributes& attributes)
{
    auto surface = std::make_unique<Surface>();
    if (!startDisplay())
        throw std::runtime_error("There is no display to open a window on.");
    surface->open(title, size, attributes, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_SetWindowMinimumSize(surface->m_window, static_cast<int>(kSmallestWindow.width),
                             static_cast<int>(kSmallestWindow.height));
    // Makes swaps wait for the display's refresh. It acts on the current context, so it has to
    // follow open.
    SDL_GL_SetSwapInterval(1);
    return surface;
}

std::unique_ptr<Surface> Surface::offscreen(Size size)
{
    auto surface = std::make_unique<Surface>();
    // The override priority outranks an SDL_VIDEODRIVER in the environment. The hint must be in
    // place before video starts.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Nobody reads its events, so an interrupt must not be turned into one.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(std::string("Cannot draw off screen: ") + SDL_GetError());
    surface->open({}, size, {}, SDL_WINDOW_HIDDEN);
    return surface;
}

void Surface::open(const std::string& title, Size size, const ContextAttributes& attributes, unsigned flags)
{
    requestContext(attributes);
    m_window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                static_cast<int>(size.width), static_cast<int>(size.height), SDL_WINDOW_OPENGL | flags);
    // Without a window the context stays null too, so one check covers both failures.
    m_context = m_window ? SDL_GL_CreateContext(m_window) : nullptr;
    if (!m_context)
        throw std::runtime_error(std::string("The display does not offer OpenGL ES 2: ") + SDL_GetError());
}

Surface::~Surface()
{
    // The context goes before the window it belongs to, and both before the video part.
    if (m_context)
        SDL_GL_DeleteContext(m_context);
    if (m_window)
        SDL_DestroyWindow(m_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Size Surface::pixelSize() const
{
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(m_window, &width, &height);
    return {width, height};
}

float Surface::pixelsPerPoint() const
{
    int points = 0;
    SDL_GetWindowSize(m_window, &points, nullptr);
    // 1600 pixels across 800 points give 2. A width of 0 points counts as 1, so there is no
    // division by zero.
    return pixelSize().width / static_cast<float>(std::max(points, 1));
}

void Surface::present()
{
    SDL_GL_SwapWindow(m_window);
}

void Surface::setFullScreen(bool fullScreen)
{
    SDL_SetWindowFullscreen(m_window, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

bool Surface::isFullScreen() const
{
    // The flag has more than one bit and includes SDL_WINDOW_FULLSCREEN, so the whole value is
    // compared.
    return (SDL_GetWindowFlags(m_window) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
}

void Surface::setIcon(const Image& picture)
{
    // Pictures keep their colours multiplied by alpha; the window system wants them straight.
    std::vector<Color> pixels(picture.pixels().begin(), picture.pixels().end());
    for (Color& pixel : pixels) {
        const auto unmultiply = [&pixel](std::uint8_t part) {
            // At alpha 128 a part of 64 becomes 64 * 255 / 128 = 127. Alpha 0 divides by 1
            // instead, and a part larger than its alpha is capped at 255.
            return static_cast<std::uint8_t>(std::min(255, part * 255 / std::max<int>(pixel.a, 1)));
        };
        pixel = {unmultiply(pixel.r), unmultiply(pixel.g), unmultiply(pixel.b), pixel.a};
    }
    // The surface borrows the pixels without copying them, so the vector must outlive it.
    // SDL_SetWindowIcon makes its own copy, so the surface can be freed right after.
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), picture.width(), picture.height(), 32,
                                                           picture.width() * 4, SDL_PIXELFORMAT_RGBA32);
    if (!icon)
        return;
    SDL_SetWindowIcon(m_window, icon);
    SDL_FreeSurface(icon);
}

bool Surface::savePng(const std::filesystem::path& file) const
{
    // Reads the back buffer, whose content is undefined after a swap, so this has to come before
    // present.
    return Renderer::readPixels({{}, pixelSize()}).savePng(file);
}

} // namespace engine
