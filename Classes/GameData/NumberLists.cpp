/*
 * Converts between numbers and the comma lists of the save.
 */
#include "GameData/NumberLists.h"

#include "Prelude.h"

#include <charconv>

std::optional<int> parseNumber(std::string_view text)
{
    int number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // `from_chars` stops at the first character that does not fit, so "12a" fails the `stop ==
    // end` test. Empty text and values too large for an int set `error`.
    return error == std::errc{} && stop == end ? std::optional(number) : std::nullopt;
}

std::vector<int> parseNumberList(std::string_view text)
{
    std::vector<int> numbers;
    for (const std::string& field : splitText(text, ','))
        numbers.push_back(toInt(field));
    return numbers;
}

std::string joinNumbers(std::span<const int> numbers)
{
    std::string text;
    for (const int number : numbers)
        text += (text.empty() ? "" : ",") + std::to_string(number);
    return text;
}
