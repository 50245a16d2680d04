#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/base/Service.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class Sampling { Linear, Nearest };

class Texture : public Ref {
public:
    Size size() const;
    /// The name under which it was asked for.
    const std::string& name() const;
    void setSampling(Sampling sampling);
};

/// Textures by file. Removing one that is in use is safe: its users keep it alive.
class TextureCache : public Service<TextureCache> {
public:
    /// Null, and logged, when the file is missing or damaged.
    Texture* load(std::string_view file);
    /// Never loads.
    Texture* find(std::string_view file);
    /// Decodes off the main thread. `done` runs on it in a later `poll`, with null on failure.
    void loadAsync(std::string_view file, std::function<void(Texture*)> done);
    /// The file of a cached texture; empty if it is not in the cache.
    std::string pathOf(const Texture& texture) const;
    void remove(std::string_view file);
    void clear();

    /// Delivers finished loads, in the order in which they were asked for.
    void poll();
    /// Blocks until the next `poll` can deliver every load under way.
    void waitForLoads();
};

inline TextureCache& textures()
{
    return TextureCache::instance();
}

} // namespace engine
