#pragma once

#include <string_view>

namespace engine {

/// What a byte that is no part of a sound sequence is read as.
inline constexpr char32_t kBrokenCharacter = 0xfffd;

/// Removes the first character from a text that is not empty, and returns it.
char32_t takeCharacter(std::string_view& text);
int countCharacters(std::string_view text);
std::string_view withoutLastCharacter(std::string_view text);

constexpr bool isControl(char32_t character)
{
    return character < 0x20 || (character >= 0x7f && character < 0xa0);
}

} // namespace engine
