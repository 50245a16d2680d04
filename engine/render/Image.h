#pragma once

#include "engine/base/Color.h"

#include <filesystem>
#include <optional>
#include <span>
#include <vector>

namespace engine {

/// Pixels in memory, from the top left, with premultiplied alpha. Safe to use on any thread.
class Image {
public:
    /// Clear.
    Image(int width, int height);
    /// Nothing if the file is no PNG or JPEG, or is damaged.
    static std::optional<Image> load(const std::filesystem::path& file);
    /// The same, but with only the size and no pixels, which is much quicker.
    static std::optional<Image> measure(const std::filesystem::path& file);
    /// Without alpha.
    bool savePng(const std::filesystem::path& file) const;

    int width() const { return m_width; }
    int height() const { return m_height; }
    Color at(int x, int y) const { return m_pixels[y * m_width + x]; }
    /// Takes straight alpha.
    void set(int x, int y, Color color) { m_pixels[y * m_width + x] = premultiplied(color); }
    std::span<const Color> pixels() const { return m_pixels; }
    std::span<Color> row(int y) { return std::span(m_pixels).subspan(y * m_width, m_width); }

    static constexpr Color premultiplied(Color color) { return color * Color{color.a, color.a, color.a, 255}; }

private:
    int m_width;
    int m_height;
    std::vector<Color> m_pixels;
};

} // namespace engine
