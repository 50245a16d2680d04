#pragma once

#include "engine/render/SpriteFrame.h"

namespace engine {

/// A letter to be drawn. Lengths are in design units.
struct GlyphRequest {
    char32_t character = 0;
    float fontSize = 0;
    /// Above zero asks for the letter's outline in place of the letter.
    float outline = 0;
    /// Where the letter starts, at the top of its line.
    Vec2 pen;
    /// Pixels per design unit.
    float pixelScale = 1;
};

struct Glyph {
    /// Null if there is nothing to draw.
    RefPtr<SpriteFrame> picture;
    Rect box;
};

/// Measures and supplies letters. Measures are shares of the font size and the same on every display.
class Font : public Ref {
public:
    virtual float lineHeight() const = 0;
    virtual float advance(char32_t character) = 0;
    virtual float kerning(char32_t left, char32_t right) = 0;
    virtual Glyph glyph(const GlyphRequest& request) = 0;
};

} // namespace engine
