#pragma once

#include "engine/render/Texture.h"

namespace engine {

/// A named part of a texture, perhaps with its empty margins trimmed off.
class SpriteFrame : public Ref {
public:
    /// `rect` is in the texture's pixels, from its top left; `trim` is what was cut off at the left and the top.
    SpriteFrame(Texture* texture, Rect rect, Size size, Vec2 trim, std::string name);
    static SpriteFrame* create(Texture* texture, Rect rect);
    /// Null for no texture.
    static SpriteFrame* whole(Texture* texture);

    const std::string& name() const { return m_name; }
    Texture* texture() const { return m_texture; }
    Rect rect() const { return m_rect; }
    /// Before trimming.
    Size size() const { return m_size; }
    Vec2 trim() const { return m_trim; }

private:
    friend class SpriteFrameCache;

    RefPtr<Texture> m_texture;
    Rect m_rect;
    Size m_size;
    Vec2 m_trim;
    std::string m_name;
};

class SpriteFrameCache : public Service<SpriteFrameCache> {
public:
    /// Registers the frames of a plist, loading its picture unless one is given. Cheap when it is already there.
    bool addSheet(std::string_view plist, Texture* texture = nullptr);
    /// Sprites that show its frames keep them.
    void removeSheet(std::string_view plist);
    /// Removes it for now: the first of its frames that is asked for again brings it back, with its picture.
    void releaseSheet(std::string_view plist);
    void add(std::string_view name, SpriteFrame* frame);
    /// Null, silently, for an unknown name.
    SpriteFrame* find(std::string_view name);
    /// Null, and logged, for an unknown name.
    SpriteFrame* get(std::string_view name);
    /// The frame of that name if there is one, otherwise the whole of that file; null, and logged, if neither.
    SpriteFrame* picture(std::string_view name);
    void clear();

private:
    struct Released {
        std::string plist;
        std::string path;
    };

    std::map<std::string, RefPtr<SpriteFrame>, std::less<>> m_frames;
    std::map<std::string, RefPtr<Texture>> m_sheets;
    /// By the names of their frames.
    std::map<std::string, Released, std::less<>> m_released;
};

inline SpriteFrameCache& spriteFrames()
{
    return SpriteFrameCache::instance();
}

} // namespace engine
