/*
 * Turns a node's placement into transforms, works out its displayed colour and draws its subtree.
 * Transforms are pulled: the rotation and camera setters store matrices, `toParentTransform`
 * combines them anew on every call, and `toWorldTransform` climbs the parents. Colour is pushed: a
 * setter calls `refreshColor`, which goes on down the tree while the result changes. Drawing
 * starts at `visit`, which hands the accumulated transform to `drawTree` and so to the children.
 */
#include "engine/scene/Node.h"

#include "engine/render/Renderer.h"

#include <algorithm>

namespace engine {
namespace {

/// How far the viewer is thought to sit from the design area.
constexpr float kEyeDistance = 620;

// At 90 degrees the terms are 0, -1, 1, 0, which takes a point right of the origin to below it, as
// y is up.
Transform clockwise(float degrees)
{
    const float sine = std::sin(toRadians(degrees));
    const float cosine = std::cos(toRadians(degrees));
    return {cosine, -sine, sine, cosine};
}

} // namespace

void Node::setRotation3D(Vec3 degrees)
{
    m_rotation = degrees;
    m_turn = clockwise(degrees.z);
    if (degrees.x == 0 && degrees.y == 0)
        return;
    const float x = toRadians(degrees.x);
    const float y = toRadians(degrees.y);
    // The foreshortening applies before the z turn. With x at 0 and y at 60 the factors are 0.5,
    // 0, 0, 1: half the width, full height.
    m_turn = m_turn * Transform{std::cos(y), 0, std::sin(x) * std::sin(y), std::cos(x)};
}

void Node::setCameraAngles(float zAngle, float xAngle)
{
    // Read from the right: turn by `xAngle`, squeeze horizontally, turn back. A `zAngle` of 60
    // halves the node along that direction, and 0 leaves it unchanged.
    m_camera = clockwise(-xAngle) * Transform{.a = std::cos(toRadians(zAngle))} * clockwise(xAngle);
}

Transform Node::toParentTransform() const
{
    // A depth of 310 gives 620 / 310, twice the size. The floor of 1 keeps a depth at or past the
    // eye from dividing by zero or flipping the node.
    const Vec2 scale = m_depth == 0 ? m_scale : m_scale * (kEyeDistance / std::max(kEyeDistance - m_depth, 1.0f));
    Transform transform = m_turn * Transform{.a = scale.x, .d = scale.y} * m_camera;
    const Vec2 pivot{m_anchor.x * m_size.width, m_anchor.y * m_size.height};
    // The translation is still zero here, so this measures how far the pivot moves. Size 100x40,
    // anchor 0.5, 0.5, scale 2 and position 200, 100 give an origin of 100, 60, or 150, 80 when
    // placed by corner.
    const Vec2 shift = (m_placedByCorner ? pivot : Vec2{}) - transform.apply(pivot);
    transform.tx = m_position.x + shift.x;
    transform.ty = m_position.y + shift.y;
    return transform;
}

Transform Node::toWorldTransform() const
{
    return m_parent ? m_parent->toWorldTransform() * toParentTransform() : toParentTransform();
}

void Node::setOpacity(int opacity)
{
    // Clamping must come before the cast, which would wrap 256 to 0.
    m_color.a = static_cast<std::uint8_t>(std::clamp(opacity, 0, 255));
    refreshColor();
}

void Node::setColor(Color color)
{
    m_color = color.withAlpha(m_color.a);
    refreshColor();
}

void Node::setShade(Color shade)
{
    m_shade = shade;
    refreshColor();
}

void Node::setCascadeOpacity(bool cascade)
{
    // This node's own displayed colour does not change, so the children are refreshed directly.
    m_cascadeOpacity = cascade;
    for (Node* node : m_children)
        node->refreshColor();
}

void Node::setCascadeColor(bool cascade)
{
    m_cascadeColor = cascade;
    for (Node* node : m_children)
        node->refreshColor();
}

void Node::refreshColor()
{
    const Color tint = m_parent && m_parent->m_cascadeColor ? m_parent->m_displayedColor : kWhite;
    const std::uint8_t alpha = m_parent && m_parent->m_cascadeOpacity ? m_parent->m_displayedColor.a : 255;
    const Color shown = m_color * m_shade * tint.withAlpha(alpha);
    // The new colour is stored before `updateColor` runs, so overrides read the current value. An
    // unchanged one ends the descent.
    if (std::exchange(m_displayedColor, shown) == shown)
        return;
    updateColor();
    for (Node* node : m_children)
        node->refreshColor();
}

void Node::visit(Renderer& renderer, const Transform& parentToWorld)
{
    if (!m_visible)
        return;
    if (m_shownPastDesignArea)
        renderer.pushWindowClip();
    drawTree(renderer, parentToWorld * toParentTransform());
    if (m_shownPastDesignArea)
        renderer.popClipRect();
}

void Node::drawTree(Renderer& renderer, const Transform& toWorld)
{
    const Children& nodes = ownChildren();
    std::size_t next = 0;
    // Relies on drawing order: with z-orders -2, -1, 0, 5 this stops at the third child, and the
    // last loop resumes there.
    for (; next < nodes.size() && nodes[next]->m_zOrder < 0; ++next)
        nodes[next]->visit(renderer, toWorld);
    if (m_reachedEdges.any()) {
        renderer.beginReaching(m_reachedEdges);
        draw(renderer, toWorld);
        renderer.endReaching();
    } else {
        draw(renderer, toWorld);
    }
    for (; next < nodes.size(); ++next)
        nodes[next]->visit(renderer, toWorld);
}

} // namespace engine
