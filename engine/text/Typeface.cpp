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
bool grow(FT_Glyph& glyph, int radius)
{
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(glyph->library, &stroker) != 0)
        return false;
    FT_Stroker_Set(stroker, radius, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    const bool grown = FT_Glyph_StrokeBorder(&glyph, stroker, false, true) == 0;
    FT_Stroker_Done(stroker);
    return grown;
}

/// The pixels of the face's loaded letter, grown by `radius`.
Coverage render(FT_Face face, int radius, int shift)
{
    FT_Glyph glyph = nullptr;
    if (FT_Get_Glyph(face->glyph, &glyph) != 0)
        return {};
    Coverage coverage;
    FT_Vector origin{shift, 0};
    if ((radius == 0 || grow(glyph, radius)) && FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, &origin, true) == 0) {
        const auto& placed = *reinterpret_cast<FT_BitmapGlyph>(glyph);
        const FT_Bitmap& bitmap = placed.bitmap;
        coverage = {static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows), placed.left, placed.top};
        for (int y = 0; y < coverage.height; ++y)
            std::copy_n(bitmap.buffer + y * bitmap.pitch, coverage.width, std::back_inserter(coverage.values));
    }
    FT_Done_Glyph(glyph);
    return coverage;
}

/// Adds what the source covers, moved down by so many rows.
void merge(Coverage& target, const Coverage& source, int rowsDown = 0)
{
    const int left = source.left - target.left;
    const int top = target.top - source.top + rowsDown;
    for (int y = std::max(0, -top); y < std::min(source.height, target.height - top); ++y) {
        for (int x = std::max(0, -left); x < std::min(source.width, target.width - left); ++x) {
            std::uint8_t& value = target.values[(top + y) * target.width + left + x];
            value = std::max(value, source.values[y * source.width + x]);
        }
    }
}

Coverage smearedDown(const Coverage& source, int rows)
{
    Coverage smeared = source;
    smeared.height += rows;
    smeared.values.resize(smeared.width * smeared.height);
    for (int down = 1; down <= rows; ++down)
        merge(smeared, source, down);
    return smeared;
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
    if (FT_Set_Char_Size(m_face, 0, shape.size, 0, 0) != 0 ||
        FT_Load_Glyph(m_face, shape.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0)
        return {};
    Coverage coverage = render(m_face, shape.outline, shape.shift);
    if (shape.outline == 0)
        return coverage;
    // A wide border turns inside out in a small hole, such as the eye of an e, and leaves it open. Narrower ones fill
    // it.
    for (const int divisor : {2, 4})
        merge(coverage, render(m_face, shape.outline / divisor, shape.shift));
    return smearedDown(coverage, static_cast<int>(std::lround(kOutlineDrop * static_cast<float>(shape.outline) / 64)));
}

} // namespace engine
