#pragma once

#include "engine/render/SpriteFrame.h"
#include "engine/text/Typeface.h"

#include <map>

namespace engine {

/// The one texture into which the letters of every face and size are rasterised, so that text draws in one batch.
/// When it is full a fresh one is begun; the old one lives for as long as labels show letters from it.
class GlyphAtlas {
public:
    struct Entry {
        /// Null for a letter without pixels.
        RefPtr<SpriteFrame> picture;
        /// Of the picture's bottom left from the pen on the baseline, in pixels.
        Vec2 offset;
    };

    Entry get(const Typeface& face, const GlyphShape& shape);

private:
    struct Shelf {
        int y = 0;
        int height = 0;
        int used = 0;
    };

    Entry store(const Coverage& coverage);
    /// Null if the texture is full.
    Shelf* shelfFor(int width, int height);
    void startAfresh();

    RefPtr<Texture> m_texture;
    std::vector<Shelf> m_shelves;
    std::map<std::pair<const Typeface*, GlyphShape>, Entry> m_entries;
};

} // namespace engine
