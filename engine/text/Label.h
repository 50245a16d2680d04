#pragma once

#include "engine/scene/Node.h"
#include "engine/text/FontCache.h"
#include "engine/text/Paragraph.h"

#include <optional>

namespace engine {

inline constexpr float kDefaultFontSize = 24;

enum class Align { Left, Center, Right };
enum class VerticalAlign { Top, Center, Bottom };

/// How much of the spare room goes before a text that is aligned so.
template <class Alignment>
requires std::same_as<Alignment, Align> || std::same_as<Alignment, VerticalAlign>
constexpr float shareOf(Alignment alignment)
{
    return static_cast<float>(alignment) / 2;
}

/// UTF-8 text, anchored at its centre. Its size is that of its text, unless it has a fixed area.
class Label : public Node {
public:
    Label();
    /// An unknown font name means the text font.
    static Label* create(std::string_view text, std::string_view font, float fontSize);
    static Label* createWithBitmapFont(std::string_view text, std::string_view fntFile);
    /// Characters from a row of equal cells, the first of which shows `first`.
    static Label* createWithDigits(std::string_view text, std::string_view picture, Size cell, char first = '0');

    const std::string& text() const { return m_text; }
    void setText(std::string_view text);
    void setFont(std::string_view font);
    void setFontSize(float size);
    /// Of the letters alone; `setColor` tints outline and shadow too.
    void setTextColor(Color color) { m_textColor = color; }
    /// Bitmap fonts and digits have none.
    void setOutline(Color color, float width);
    void setShadow(Color color, Vec2 offset) { m_shadow = {color, offset}; }
    void setAlignment(Align horizontal, VerticalAlign vertical = VerticalAlign::Top);
    /// Wraps at this width; 0 for never.
    void setLineWidth(float width);
    /// A fixed area in which the text wraps and outside which it is cut off. A height of 0 follows the text.
    void setArea(Size area);
    void setSize(Size size) override { setArea(size); }
    /// Makes the text smaller, down to 16, until it fits its area.
    void setShrinkToFit(bool shrink);
    /// Keeps the text on one line of the area's width (or the line width): after any shrinking, a text still too wide
    /// loses its end to an ellipsis. `text()` stays whole.
    void setEllipsis(bool ellipsis);

    /// After any shrinking.
    float shownFontSize() const { return m_shownFontSize; }
    /// After any ellipsis.
    const std::string& shownText() const { return m_shownText; }
    int lineCount() const { return static_cast<int>(m_paragraph.lines().size()); }
    /// The text is too tall for its area.
    bool isCutOff() const;

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    struct Shadow {
        Color color;
        Vec2 offset;
    };

    static Label* create(std::string_view text, Font& font, float fontSize);
    void layOut();
    /// The ellipsis: one line, as much of the text as fits before "…".
    void cutToWidth(float width);
    void placeGlyphs(float pixelScale);
    void drawGlyphs(Renderer& renderer, const Transform& toWorld, const std::vector<Glyph>& glyphs, Color color) const;

    std::string m_text;
    RefPtr<Font> m_font;
    float m_fontSize = kDefaultFontSize;
    Color m_textColor;
    Color m_outlineColor;
    float m_outlineWidth = 0;
    std::optional<Shadow> m_shadow;
    Align m_align = Align::Left;
    VerticalAlign m_verticalAlign = VerticalAlign::Top;
    float m_lineWidth = 0;
    Size m_area;
    bool m_shrinks = false;
    bool m_ellipsis = false;

    Paragraph m_paragraph;
    std::string m_shownText;
    float m_shownFontSize = kDefaultFontSize;
    std::vector<Glyph> m_letters;
    std::vector<Glyph> m_outlines;
    /// The pixel scale for which the glyphs were placed; 0 when they are out of date.
    float m_placedScale = 0;
};

} // namespace engine
