#pragma once

// The comma lists of the save.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// Nothing unless the whole text is a decimal number.
std::optional<int> parseNumber(std::string_view text);
/// A field that is no number counts as 0, so that the others keep their positions.
std::vector<int> parseNumberList(std::string_view text);
std::string joinNumbers(std::span<const int> numbers);
