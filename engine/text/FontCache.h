#pragma once

#include "engine/base/Service.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/GlyphAtlas.h"

namespace engine {

inline constexpr std::string_view kTextFont = "arial.ttf";
inline constexpr std::string_view kTitleFont = "fonts/title.ttf";
inline constexpr std::string_view kFallbackFont = "fonts/fallback.ttf";

/// Fonts by file. A file is opened when a letter is first needed from it.
class FontCache : public Service<FontCache> {
public:
    /// A name that is no file means the text font.
    Font& vectorFont(std::string_view name);
    BitmapFont& bitmapFont(std::string_view fntFile);

    /// Null, and logged once, if the file is missing or damaged.
    const Typeface* typeface(std::string_view file);
    GlyphAtlas& atlas() { return m_atlas; }

private:
    template <class T>
    using ByName = std::map<std::string, T, std::less<>>;

    ByName<std::unique_ptr<Typeface>> m_typefaces;
    ByName<RefPtr<Font>> m_vectorFonts;
    ByName<RefPtr<BitmapFont>> m_bitmapFonts;
    GlyphAtlas m_atlas;
};

inline FontCache& fonts()
{
    return FontCache::instance();
}

} // namespace engine
