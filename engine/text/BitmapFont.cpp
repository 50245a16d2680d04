/*
 * Builds fonts whose letters are rectangles of a picture, either from a BMFont description or by
 * cutting a picture into equal cells. Both ways fill m_letters, m_size and m_lineHeight in the
 * picture's own units. advance(), kerning() and glyph() then divide by m_size, so m_size must
 * never be 0 in a font that is handed out.
 */
#include "engine/text/BitmapFont.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/files/Files.h"

#include <algorithm>

namespace engine {
namespace {

/// A line such as `char id=65 x=3 y=0`.
struct Record {
    std::string_view line;

    // Compares the whole first word, so a `chars` line is not taken for a `char` line.
    bool is(std::string_view kind) const { return line.substr(0, line.find(' ')) == kind; }
    std::string_view after(std::string_view key) const
    {
        // The space and the equals sign make the key match as a whole: `x` does not find
        // `xoffset=`. The result runs on to the end of the line, as in `65 x=3 y=0`, so toInt()
        // has to stop after the leading number.
        const std::string marker = ' ' + std::string(key) + '=';
        const std::size_t start = line.find(marker);
        return start == line.npos ? std::string_view() : line.substr(start + marker.size());
    }
    int integer(std::string_view key) const { return toInt(after(key)); }
    float length(std::string_view key) const { return static_cast<float>(integer(key)); }
    std::string_view quoted(std::string_view key) const
    {
        const std::string_view value = after(key);
        // For `"a.png"` the closing quote is at 6, which gives a length of 5.
        return value.starts_with('"') ? value.substr(1, value.find('"', 1) - 1) : std::string_view();
    }
};

bool liesWithin(const Rect& rect, const Texture& texture)
{
    const Rect whole{{}, texture.size()};
    return rect.width >= 0 && rect.height >= 0 && whole.contains(rect.origin()) &&
           whole.contains({rect.right(), rect.top()});
}

} // namespace

BitmapFont* BitmapFont::load(std::string_view fntFile)
{
    auto* font = make<BitmapFont>();
    if (const auto description = files().read(fntFile); description && !font->read(fntFile, *description)) {
        logMissing("font", fntFile, "damaged");
        // The rejected font may already hold some letters or a size of 0. A new one has no letters
        // and a size of 1, so its measures can still be divided.
        return make<BitmapFont>();
    }
    return font;
}

bool BitmapFont::read(std::string_view fntFile, std::string_view description)
{
    std::map<int, Texture*> pages;
    int promisedLetters = 0;
    for (const std::string& line : splitText(description, '\n')) {
        const Record record{line};
        if (record.is("info")) {
            // BMFont can write a negative size; only its magnitude matters here.
            m_size = std::abs(record.length("size"));
        } else if (record.is("common")) {
            m_lineHeight = record.length("lineHeight");
        } else if (record.is("page")) {
            // Page pictures are looked up beside the description file.
            const auto file = std::filesystem::path(fntFile).replace_filename(record.quoted("file"));
            pages[record.integer("id")] = textures().load(file.string());
        } else if (record.is("chars")) {
            promisedLetters = record.integer("count");
        } else if (record.is("char")) {
            // A page must be listed before the letters that use it; an unknown id gives null here,
            // and the file counts as damaged.
            Texture* page = pages[record.integer("page")];
            const Rect rect{record.length("x"), record.length("y"), record.length("width"), record.length("height")};
            if (!page || !liesWithin(rect, *page))
                return false;
            m_letters[record.integer("id")] = {SpriteFrame::create(page, rect),
                                               {record.length("xoffset"), record.length("yoffset")},
                                               record.length("xadvance")};
        } else if (record.is("kerning")) {
            m_kernings[{record.integer("first"), record.integer("second")}] = record.length("amount");
        }
    }
    // Fewer letters than the `chars` line promised means that the file was cut short. Letters are
    // stored by id, so a repeated one counts once. Without a promise, at least one letter is
    // needed.
    return m_size > 0 && m_lineHeight > 0 && std::ssize(m_letters) >= std::max(promisedLetters, 1);
}

BitmapFont* BitmapFont::fromCells(std::string_view picture, Size cell, char first)
{
    auto* font = make<BitmapFont>();
    const SpriteFrame* strip = spriteFrames().picture(picture);
    if (!strip)
        return font;
    const Rect area = strip->rect();
    // Written as a negated condition so that a NaN size is refused too. The minimum of 1 also
    // keeps the loops below moving forward.
    if (!(cell.width >= 1 && cell.height >= 1 && cell.width <= area.width && cell.height <= area.height)) {
        logMissing("digits", picture, "no cell fits the picture");
        return font;
    }

    font->m_size = font->m_lineHeight = cell.height;
    // Without the cast, a char above 127 could be negative and turn into a huge code.
    char32_t character = static_cast<unsigned char>(first);
    // A strip of 105 by 20 with cells of 10 by 20 and `first` as '0' gives '0' to '9'; the 5 units
    // left over are ignored.
    for (float y = area.y; y + cell.height <= area.top(); y += cell.height) {
        for (float x = area.x; x + cell.width <= area.right() && character < 0x100; x += cell.width)
            font->m_letters[character++] = {SpriteFrame::create(strip->texture(), {{x, y}, cell}), {}, cell.width};
    }
    return font;
}

float BitmapFont::advance(char32_t character)
{
    const auto found = m_letters.find(character);
    return found == m_letters.end() ? 0 : found->second.advance / m_size;
}

float BitmapFont::kerning(char32_t left, char32_t right)
{
    const auto found = m_kernings.find({left, right});
    return found == m_kernings.end() ? 0 : found->second / m_size;
}

Glyph BitmapFont::glyph(const GlyphRequest& request)
{
    const auto found = m_letters.find(request.character);
    // The pictures hold no outlines, so a request for one gets nothing rather than a second copy
    // of the letter.
    if (found == m_letters.end() || request.outline > 0)
        return {};
    const Letter& letter = found->second;
    const float scale = request.fontSize / m_size;
    const Size size = letter.picture->size() * scale;
    // The pen is at the top of the line with y up, while the offset has y down and the box starts
    // at its bottom. At half scale, an offset of (2, 4) and a height of 20 put the box at pen.x +
    // 1 and pen.y - 2 - 10.
    return {letter.picture,
            {request.pen + Vec2{letter.offset.x * scale, -letter.offset.y * scale - size.height}, size}};
}

} // namespace engine
