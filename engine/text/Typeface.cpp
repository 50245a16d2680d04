#include "engine/text/Typeface.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_STROKER_H

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// How far an outline reaches further down, as a share of its width.
constexpr float kOutlineDrop = 0.6f;

/// Replaces the glyph with its shape grown by `radius` all round.
bool grow(FT_Library library, FT_Glyph& glyph, int radius)
{
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(library, &stroker) != 0)
        return false;
    FT_Stroker_Set(stroker, radius, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    const bool grown = FT_Glyph_StrokeBorder(&glyph, stroker, false, true) == 0;
    FT_Stroker_Done(stroker);
    return grown;
}

/// The glyph's pixels, smeared `drop` rows downward.
Coverage coverageOf(const FT_BitmapGlyphRec& glyph, int drop)
{
    const int width = static_cast<int>(glyph.bitmap.width);
    const int rows = static_cast<int>(glyph.bitmap.rows);
    if (width == 0 || rows == 0)
        return {};
    Coverage coverage{width, rows + drop, glyph.left, glyph.top, std::vector<std::uint8_t>(width * (rows + drop))};
    for (int row = 0; row < rows; ++row) {
        const std::uint8_t* source = glyph.bitmap.buffer + row * glyph.bitmap.pitch;
        for (int below = 0; below <= drop; ++below) {
            std::uint8_t* target = &coverage.values[(row + below) * width];
            for (int x = 0; x < width; ++x)
                target[x] = std::max(target[x], source[x]);
        }
    }
    return coverage;
}

} // namespace

std::unique_ptr<Typeface> Typeface::open(const std::string& path)
{
    auto typeface = std::make_unique<Typeface>();
    const bool opened = FT_Init_FreeType(&typeface->m_library) == 0 &&
                        FT_New_Face(typeface->m_library, path.c_str(), 0, &typeface->m_face) == 0 &&
                        FT_IS_SCALABLE(typeface->m_face) && typeface->m_face->units_per_EM > 0;
    return opened ? std::move(typeface) : nullptr;
}

// The library takes its face with it.
Typeface::~Typeface()
{
    FT_Done_FreeType(m_library);
}

unsigned Typeface::indexOf(char32_t character) const
{
    return FT_Get_Char_Index(m_face, character);
}

float Typeface::advance(unsigned index) const
{
    FT_Fixed units = 0;
    FT_Get_Advance(m_face, index, FT_LOAD_NO_SCALE, &units);
    return static_cast<float>(units) / m_face->units_per_EM;
}

float Typeface::kerning(unsigned left, unsigned right) const
{
    FT_Vector units{};
    FT_Get_Kerning(m_face, left, right, FT_KERNING_UNSCALED, &units);
    return static_cast<float>(units.x) / m_face->units_per_EM;
}

Coverage Typeface::rasterise(const GlyphShape& shape) const
{
    FT_Glyph glyph = nullptr;
    if (FT_Set_Char_Size(m_face, 0, shape.size, 0, 0) != 0 ||
        FT_Load_Glyph(m_face, shape.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Get_Glyph(m_face->glyph, &glyph) != 0)
        return {};

    Coverage coverage;
    FT_Vector origin{shape.shift, 0};
    if ((shape.outline == 0 || grow(m_library, glyph, shape.outline)) &&
        FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, &origin, true) == 0) {
        const auto drop = static_cast<int>(std::lround(kOutlineDrop * static_cast<float>(shape.outline) / 64));
        coverage = coverageOf(*reinterpret_cast<FT_BitmapGlyph>(glyph), drop);
    }
    FT_Done_Glyph(glyph);
    return coverage;
}

} // namespace engine
