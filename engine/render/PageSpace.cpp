#include "engine/render/PageSpace.h"

#include "engine/render/Texture.h"

#include <algorithm>
#include <limits>

namespace engine {

PageSpace::PageSpace() : m_page(Texture::createBlank({kSide, kSide})), m_free{{0, 0, kSide, kSide}} {}

PageSpace::~PageSpace() = default;

std::optional<Vec2> PageSpace::take(int width, int height)
{
    // The box that leaves the least on its shorter side.
    auto best = m_free.end();
    int leastLeft = std::numeric_limits<int>::max();
    for (auto box = m_free.begin(); box != m_free.end(); ++box) {
        const int left = std::min(box->width - width, box->height - height);
        if (left >= 0 && left < leastLeft)
            best = box, leastLeft = left;
    }
    if (best == m_free.end())
        return std::nullopt;

    // The rest of the box is cut in two along its shorter leftover, so that the larger piece stays whole.
    const Box box = *best;
    m_free.erase(best);
    const bool cutAcross = box.width - width < box.height - height;
    const Box beside{box.x + width, box.y, box.width - width, cutAcross ? height : box.height};
    const Box below{box.x, box.y + height, cutAcross ? box.width : width, box.height - height};
    for (const Box& piece : {beside, below}) {
        if (piece.width > 0 && piece.height > 0)
            m_free.push_back(piece);
    }
    return Vec2{box.x, box.y};
}

void PageSpace::give(Vec2 topLeft, int width, int height)
{
    Box given{static_cast<int>(topLeft.x), static_cast<int>(topLeft.y), width, height};
    // Joins neighbours that share a whole side with it, for as long as there are any.
    for (bool joined = true; joined;) {
        const auto neighbour = std::ranges::find_if(m_free, [&given](const Box& box) {
            const bool sideBySide = box.y == given.y && box.height == given.height &&
                                    (box.x + box.width == given.x || given.x + given.width == box.x);
            const bool stacked = box.x == given.x && box.width == given.width &&
                                 (box.y + box.height == given.y || given.y + given.height == box.y);
            return sideBySide || stacked;
        });
        joined = neighbour != m_free.end();
        if (!joined)
            break;
        given = {std::min(given.x, neighbour->x), std::min(given.y, neighbour->y),
                 neighbour->y == given.y ? given.width + neighbour->width : given.width,
                 neighbour->y == given.y ? given.height : given.height + neighbour->height};
        m_free.erase(neighbour);
    }
    m_free.push_back(given);
}

} // namespace engine
