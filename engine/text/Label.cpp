/*
 * Turns a text into placed letter pictures in two stages. layOut() runs when the text, font or
 * room changes: it wraps, shrinks or shortens the text and sets the node's size. placeGlyphs()
 * runs from draw(), because the letters also depend on the display's pixel scale. Setting
 * m_placedScale to 0 marks the placed letters as out of date, so a setter that leaves the line
 * breaks alone needs to do no more than that.
 */
#include "engine/text/Label.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/text/Utf8.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float kSmallestShrunkSize = 16;
/// The room above and below a text's letters, as a share of the font size. It need not fit the area.
constexpr float kLeading = 0.2f;

/// Letters are rasterised for whole pixels, so a label at its natural size is sharpest when it starts on one.
Transform snappedToPixels(Transform toWorld, float pixelScale)
{
    if (toWorld.a == 1 && toWorld.d == 1 && toWorld.b == 0 && toWorld.c == 0) {
        // With 2 pixels per unit, 10.3 becomes round(20.6) / 2 = 10.5.
        toWorld.tx = std::round(toWorld.tx * pixelScale) / pixelScale;
        toWorld.ty = std::round(toWorld.ty * pixelScale) / pixelScale;
    }
    return toWorld;
}

Rect grown(const Rect& box, float margin)
{
    return {box.x - margin, box.y - margin, box.width + 2 * margin, box.height + 2 * margin};
}

} // namespace

Label::Label() : m_font(&fonts().vectorFont(kTextFont))
{
    setAnchor(kAnchorCenter);
}

Label* Label::create(std::string_view text, Font& font, float fontSize)
{
    auto* label = make<Label>();
    label->m_text = text;
    label->m_font = &font;
    // Comes last because it lays out the text, which needs the text and font set above.
    label->setFontSize(fontSize);
    return label;
}

Label* Label::create(std::string_view text, std::string_view font, float fontSize)
{
    return create(text, fonts().vectorFont(font), fontSize);
}

Label* Label::createWithBitmapFont(std::string_view text, std::string_view fntFile)
{
    BitmapFont& font = fonts().bitmapFont(fntFile);
    return create(text, font, font.naturalSize());
}

Label* Label::createWithDigits(std::string_view text, std::string_view picture, Size cell, char first)
{
    // This font is not in the FontCache; each call cuts the picture anew, and the label keeps the
    // font alive.
    BitmapFont& font = *BitmapFont::fromCells(picture, cell, first);
    return create(text, font, font.naturalSize());
}

void Label::setText(std::string_view text)
{
    if (text == m_text)
        return;
    m_text = text;
    layOut();
}

void Label::setFont(std::string_view font)
{
    m_font = &fonts().vectorFont(font);
    layOut();
}

void Label::setFontSize(float size)
{
    m_fontSize = std::clamp(size, 1.0f, 1000.0f);
    layOut();
}

void Label::setOutline(Color color, float width)
{
    m_outlineColor = color;
    m_outlineWidth = std::max(width, 0.0f);
    // An outline changes neither line breaks nor size, so the glyphs are placed again without a
    // new layout.
    m_placedScale = 0;
}

void Label::setAlignment(Align horizontal, VerticalAlign vertical)
{
    m_align = horizontal;
    m_verticalAlign = vertical;
    m_placedScale = 0;
}

void Label::setLineWidth(float width)
{
    m_lineWidth = width;
    layOut();
}

void Label::setArea(Size area)
{
    m_area = area;
    layOut();
}

void Label::setShrinkToFit(bool shrink)
{
    m_shrinks = shrink;
    layOut();
}

void Label::setEllipsis(bool ellipsis)
{
    m_ellipsis = ellipsis;
    layOut();
}

bool Label::isCutOff() const
{
    // The leading may stick out of the area. At font size 20 it is 4, so a text 54 high still fits
    // an area of 50. The 0.01 absorbs rounding errors.
    return m_area.height > 0 && m_paragraph.size().height - kLeading * m_shownFontSize > m_area.height + 0.01f;
}

void Label::layOut()
{
    const float width = m_area.width > 0 ? m_area.width : m_lineWidth;
    const bool oneLine = m_ellipsis && width > 0;
    m_shownText = m_text;
    m_shownFontSize = m_fontSize;
    while (true) {
        // One-line text is measured without wrapping, so that its full width can be compared with
        // the room.
        m_paragraph.set(m_text, *m_font, m_shownFontSize, oneLine ? 0 : width);
        // Wrapped text is too large if it is too tall or if a word had to be broken.
        const bool tooLarge = oneLine ? m_paragraph.size().width > width : isCutOff() || m_paragraph.splitsWord();
        // A font size that is already 16 or less is never shrunk.
        if (!m_shrinks || m_shownFontSize <= kSmallestShrunkSize || !tooLarge)
            break;
        // Tries one unit less each time, and lands on 16 exactly from a size such as 16.5.
        m_shownFontSize = std::max(m_shownFontSize - 1, kSmallestShrunkSize);
    }
    if (oneLine && m_paragraph.size().width > width)
        cutToWidth(width);
    const Size natural = m_paragraph.size();
    // Label's own setSize() would fix the area and call layOut() again without end.
    Node::setSize(
        {m_area.width > 0 ? m_area.width : natural.width, m_area.height > 0 ? m_area.height : natural.height});
    m_placedScale = 0;
}

