/*
 * Holds a colour as four 8-bit channels that default to opaque white, the colour that leaves
 * others unchanged when multiplied with them.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    constexpr bool operator==(const Color&) const = default;
    constexpr Color withAlpha(std::uint8_t alpha) const { return {r, g, b, alpha}; }
    /// Tints one colour with the other, alpha included.
    constexpr Color operator*(Color other) const
    {
        // The product is formed as an `int`, since it can reach 65025, and the division rounds
        // down: 128 with 128 gives 64.
        const auto product = [](int first, int second) { return static_cast<std::uint8_t>(first * second / 255); };
        return {product(r, other.r), product(g, other.g), product(b, other.b), product(a, other.a)};
    }
    /// Reads "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> parse(std::string_view text);
};

// Both leave out alpha, which stays at its default of 255.
inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};

} // namespace engine
