#pragma once

#include "UiStage.h"

namespace engine {

inline constexpr Color kRed{255, 0, 0};
inline constexpr Color kGreen{0, 255, 0};
inline constexpr Color kBlue{0, 0, 255};
inline constexpr Color kClear{0, 0, 0, 0};

inline void PrintTo(Color color, std::ostream* out)
{
    *out << formatText("#%02x%02x%02x%02x", color.r, color.g, color.b, color.a);
}

/// A block of `scale` pixels for each letter: red, green, blue, white, half-clear white, or a dot for clear.
inline Image sketch(const std::vector<std::string_view>& rows, int scale = 1)
{
    const std::map<char, Color> colors{
        {'r', kRed}, {'g', kGreen}, {'b', kBlue}, {'w', kWhite}, {'h', kWhite.withAlpha(128)}, {'.', kClear}};
    Image image(static_cast<int>(rows[0].size()) * scale, static_cast<int>(rows.size()) * scale);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.set(x, y, colors.at(rows[y / scale][x / scale]));
    }
    return image;
}

struct WithSurface {
    std::unique_ptr<Surface> surface = Surface::offscreen({1280, 720});
};

/// A stage that can be drawn and looked at, pixel by pixel.
class Canvas : WithSurface, public UiStage {
protected:
    Canvas() : UiStage(true) {}

    void shoot()
    {
        m_runtime.draw();
        m_shot = Renderer::instance().readPixels();
    }
    /// In window pixels from the bottom left.
    Color pixel(int x, int y) const { return m_shot.at(x, m_shot.height() - 1 - y).withAlpha(255); }
    int count(Rect box, auto&& matches) const
    {
        int found = 0;
        for (int y = static_cast<int>(box.y); y < static_cast<int>(box.top()); ++y) {
            for (int x = static_cast<int>(box.x); x < static_cast<int>(box.right()); ++x)
                found += matches(pixel(x, y));
        }
        return found;
    }
    int countOf(Color color, Rect box) const
    {
        return count(box, [color](Color each) { return each == color; });
    }
    int countLit(Rect box) const
    {
        return count(box, [](Color each) { return each != kBlack; });
    }
    /// Draws, and reads blocks at the bottom left back as the letters of `sketch`, with a slash between rows.
    std::string blocks(int columns, int rows, int scale = 10)
    {
        const std::array<std::pair<Color, char>, 5> letters{
            {{kRed, 'r'}, {kGreen, 'g'}, {kBlue, 'b'}, {kWhite, 'w'}, {kBlack, '.'}}};
        shoot();
        std::string seen;
        for (int row = rows - 1; row >= 0; --row) {
            for (int column = 0; column < columns; ++column) {
                const Color color = pixel(column * scale + scale / 2, row * scale + scale / 2);
                const auto found = std::ranges::find(letters, color, &std::pair<Color, char>::first);
                seen += found == letters.end() ? '?' : found->second;
            }
            seen += row > 0 ? "/" : "";
        }
        return seen;
    }
    static int drawCalls() { return Renderer::instance().drawCalls(); }

    Image m_shot{1, 1};
};

} // namespace engine