void Label::cutToWidth(float width)
{
    std::string_view kept = m_text;
    // The whole text is known to be too wide, so a character goes before the first measurement. If
    // nothing else fits, the ellipsis stands alone, even when it is wider than the room.
    do {
        kept = withoutLastCharacter(kept);
        // "Hello world" cut after the space becomes "Hello…", not "Hello …".
        while (!kept.empty() && kept.back() == ' ')
            kept.remove_suffix(1);
        m_shownText = std::string(kept) + "\u2026";
        m_paragraph.set(m_shownText, *m_font, m_shownFontSize, 0);
    } while (!kept.empty() && m_paragraph.size().width > width);
}

void Label::placeGlyphs(float pixelScale)
{
    m_placedScale = pixelScale;
    m_letters.clear();
    m_outlines.clear();
    const auto place = [&](std::vector<Glyph>& glyphs, char32_t character, Vec2 pen, float outline) {
        if (Glyph glyph = m_font->glyph({character, m_shownFontSize, outline, pen, pixelScale}); glyph.picture)
            glyphs.push_back(std::move(glyph));
    };

    // Of too many lines, the first ones show.
    const float spareHeight = isCutOff() && lineCount() > 1 ? 0 : height() - m_paragraph.size().height;
    // A text 60 high, centred in 100, has 40 to spare and starts at 100 - 20 = 80. A single line
    // that is too tall has negative spare room, so when centred it sticks out equally above and
    // below.
    float top = height() - spareHeight * shareOf(m_verticalAlign);
    for (const Paragraph::Line& line : m_paragraph.lines()) {
        // Lines that would start at or below the lower edge are not placed, nor are those after
        // them.
        if (top <= 0)
            break;
        const float left = (width() - line.width) * shareOf(m_align);
        for (const auto& [character, x] : m_paragraph.lettersOf(line)) {
            place(m_letters, character, {left + x, top}, 0);
            if (m_outlineWidth > 0)
                place(m_outlines, character, {left + x, top}, m_outlineWidth);
        }
        top -= m_paragraph.lineHeight();
    }
}

void Label::draw(Renderer& renderer, const Transform& toWorld)
{
    // Letters, outlines and shadows can reach past the label's size, so a margin of one font size
    // is added before the label is skipped as off screen.
    const Rect reach = toWorld.apply(grown({{}, size()}, m_shownFontSize));
    if (m_text.empty() || displayedColor().a == 0 || !reach.intersects({{}, visibleSize()}))
        return;
    const float pixelScale = director().view().pixelScale();
    // Also true after any change that set m_placedScale to 0.
    if (pixelScale != m_placedScale)
        placeGlyphs(pixelScale);

    const Transform snapped = snappedToPixels(toWorld, pixelScale);
    // The clip leaves room for the outline. Nothing up to popClipRect() may change the layout, or
    // pushes and pops would no longer match.
    if (isCutOff())
        renderer.pushClipRect(toWorld.apply(grown({{}, size()}, m_outlineWidth)));
    if (m_shadow) {
        const Transform shifted = snapped * Transform{.tx = m_shadow->offset.x, .ty = m_shadow->offset.y};
        // An outlined text casts the shadow of its wider outline. Shadow, outline and letters are
        // drawn from back to front.
        drawGlyphs(renderer, shifted, m_outlines.empty() ? m_letters : m_outlines, m_shadow->color);
    }
    drawGlyphs(renderer, snapped, m_outlines, m_outlineColor);
    drawGlyphs(renderer, snapped, m_letters, m_textColor);
    if (isCutOff())
        renderer.popClipRect();
}

void Label::drawGlyphs(Renderer& renderer, const Transform& toWorld, const std::vector<Glyph>& glyphs,
                       Color color) const
{
    // Multiplying by the node's colour lets its tint and fading reach the shadow and outline as
    // well.
    const PictureStyle style{.color = color * displayedColor()};
    for (const Glyph& glyph : glyphs)
        renderer.drawPicture(*glyph.picture, toWorld, glyph.box, style);
}

} // namespace engine
