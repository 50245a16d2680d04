#include "engine/render/Image.h"

#include <SDL_image.h>

#include <algorithm>
#include <fstream>
#include <memory>

namespace engine {
namespace {

constexpr int kLargestSide = 4096;

using SdlSurface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

std::string contentOf(const std::filesystem::path& file)
{
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    std::string bytes(error ? 0 : size, '\0');
    std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes));
    return bytes;
}

bool isPng(std::string_view bytes)
{
    return bytes.starts_with("\x89PNG");
}

/// The decoders would fill in what a cut-off file lacks.
bool isWhole(std::string_view bytes)
{
    constexpr std::size_t kShortest = 40;
    return bytes.size() > kShortest && (isPng(bytes) ? bytes.ends_with("IEND\xae\x42\x60\x82")
                                                     : bytes.starts_with("\xff\xd8") && bytes.ends_with("\xff\xd9"));
}

/// 0 if it is too large.
int pngSide(std::string_view bytes, std::size_t offset)
{
    std::uint32_t side = 0;
    for (const char byte : bytes.substr(offset, 4))
        side = side << 8 | static_cast<std::uint8_t>(byte);
    return side <= kLargestSide ? static_cast<int>(side) : 0;
}

bool hasUsableSize(std::string_view png)
{
    return pngSide(png, 16) > 0 && pngSide(png, 20) > 0;
}

} // namespace

Image::Image(int width, int height) : m_width(width), m_height(height), m_pixels(width * height, Color{0, 0, 0, 0}) {}

std::optional<Image> Image::load(const std::filesystem::path& file)
{
    [[maybe_unused]] static const int decoders = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    const std::string bytes = contentOf(file);
    if (!isWhole(bytes) || (isPng(bytes) && !hasUsableSize(bytes)))
        return std::nullopt;
    const SdlSurface decoded(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1),
                             SDL_FreeSurface);
    if (!decoded || decoded->w > kLargestSide || decoded->h > kLargestSide)
        return std::nullopt;
    const SdlSurface rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba)
        return std::nullopt;

    Image image(rgba->w, rgba->h);
    const auto* pixels = static_cast<const Color*>(rgba->pixels);
    std::transform(pixels, pixels + image.m_pixels.size(), image.m_pixels.begin(),
                   [](Color color) { return color.a == 255 ? color : premultiplied(color); });
    return image;
}

std::optional<Image> Image::measure(const std::filesystem::path& file)
{
    const std::string bytes = contentOf(file);
    if (!isPng(bytes) || !isWhole(bytes) || !hasUsableSize(bytes))
        return load(file);
    Image image(0, 0);
    image.m_width = pngSide(bytes, 16);
    image.m_height = pngSide(bytes, 20);
    return image;
}

bool Image::savePng(const std::filesystem::path& file) const
{
    const SdlSurface rgb(SDL_CreateRGBSurfaceWithFormat(0, m_width, m_height, 24, SDL_PIXELFORMAT_RGB24),
                         SDL_FreeSurface);
    return rgb &&
           SDL_ConvertPixels(m_width, m_height, SDL_PIXELFORMAT_RGBA32, m_pixels.data(), m_width * 4,
                             SDL_PIXELFORMAT_RGB24, rgb->pixels, rgb->pitch) == 0 &&
           IMG_SavePNG(rgb.get(), file.c_str()) == 0;
}

} // namespace engine
