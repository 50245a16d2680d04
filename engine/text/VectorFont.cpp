#include "engine/text/VectorFont.h"

#include "engine/text/FontCache.h"
#include "engine/text/Utf8.h"

#include <algorithm>

namespace engine {
namespace {

// Every face gets the same line, with its capitals in the middle, so that faces can mix and text centres on a button.
constexpr float kLineHeight = 1.2f;
constexpr float kBaseline = 0.95f;

/// Larger letters are magnified, to spare the atlas.
constexpr float kLargestPixelSize = 256;
/// Below this size whole-pixel steps would space letters unevenly, so they are placed to a third of a pixel.
constexpr float kFinePlacementBelow = 30;

int to64ths(float pixels)
{
    return static_cast<int>(std::lround(pixels * 64));
}

} // namespace

float VectorFont::lineHeight() const
{
    return kLineHeight;
}

float VectorFont::kerning(char32_t left, char32_t right)
{
    const Letter& first = letter(left);
    const Letter& second = letter(right);
    return first.face && first.face == second.face ? first.face->kerning(first.index, second.index) : 0;
}

Glyph VectorFont::glyph(const GlyphRequest& request)
{
    const Letter& found = letter(request.character);
    if (!found.face)
        return {};
    const float scale = std::min(request.pixelScale, kLargestPixelSize / request.fontSize);
    const float pixelSize = request.fontSize * scale;
    const float steps = pixelSize < kFinePlacementBelow ? 3 : 1;
    const float exactX = std::round(request.pen.x * scale * steps) / steps;
    const Vec2 pen{std::floor(exactX), std::round(request.pen.y * scale - kBaseline * pixelSize)};

    const GlyphShape shape{.index = found.index,
                           .size = to64ths(pixelSize),
                           .outline = to64ths(std::min(request.outline * scale, pixelSize / 2)),
                           .shift = to64ths(exactX - pen.x)};
    const GlyphAtlas::Entry entry = m_cache.atlas().get(*found.face, shape);
    if (!entry.picture)
        return {};
    return {entry.picture, {(pen + entry.offset) / scale, entry.picture->size() * (1 / scale)}};
}

const VectorFont::Letter& VectorFont::letter(char32_t character)
{
    if (const auto known = m_letters.find(character); known != m_letters.end())
        return known->second;
    return m_letters[character] = search(character == kBrokenCharacter ? U'?' : character);
}

VectorFont::Letter VectorFont::search(char32_t character)
{
    for (const std::string_view file : {std::string_view(m_file), kTextFont, kFallbackFont}) {
        const Typeface* face = m_cache.typeface(file);
        if (const unsigned index = face ? face->indexOf(character) : 0)
            return {face, index, face->advance(index)};
    }
    return character == U'?' ? Letter() : search(U'?');
}

} // namespace engine
