#pragma once

#include "engine/render/Texture.h"

namespace engine {

/// A named part of a texture, perhaps with its empty margins trimmed off.
class SpriteFrame : public Ref {
public:
    /// `rect` is in the texture's pixels, from its top left.
    static SpriteFrame* create(Texture* texture, Rect rect);

    const std::string& name() const;
    Texture* texture() const;
    Rect rect() const;
    /// Before trimming.
    Size size() const;
};

class SpriteFrameCache : public Service<SpriteFrameCache> {
public:
    /// Registers the frames of a plist, loading its picture unless one is given. Cheap when it is already there.
    bool addSheet(std::string_view plist, Texture* texture = nullptr);
    void add(std::string_view name, SpriteFrame* frame);
    /// Null, silently, for an unknown name.
    SpriteFrame* find(std::string_view name) const;
    /// Null, and logged, for an unknown name.
    SpriteFrame* get(std::string_view name) const;
    /// The frame of that name if there is one, otherwise the whole of that file; null, and logged, if neither.
    SpriteFrame* picture(std::string_view name);
    void clear();
};

inline SpriteFrameCache& spriteFrames()
{
    return SpriteFrameCache::instance();
}

} // namespace engine
