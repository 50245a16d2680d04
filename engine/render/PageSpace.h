#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

#include <optional>
#include <vector>

namespace engine {

class Texture;

/// The room on a texture that small pictures share. Each picture takes the free box that it fits best, and what is
/// left of that box stays free; a box given back joins the free boxes beside it again.
class PageSpace {
public:
    static constexpr int kSide = 512;
    /// Larger pictures keep a texture of their own.
    static constexpr int kLargestPicture = 256;

    PageSpace();
    PageSpace(const PageSpace&) = delete;
    PageSpace& operator=(const PageSpace&) = delete;
    ~PageSpace();

    Texture& page() const { return *m_page; }
    /// The top left of a free box of that size, in pixels from the page's top left; nothing if there is no room.
    std::optional<Vec2> take(int width, int height);
    /// A box that `take` gave.
    void give(Vec2 topLeft, int width, int height);

private:
    struct Box {
        int x = 0, y = 0, width = 0, height = 0;
    };

    RefPtr<Texture> m_page;
    std::vector<Box> m_free;
};

} // namespace engine
