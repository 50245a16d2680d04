/*
 * Creates fonts and typefaces on first request and keeps them by the requested name, failures
 * included, so a bad file is not opened again for every label.
 */
#include "engine/text/FontCache.h"

#include "engine/base/Log.h"
#include "engine/files/Files.h"
#include "engine/text/VectorFont.h"

namespace engine {
namespace {

auto& findOrMake(auto& cache, std::string_view name, const auto& makeEntry)
{
    const auto known = cache.find(name);
    return (known != cache.end() ? known : cache.emplace(name, makeEntry()).first)->second;
}

} // namespace

Font& FontCache::vectorFont(std::string_view name)
{
    // An unknown name gets a font object of its own that reads kTextFont.
    return *findOrMake(m_vectorFonts, name,
                       [&] { return make<VectorFont>(*this, files().exists(name) ? name : kTextFont); });
}

BitmapFont& FontCache::bitmapFont(std::string_view fntFile)
{
    return *findOrMake(m_bitmapFonts, fntFile, [&] { return BitmapFont::load(fntFile); });
}

const Typeface* FontCache::typeface(std::string_view file)
{
    const auto open = [file] {
        const std::string path = files().fullPath(file);
        auto face = path.empty() ? nullptr : Typeface::open(path);
        if (!face)
            logMissing("font", file, path.empty() ? "not found" : "damaged");
        return face;
    };
    // A null face is stored as well, which is why its problem is logged once.
    return findOrMake(m_typefaces, file, open).get();
}

} // namespace engine
