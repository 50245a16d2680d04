/*
 * Reads the digits of a hex colour as one number and splits that into bytes.
 */
#include "engine/base/Color.h"

#include <charconv>

namespace engine {

std::optional<Color> Color::parse(std::string_view text)
{
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9))
        return std::nullopt;
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // Stopping short of the end means a character that is no hex digit, as in "#12x456". Eight
    // digits just fill 32 bits, so nothing overflows.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end)
        return std::nullopt;
    // Without alpha the colour is opaque: "#336699" becomes 0x336699ff.
    if (text.size() == 7)
        bits = bits << 8 | 0xff;
    const auto byte = [bits](int shift) { return static_cast<std::uint8_t>(bits >> shift); };
    return Color{byte(24), byte(16), byte(8), byte(0)};
}

} // namespace engine
