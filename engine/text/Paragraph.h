#pragma once

#include "engine/text/Font.h"

#include <span>
#include <vector>

namespace engine {

/// A text broken into lines. Lengths are in design units.
class Paragraph {
public:
    struct Letter {
        char32_t character = 0;
        /// From the start of its line.
        float x = 0;
    };
    struct Line {
        std::size_t begin = 0;
        std::size_t end = 0;
        float width = 0;
    };

    /// Lines end at newlines and, given a width, between words and between Chinese characters.
    void set(std::string_view text, Font& font, float fontSize, float wrapWidth);

    const std::vector<Line>& lines() const { return m_lines; }
    std::span<const Letter> lettersOf(const Line& line) const
    {
        return std::span(m_letters).subspan(line.begin, line.end - line.begin);
    }
    float lineHeight() const { return m_lineHeight; }
    Size size() const { return {m_width, m_lineHeight * static_cast<float>(m_lines.size())}; }
    /// A word was wider than a whole line.
    bool splitsWord() const { return m_splitsWord; }

private:
    /// Adds the line that begins at that letter, and returns where the next one begins.
    std::size_t addLine(std::size_t begin, Font& font, float fontSize, float wrapWidth);

    std::vector<Letter> m_letters;
    std::vector<Line> m_lines;
    float m_lineHeight = 0;
    float m_width = 0;
    bool m_splitsWord = false;
};

} // namespace engine
