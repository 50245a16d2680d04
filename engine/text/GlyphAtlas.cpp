/*
 * Rasterises a letter the first time it is asked for and packs it into a shared texture, whose
 * rows (shelves) fill from left to right. get() looks in m_entries first and otherwise lets
 * store() find room. When there is none, the texture, shelves and entries are replaced together,
 * as they describe each other.
 */
#include "engine/text/GlyphAtlas.h"

#include "engine/render/Image.h"

namespace engine {
namespace {

constexpr int kWidth = 1024;
/// The game's texts fill about a third of this.
constexpr int kHeight = 512;
/// Clear pixels around each letter, so that its edge stays smooth when scaled and takes nothing from its neighbours.
constexpr int kMargin = 1;
constexpr int kShelfStep = 8;

Image whiteImage(const Coverage& coverage)
{
    Image image(coverage.width + 2 * kMargin, coverage.height + 2 * kMargin);
    for (int y = 0; y < coverage.height; ++y) {
        for (int x = 0; x < coverage.width; ++x)
            image.set(x + kMargin, y + kMargin, kWhite.withAlpha(coverage.values[y * coverage.width + x]));
    }
    return image;
}

} // namespace

GlyphAtlas::Entry GlyphAtlas::get(const Typeface& face, const GlyphShape& shape)
{
    // Faces are told apart by address, so a face must outlive its entries.
    const std::pair key(&face, shape);
    if (const auto known = m_entries.find(key); known != m_entries.end())
        return known->second;
    const Entry entry = store(face.rasterise(shape));
    // store() may have emptied m_entries, so the place for the new entry is looked up only now.
    return m_entries[key] = entry;
}

GlyphAtlas::Entry GlyphAtlas::store(const Coverage& coverage)
{
    const int width = coverage.width + 2 * kMargin;
    const int height = coverage.height + 2 * kMargin;
    // The empty entry is cached too, so a blank or oversized letter is not rasterised again.
    if (coverage.values.empty() || width > kWidth || height > kHeight)
        return {};
    if (!m_texture || !shelfFor(width, height))
        startAfresh();

    // This cannot be null: the size was checked above, and kHeight is a multiple of kShelfStep, so
    // rounding up still fits an empty texture.
    Shelf& shelf = *shelfFor(width, height);
    const int x = std::exchange(shelf.used, shelf.used + width);
    m_texture->update(x, shelf.y, whiteImage(coverage));
    // The margin moves the picture's corner. A letter 12 high whose top is 10 above the baseline
    // starts at 10 - 12 - 1 = -3.
    return {SpriteFrame::create(m_texture, {x, shelf.y, width, height}),
            {coverage.left - kMargin, coverage.top - coverage.height - kMargin}};
}

GlyphAtlas::Shelf* GlyphAtlas::shelfFor(int width, int height)
{
    // A height of 20 becomes 27 / 8 * 8 = 24, so letters of similar height share a shelf.
    const int shelfHeight = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (Shelf& shelf : m_shelves) {
        if (shelf.height == shelfHeight && shelf.used + width <= kWidth)
            return &shelf;
    }
    const int y = m_shelves.empty() ? 0 : m_shelves.back().y + m_shelves.back().height;
    return y + shelfHeight <= kHeight ? &m_shelves.emplace_back(Shelf{y, shelfHeight}) : nullptr;
}

void GlyphAtlas::startAfresh()
{
    m_entries.clear();
    m_shelves.clear();
    m_texture = Texture::create(Image(kWidth, kHeight));
}

} // namespace engine
