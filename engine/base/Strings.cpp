/*
 * Reads numbers out of text, formats text, and splits and joins lists. The number readers drop
 * leading blanks and one plus sign in fromFirstDigit, then let std::from_chars stop at the first
 * character that does not fit, so "12px" gives 12. Failure is not reported: the value simply stays
 * at its starting 0.
 */
#include "engine/base/Strings.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <limits>

namespace engine {
namespace {

std::string_view fromFirstDigit(std::string_view text)
{
    // For blank text the search gives npos, and removing more than the text holds is undefined,
    // hence the cap.
    text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n"), text.size()));
    // std::from_chars accepts a minus sign but no plus.
    if (text.starts_with('+'))
        text.remove_prefix(1);
    return text;
}

} // namespace

std::string formatText(const char* format, ...)
{
    std::va_list arguments;
    va_start(arguments, format);
    // This first pass only measures. It uses up the argument list, which is why the list is
    // started again for the second.
    const int length = std::vsnprintf(nullptr, 0, format, arguments);
    va_end(arguments);

    std::string text(std::max(length, 0), '\0');
    va_start(arguments, format);
    // The terminator lands on the string's own, so the extra byte does no harm.
    std::vsnprintf(text.data(), text.size() + 1, format, arguments);
    va_end(arguments);
    return text;
}

template <class Integer>
Integer toInteger(std::string_view text)
{
    text = fromFirstDigit(text);
    Integer value = 0;
    // Out of range leaves the value untouched, so the sign picks the limit: "-99999999999" gives
    // the lowest int.
    if (std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc::result_out_of_range)
        return text.starts_with('-') ? std::numeric_limits<Integer>::min() : std::numeric_limits<Integer>::max();
    return value;
}

int toInt(std::string_view text)
{
    return toInteger<int>(text);
}

std::int64_t toInt64(std::string_view text)
{
    return toInteger<std::int64_t>(text);
}

float toFloat(std::string_view text)
{
    text = fromFirstDigit(text);
    float value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    // std::from_chars also reads "inf" and "nan".
    return std::isfinite(value) ? value : 0;
}

std::vector<std::string> splitText(std::string_view text, char separator)
{
    std::vector<std::string> pieces;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        if (end > start)
            pieces.emplace_back(text.substr(start, end - start));
        // With ',' the text "a,,b" gives "a" and "b": the second comma ends a piece of no length.
        start = end + 1;
    }
    return pieces;
}

std::string joinText(const std::vector<std::string>& pieces, char separator)
{
    std::string text;
    // The first piece is known by its address, so a later piece with equal text still gets its
    // separator.
    for (const std::string& piece : pieces)
        text.append(&piece == &pieces.front() ? 0 : 1, separator).append(piece);
    return text;
}

} // namespace engine
