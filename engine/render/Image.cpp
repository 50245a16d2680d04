/*
 * Loads PNG and JPEG files into RGBA pixels and saves pixels as PNG. Loading and measuring both
 * read the whole file and let usableSize judge its ends and header before any decoding; measure
 * stops there. load goes on to decode with SDL_image, convert to RGBA32 and premultiply.
 */
#include "engine/render/Image.h"

#include "engine/base/Geometry.h"

#include <SDL_image.h>

#include <algorithm>
#include <fstream>
#include <memory>

namespace engine {
namespace {

// Bounds the memory for one picture: 4096 by 4096 pixels of 4 bytes are 64 MiB.
constexpr int kLargestSide = 4096;

using SdlSurface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// SDL keeps its error text for each thread, and frees it only for threads of its own.
void cleanUpWhenThreadEnds()
{
    // One for each thread that gets here; its destructor runs as that thread ends.
    thread_local const struct Cleaner {
        ~Cleaner() { SDL_TLSCleanup(); }
    } cleaner;
}

std::string contentOf(const std::filesystem::path& file)
{
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    // A file that cannot be measured gives no bytes, which isWhole then turns down.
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
    // Also keeps the fixed header offsets in usableSize, which reach up to byte 24, inside the
    // data.
    constexpr std::size_t kShortest = 40;
    return bytes.size() > kShortest && (isPng(bytes) ? bytes.ends_with("IEND\xae\x42\x60\x82")
                                                     : bytes.starts_with("\xff\xd8") && bytes.ends_with("\xff\xd9"));
}

// The bytes 01 02 give 258. The cast stops bytes above 7f from being sign-extended and spoiling
// the higher bits.
std::size_t bigEndian(std::string_view bytes)
{
    std::size_t value = 0;
    for (const char byte : bytes)
        value = value << 8 | static_cast<std::uint8_t>(byte);
    return value;
}

Size jpegSize(std::string_view bytes)
{
    constexpr std::size_t kBaseline = 0xffc0, kProgressive = 0xffc2;
    // Hops from segment to segment after the two opening bytes. A segment's length counts its own
    // two bytes but not the marker's, so a segment at 2 with length 16 leads to 20. The step is at
    // least 2, so the loop ends even on a length of 0.
    for (std::size_t at = 2; at + 9 <= bytes.size(); at += 2 + bigEndian(bytes.substr(at + 2, 2))) {
        if (const std::size_t marker = bigEndian(bytes.substr(at, 2)); marker >= kBaseline && marker <= kProgressive)
            return {bigEndian(bytes.substr(at + 7, 2)), bigEndian(bytes.substr(at + 5, 2))};
    }
    return {};
}

/// What the header says; nothing for a file that is not worth decoding.
std::optional<Size> usableSize(std::string_view bytes)
{
    if (!isWhole(bytes))
        return std::nullopt;
    const Size size =
        isPng(bytes) ? Size{bigEndian(bytes.substr(16, 4)), bigEndian(bytes.substr(20, 4))} : jpegSize(bytes);
    const auto [shorter, longer] = std::minmax(size.width, size.height);
    // So 4096 by 1 passes, while 4097 by 1 and a side of 0 do not.
    return shorter > 0 && longer <= kLargestSide ? std::optional(size) : std::nullopt;
}

} // namespace

Image::Image(int width, int height) : m_width(width), m_height(height), m_pixels(width * height, Color{0, 0, 0, 0}) {}

std::optional<Image> Image::load(const std::filesystem::path& file)
{
    cleanUpWhenThreadEnds();
    // A static local is initialised once, even if several threads load their first picture
    // together.
    [[maybe_unused]] static const int decoders = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    const std::string bytes = contentOf(file);
    if (!usableSize(bytes))
        return std::nullopt;
    // The stream reads straight from the bytes, which must stay until decoding is done. The 1 has
    // SDL_image close the stream.
    const SdlSurface decoded(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1),
                             SDL_FreeSurface);
    if (!decoded)
        return std::nullopt;
    // Straight into the image where SDL can convert the pixels alone, so that a picture is not held three times.
    SdlSurface paletted(nullptr, SDL_FreeSurface);
    // SDL_ConvertPixels is told a pixel format but no palette or colour key, so such pictures need
    // a converted surface first.
    if (decoded->format->palette || SDL_HasColorKey(decoded.get()))
        paletted.reset(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    const SDL_Surface* source = paletted ? paletted.get() : decoded.get();
    if (!source)
        return std::nullopt;
    Image image(source->w, source->h);
    if (SDL_ConvertPixels(source->w, source->h, source->format->format, source->pixels, source->pitch,
                          SDL_PIXELFORMAT_RGBA32, image.m_pixels.data(), source->w * 4) != 0)
        return std::nullopt;
    // Opaque pixels would come out unchanged, so they skip the multiplication.
    std::ranges::transform(image.m_pixels, image.m_pixels.begin(),
                           [](Color color) { return color.a == 255 ? color : premultiplied(color); });
    return image;
}

std::optional<Image> Image::measure(const std::filesystem::path& file)
{
    const auto size = usableSize(contentOf(file));
    if (!size)
        return std::nullopt;
    // The size is set without pixels, so at, set and row must not be used on a measured image.
    Image image(0, 0);
    image.m_width = static_cast<int>(size->width);
    image.m_height = static_cast<int>(size->height);
    return image;
}

bool Image::savePng(const std::filesystem::path& file) const
{
    cleanUpWhenThreadEnds();
    // The premultiplied colours are written as they are: white at alpha 128 is saved as a mid
    // grey.
    const SdlSurface rgb(SDL_CreateRGBSurfaceWithFormat(0, m_width, m_height, 24, SDL_PIXELFORMAT_RGB24),
                         SDL_FreeSurface);
    // The order matters: without a surface the later steps, which use its pixels, are not reached.
    return rgb &&
           SDL_ConvertPixels(m_width, m_height, SDL_PIXELFORMAT_RGBA32, m_pixels.data(), m_width * 4,
                             SDL_PIXELFORMAT_RGB24, rgb->pixels, rgb->pitch) == 0 &&
           IMG_SavePNG(rgb.get(), file.c_str()) == 0;
}

} // namespace engine
