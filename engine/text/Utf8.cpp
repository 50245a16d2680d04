/*
 * Reads UTF-8 one character at a time; counting and trimming go through the same decoder, so they
 * agree on what one character is.
 */
#include "engine/text/Utf8.h"

#include <bit>

namespace engine {

char32_t takeCharacter(std::string_view& text)
{
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80)
        return lead;

    // 0xe4 begins with three ones, so two bytes follow and the mask 0x0f keeps its low 4 bits.
    const std::size_t following = std::countl_one(lead) - 1;
    // On failure just the first byte is gone, so reading resumes at the one after it.
    if (following < 1 || following > 3 || following > text.size())
        return kBrokenCharacter;
    char32_t character = lead & (0x3f >> following);
    for (const char byte : text.substr(0, following)) {
        if ((byte & 0xc0) != 0x80)
            return kBrokenCharacter;
        character = character << 6 | (byte & 0x3f);
    }

    // 0xc0 0x80 would spell 0 in two bytes, and is refused.
    constexpr char32_t kSmallestOfLength[]{0, 0x80, 0x800, 0x10000};
    const bool isSurrogate = character >= 0xd800 && character < 0xe000;
    if (character < kSmallestOfLength[following] || character > 0x10ffff || isSurrogate)
        return kBrokenCharacter;
    text.remove_prefix(following);
    return character;
}

int countCharacters(std::string_view text)
{
    int count = 0;
    for (; !text.empty(); ++count)
        takeCharacter(text);
    return count;
}

std::string_view withoutLastCharacter(std::string_view text)
{
    std::size_t lastStart = 0;
    for (std::string_view rest = text; !rest.empty(); takeCharacter(rest))
        lastStart = text.size() - rest.size();
    return text.substr(0, lastStart);
}

} // namespace engine
