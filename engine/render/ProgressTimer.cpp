/*
 * Draws the part of a picture that a percentage uncovers, as a bar or as a clock-like sweep.
 * `draw` scales the picture to the node's size and finds the box that trimming has left of it.
 * `drawBar` then crops that box, while `drawSweep` cuts it as a polygon with
 * `Polygon::clockwiseOf` and draws the result in triangles.
 */
#include "engine/render/ProgressTimer.h"

#include "engine/render/Renderer.h"

#include <algorithm>

namespace engine {
namespace {

/// A convex shape around a picture's middle, with y up.
struct Polygon {
    std::array<Vec2, 8> points;
    int count = 0;

    /// What lies within half a turn clockwise of the direction.
    Polygon clockwiseOf(Vec2 direction) const
    {
        // Zero on the line through the middle along the direction, positive clockwise of it. For
        // straight up, (0, 1), it is simply x, so the right half is kept.
        const auto side = [direction](Vec2 point) { return point.x * direction.y - point.y * direction.x; };
        Polygon part;
        for (int i = 0; i < count; ++i) {
            const Vec2 from = points[i];
            const Vec2 to = points[(i + 1) % count];
            if (side(from) >= 0)
                part.points[part.count++] = from;
            // An edge that crosses the line gets a new corner there: sides of -10 and 30 put it a
            // quarter of the way along. A cut adds at most one corner overall, so two cuts turn
            // four into six at most, which fits the array.
            if ((side(from) >= 0) != (side(to) >= 0))
                part.points[part.count++] = mix(from, to, side(from) / (side(from) - side(to)));
        }
        return part;
    }
};

} // namespace

ProgressTimer* ProgressTimer::create(std::string_view picture, Kind kind)
{
    auto* timer = make<ProgressTimer>();
    timer->m_picture = spriteFrames().picture(picture);
    timer->m_kind = kind;
    timer->setAnchor(kAnchorCenter);
    if (timer->m_picture)
        timer->setSize(timer->m_picture->size());
    return timer;
}

void ProgressTimer::setPercentage(float percentage)
{
    // The comparison also fails for NaN, which becomes 0.
    m_percentage = percentage > 0 ? std::min(percentage, 100.0f) : 0;
}

std::string_view ProgressTimer::pictureName() const
{
    return m_picture ? std::string_view(m_picture->name()) : std::string_view();
}

void ProgressTimer::draw(Renderer& renderer, const Transform& toWorld)
{
    const float share = m_percentage / 100;
    if (!m_picture || share == 0)
        return;
    const Size whole = m_picture->size();
    const Transform fromPicture = toWorld * Transform{.a = width() / whole.width, .d = height() / whole.height};
    const Size kept = m_picture->rect().size();
    // Trim counts from the top, the box from the bottom: in a picture 100 high, 10 trimmed above
    // and 70 kept put its bottom at 20.
    const Rect box{{m_picture->trim().x, whole.height - m_picture->trim().y - kept.height}, kept};
    if (m_kind == Kind::Radial)
        drawSweep(renderer, fromPicture, box, share);
    else
        drawBar(renderer, fromPicture, box, share);
}

void ProgressTimer::drawBar(Renderer& renderer, const Transform& toWorld, const Rect& box, float share) const
{
    const float length = m_picture->size().width;
    // The share is of the untrimmed width. At half of a picture 100 wide whose kept pixels start
    // at 20, 20 to 50 is shown; at a tenth, nothing yet.
    const float left = std::max(m_reversed ? length * (1 - share) : 0, box.x);
    const float right = std::min(m_reversed ? length : length * share, box.right());
    const Size shown{right - left, box.height};
    if (shown.width > 0)
        renderer.drawRegion(*m_picture->texture(), {m_picture->rect().origin() + Vec2{left - box.x, 0}, shown}, toWorld,
                            {{left, box.y}, shown}, {.color = displayedColor()});
}

// Worked out clockwise, half a turn at a time, and mirrored if reversed.
void ProgressTimer::drawSweep(Renderer& renderer, const Transform& toWorld, const Rect& box, float share) const
{
    const Vec2 middle = m_picture->size().center();
    const Transform toPicture{m_reversed ? -1.0f : 1.0f, 0, 0, 1, middle.x, middle.y};
    const Rect around = toPicture.inverse().apply(box);
    const Polygon picture{
        {around.origin(), {around.right(), around.y}, {around.right(), around.top()}, {around.x, around.top()}}, 4};
    const auto corner = [&](Vec2 point) {
        const Vec2 place = toPicture.apply(point);
        return Renderer::Corner{toWorld.apply(place),
                                m_picture->rect().origin() + Vec2{place.x - box.x, box.top() - place.y}};
    };
    const auto fill = [&](const Polygon& shape) {
        const Renderer::Corner first = corner(shape.points[0]);
        // A fan from the first corner, which is repeated to make each quad a triangle. Fewer than
        // three corners draw nothing.
        for (int i = 2; i < shape.count; ++i)
            renderer.drawQuad(*m_picture->texture(),
                              {first, corner(shape.points[i - 1]), corner(shape.points[i]), first},
                              {.color = displayedColor()});
    };

    // Clockwise from the top: a quarter gives (1, 0).
    const Vec2 hand{std::sin(toRadians(360 * share)), std::cos(toRadians(360 * share))};
    const Polygon firstHalf = picture.clockwiseOf({0, 1});
    fill(share < 0.5f ? firstHalf.clockwiseOf(-hand) : firstHalf);
    // Past half a turn the swept shape need not be convex, so the left half is cut and drawn
    // separately. At three quarters this adds the lower left.
    if (share > 0.5f)
        fill(picture.clockwiseOf({0, -1}).clockwiseOf(-hand));
}

} // namespace engine
