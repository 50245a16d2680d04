/*
 * Turns UTF-8 text into positioned letters and cuts them into lines. set() decodes the whole text
 * first and closes it with a newline, then calls addLine() until the letters are used up.
 * addLine() measures from one start letter and returns the next, and it relies on that closing
 * newline to stop.
 */
#include "engine/text/Paragraph.h"

#include "engine/text/Utf8.h"

#include <algorithm>

namespace engine {
namespace {

/// Keeps rounding from wrapping a text that is given exactly its own width.
constexpr float kWidthSlack = 0.01f;
constexpr std::u32string_view kNeverStartsLine = U" ,.!?:;)%，。、！？：；）》」』】”’…";
constexpr std::u32string_view kNeverEndsLine = U"(（《「『【“‘";

/// Chinese and its neighbours, which are written without spaces.
bool isWide(char32_t character)
{
    // The broken character lies above 0x2e80 too, but has to behave like a letter of a word.
    return character >= 0x2e80 && character != kBrokenCharacter;
}

bool mayBreakBetween(char32_t left, char32_t right)
{
    if (left == U' ')
        return right != U' ';
    if (kNeverStartsLine.find(right) != kNeverStartsLine.npos || kNeverEndsLine.find(left) != kNeverEndsLine.npos)
        return false;
    // A hyphen allows a break in well-known, but not in -5 or 3-4.
    const bool isDigit = right >= U'0' && right <= U'9';
    return isWide(left) || isWide(right) || (left == U'-' && !isDigit);
}

} // namespace

void Paragraph::set(std::string_view text, Font& font, float fontSize, float wrapWidth)
{
    m_letters.clear();
    while (!text.empty()) {
        const char32_t character = takeCharacter(text);
        if (character == U'\t')
            m_letters.push_back({U' '});
        else if (character == U'\n' || !isControl(character))
            m_letters.push_back({character});
    }
    // Thus even an empty text gives one line, which the max below needs.
    m_letters.push_back({U'\n'});

    m_lines.clear();
    m_lineHeight = font.lineHeight() * fontSize;
    m_splitsWord = false;
    for (std::size_t next = 0; next < m_letters.size();)
        next = addLine(next, font, fontSize, wrapWidth);
    m_width = std::ranges::max(m_lines, {}, &Line::width).width;
}

std::size_t Paragraph::addLine(std::size_t begin, Font& font, float fontSize, float wrapWidth)
{
    Line inked{begin, begin};
    Line atLastBreak = inked;
    std::size_t afterLastBreak = begin;
    float pen = 0;
    std::size_t next = begin;
    for (; m_letters[next].character != U'\n'; ++next) {
        const char32_t character = m_letters[next].character;
        if (inked.end > begin) {
            const char32_t previous = m_letters[next - 1].character;
            pen += font.kerning(previous, character) * fontSize;
            if (mayBreakBetween(previous, character)) {
                atLastBreak = inked;
                afterLastBreak = next;
            }
        }
        m_letters[next].x = pen;
        pen += font.advance(character) * fontSize;
        if (character == U' ')
            continue;
        // At width 10 with letters and spaces of 3, "ab cd" passes it at c, where the pen reaches
        // 12. The line then ends after b with width 6, and the next begins at c.
        if (wrapWidth > 0 && pen > wrapWidth + kWidthSlack && inked.end > begin) {
            const bool hasBreak = afterLastBreak > begin;
            m_splitsWord |= !hasBreak;
            m_lines.push_back(hasBreak ? atLastBreak : inked);
            return hasBreak ? afterLastBreak : next;
        }
        inked = {begin, next + 1, pen};
    }
    // Trailing spaces count towards the width only in unwrapped text.
    m_lines.push_back({begin, next, wrapWidth > 0 ? inked.width : pen});
    return next + 1;
}

} // namespace engine
