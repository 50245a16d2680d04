#pragma once

#include "engine/text/Font.h"

#include <map>

namespace engine {

/// Letters cut from a picture. Those that it lacks are left out.
class BitmapFont : public Font {
public:
    /// Reads a BMFont text file. A missing or damaged one is logged and gives a font without letters.
    static BitmapFont* load(std::string_view fntFile);
    /// From rows of equal cells, the first of which shows `first`.
    static BitmapFont* fromCells(std::string_view picture, Size cell, char first);

    /// The font size at which the letters are as large as in the picture.
    float naturalSize() const { return m_size; }

    float lineHeight() const override { return m_lineHeight / m_size; }
    float advance(char32_t character) override;
    float kerning(char32_t left, char32_t right) override;
    Glyph glyph(const GlyphRequest& request) override;

private:
    struct Letter {
        RefPtr<SpriteFrame> picture;
        /// Of the picture's top left from the pen, with y down.
        Vec2 offset;
        float advance = 0;
    };

    bool read(std::string_view fntFile, std::string_view description);

    std::map<char32_t, Letter> m_letters;
    std::map<std::pair<char32_t, char32_t>, float> m_kernings;
    float m_size = 1;
    float m_lineHeight = 0;
};

} // namespace engine
