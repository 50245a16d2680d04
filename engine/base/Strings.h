#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// `printf` into a string.
[[gnu::format(printf, 1, 2)]] std::string formatText(const char* format, ...);

/// The leading decimal number after any blanks: 0 if there is none, and the nearest `int` if it is too large.
int toInt(std::string_view text);
/// The same in 64 bits.
std::int64_t toInt64(std::string_view text);
/// The leading number in the C locale; 0 if there is none or it is not finite.
float toFloat(std::string_view text);

/// The pieces between the separators, without the empty ones.
std::vector<std::string> splitText(std::string_view text, char separator);
std::string joinText(const std::vector<std::string>& pieces, char separator);

} // namespace engine
