/*
 * Works out the box around a mapped rectangle and the inverse of an affine map.
 */
#include "engine/base/Geometry.h"

#include <algorithm>

namespace engine {

Rect Transform::apply(const Rect& rect) const
{
    const Vec2 origin = apply(rect.origin());
    // The sides are mapped without the translation, and their negative parts move the corner. A
    // quarter turn (a 0, b 1, c -1, d 0) of a 4 by 2 rectangle at the origin gives `across` {0, 4}
    // and `up` {-2, 0}, so the box starts at (-2, 0) and measures 2 by 4.
    const Vec2 across{a * rect.width, b * rect.width};
    const Vec2 up{c * rect.height, d * rect.height};
    return {origin.x + std::min(across.x, 0.0f) + std::min(up.x, 0.0f),
            origin.y + std::min(across.y, 0.0f) + std::min(up.y, 0.0f), std::abs(across.x) + std::abs(up.x),
            std::abs(across.y) + std::abs(up.y)};
}

Transform Transform::inverse() const
{
    constexpr float kFarAway = 1e9f;
    const float area = a * d - b * c;
    if (area == 0)
        return {0, 0, 0, 0, kFarAway, kFarAway};
    return {d / area, -b / area, -c / area, a / area, (c * ty - d * tx) / area, (b * tx - a * ty) / area};
}

} // namespace engine
