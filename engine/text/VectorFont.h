#pragma once

#include "engine/text/Font.h"
#include "engine/text/Typeface.h"

#include <unordered_map>

namespace engine {

class FontCache;

/// Letters rasterised for the display's own pixels. Those that its file lacks come from the text font or the fallback.
class VectorFont : public Font {
public:
    VectorFont(FontCache& cache, std::string_view file) : m_cache(cache), m_file(file) {}

    float lineHeight() const override;
    float advance(char32_t character) override { return letter(character).advance; }
    float kerning(char32_t left, char32_t right) override;
    Glyph glyph(const GlyphRequest& request) override;

private:
    struct Letter {
        const Typeface* face = nullptr;
        unsigned index = 0;
        float advance = 0;
    };

    const Letter& letter(char32_t character);
    Letter search(char32_t character);

    FontCache& m_cache;
    std::string m_file;
    std::unordered_map<char32_t, Letter> m_letters;
};

} // namespace engine
