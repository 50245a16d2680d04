#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace engine {

/// How much of each pixel a letter covers, in rows from the top.
struct Coverage {
    int width = 0;
    int height = 0;
    /// Of the top left pixel from the pen on the baseline, with y up.
    int left = 0;
    int top = 0;
    std::vector<std::uint8_t> values;
};

/// A letter as it is to be rasterised. Lengths are in 64ths of a pixel.
struct GlyphShape {
    unsigned index = 0;
    int size = 0;
    int outline = 0;
    /// How far into its pixel the pen stands.
    int shift = 0;

    auto operator<=>(const GlyphShape&) const = default;
};

/// One font file, through FreeType. Measures are shares of the font size.
class Typeface {
public:
    /// Null if the file holds no scalable font.
    static std::unique_ptr<Typeface> open(const std::string& path);
    Typeface() = default;
    Typeface(const Typeface&) = delete;
    Typeface& operator=(const Typeface&) = delete;
    ~Typeface();

    /// 0 for a character that the face lacks.
    unsigned indexOf(char32_t character) const;
    float advance(unsigned index) const;
    float kerning(unsigned left, unsigned right) const;
    /// An outline is round and solid, and heavier below, so that the letter seems to stand out.
    Coverage rasterise(const GlyphShape& shape) const;

private:
    FT_LibraryRec_* m_library = nullptr;
    FT_FaceRec_* m_face = nullptr;
};

} // namespace engine
