#pragma once

#include "engine/scene/Node.h"

namespace engine {

inline constexpr std::string_view kTextFont = "arial.ttf";
inline constexpr std::string_view kTitleFont = "fonts/title.ttf";

enum class Align { Left, Center, Right };
enum class VerticalAlign { Top, Center, Bottom };

/// UTF-8 text, anchored at its centre. Its size is that of its text, unless it has a fixed area.
class Label : public Node {
public:
    Label();
    /// An unknown font name means the text font.
    static Label* create(std::string_view text, std::string_view font, float fontSize);
    static Label* createWithBitmapFont(std::string_view text, std::string_view fntFile);
    /// Characters from a row of equal cells, the first of which shows `first`.
    static Label* createWithDigits(std::string_view text, std::string_view picture, Size cell, char first = '0');

    const std::string& text() const;
    void setText(std::string_view text);
    void setFont(std::string_view font);
    void setFontSize(float size);
    /// Of the letters alone; `setColor` tints outline and shadow too.
    void setTextColor(Color color);
    void setOutline(Color color, float width);
    void setShadow(Color color, Vec2 offset);
    void setAlignment(Align horizontal, VerticalAlign vertical = VerticalAlign::Top);
    /// Wraps at this width; 0 for never.
    void setLineWidth(float width);
    /// A fixed area in which the text wraps and outside which it is cut off. A height of 0 follows the text.
    void setArea(Size area);
    /// Makes the text smaller, down to 16, until it fits its area.
    void setShrinkToFit(bool shrink);
};

} // namespace engine
