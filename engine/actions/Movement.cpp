/*
 * Builds the actions that move, scale and turn a node, and the one that circles its camera.
 * Relative moves go through `JumpBy`, which follows shifts made by others, while the rest write
 * values computed from a noted start or from the progress alone and so overwrite such shifts.
 * Straight moves are jumps with no hops.
 */
#include "engine/actions/Actions.h"
#include "engine/actions/Tweens.h"

#include <algorithm>

namespace engine {
namespace {

float hopHeight(float height, int jumps, float progress)
{
    const float phase = std::fmod(progress * jumps, 1.0f);
    return 4 * height * phase * (1 - phase);
}

// Keeps a moving origin instead of a fixed start. If a move by 10 from 0 has put the node at 5 and
// something else shifts it to 8, the origin becomes 3 and the move ends at 13.
class JumpBy : public Tween<JumpBy> {
public:
    JumpBy(float seconds, Vec2 offset, float height, int jumps)
        : Tween(seconds), m_offset(offset), m_height(height), m_jumps(jumps)
    {
    }

    std::unique_ptr<Motion> reversed() const override
    {
        // Only the offset is negated: the hops still go up on the way back.
        return std::make_unique<JumpBy>(m_seconds, -m_offset, m_height, m_jumps);
    }
    // Both begin at the node's position, so the first update sees no outside shift.
    void start(Node& target) override { m_origin = m_placed = target.position(); }
    void update(Node& target, float progress) override
    {
        // Whatever else has moved the node since the last frame moves the whole path with it.
        m_origin += target.position() - m_placed;
        m_placed = m_origin + m_offset * progress + Vec2{0, hopHeight(m_height, m_jumps, progress)};
        target.setPosition(m_placed);
    }

private:
    Vec2 m_offset;
    float m_height;
    int m_jumps;
    Vec2 m_origin;
    Vec2 m_placed;
};

// `points` must not be empty. With 3 points, progress 0.75 gives 1.5: span 1, halfway from the
// second point to the third. At progress 1 the span is the last index and `t` is 0, which gives
// the last point itself.
Vec2 splinePoint(const std::vector<Vec2>& points, float tension, float progress)
{
    const int last = static_cast<int>(points.size()) - 1;
    const int span = std::clamp(static_cast<int>(progress * last), 0, last);
    // Past either end the end point is repeated, so the first and last spans have neighbours too.
    const auto point = [&](int offset) { return points[std::clamp(span + offset, 0, last)]; };
    // The slopes at the two ends of the span, each along the line between that point's neighbours;
    // a tension of 1 makes them 0 and the path straight.
    const Vec2 leaving = (point(1) - point(-1)) * ((1 - tension) / 2);
    const Vec2 arriving = (point(2) - point(0)) * ((1 - tension) / 2);
    const float t = progress * last - span;
    // The slope terms vanish at `t` 0 and 1, so the path passes through the points whatever the
    // tension.
    return mix(point(0), point(1), t * t * (3 - 2 * t)) + leaving * (t * (1 - t) * (1 - t)) -
           arriving * (t * t * (1 - t));
}

Vec2 scaleOf(Node& node)
{
    return {node.scaleX(), node.scaleY()};
}

float turnToward(float from, float to, float progress)
{
    // Shifts the start by whole turns, which looks the same, so that the end is exactly `to`. From
    // 350 to 10 the remainder is 20, and the turn runs from −10 to 10.
    return mix(to - std::remainder(to - from, 360.0f), to, progress);
}

} // namespace

Action moveBy(float seconds, Vec2 offset)
{
    return jumpBy(seconds, offset, 0, 0);
}

Action jumpBy(float seconds, Vec2 offset, float height, int jumps)
{
    return JumpBy(seconds, offset, height, jumps);
}

Action moveTo(float seconds, Vec2 position)
{
    return jumpTo(seconds, position, 0, 0);
}

Action jumpTo(float seconds, Vec2 position, float height, int jumps)
{
    return FunctionTween(seconds, &Node::position, [=](Node& node, Vec2 from, float t) {
        node.setPosition(mix(from, position, t) + Vec2{0, hopHeight(height, jumps, t)});
    });
}

Action splineThrough(float seconds, std::vector<Vec2> points, float tension)
{
    // `splinePoint` needs a point; the delay keeps the action's length in a sequence.
    if (points.empty())
        return delay(seconds);
    return tween(seconds, [points = std::move(points), tension](Node& node, float t) {
        node.setPosition(splinePoint(points, tension, t));
    });
}

Action scaleTo(float seconds, float scale)
{
    return scaleTo(seconds, scale, scale);
}

Action scaleTo(float seconds, float scaleX, float scaleY)
{
    return FunctionTween(seconds, scaleOf, [=](Node& node, Vec2 from, float t) {
        node.setScale(mix(from.x, scaleX, t), mix(from.y, scaleY, t));
    });
}

Action scaleBy(float seconds, float factor)
{
    return scaleBy(seconds, factor, factor);
}

Action scaleBy(float seconds, float factorX, float factorY)
{
    const auto write = [=](Node& node, Vec2 from, float t) {
        node.setScale(from.x * mix(1.0f, factorX, t), from.y * mix(1.0f, factorY, t));
    };
    // The reverse uses 1 / factor, so 2 is undone by 0.5; reversing needs factors other than 0.
    return FunctionTween(seconds, scaleOf, write, [=] { return scaleBy(seconds, 1 / factorX, 1 / factorY); });
}

// The noted angle is reduced once and the turn added unreduced: from 725, a turn of 720 runs from
// 5 to 725.
Action rotateBy(float seconds, float degrees)
{
    // Whole turns are dropped, or a wheel that spins for hours would run out of precision.
    const auto write = [=](Node& node, float from, float t) {
        node.setRotation(std::fmod(from, 360.0f) + degrees * t);
    };
    return FunctionTween(seconds, &Node::rotation, write, [=] { return rotateBy(seconds, -degrees); });
}

Action rotateTo(float seconds, float degrees)
{
    return FunctionTween(seconds, &Node::rotation,
                         [=](Node& node, float from, float t) { node.setRotation(turnToward(from, degrees, t)); });
}

Action rotate3DTo(float seconds, Vec3 to)
{
    return FunctionTween(seconds, &Node::rotation3D, [=](Node& node, Vec3 from, float t) {
        // Each axis takes its own shorter way.
        node.setRotation3D({turnToward(from.x, to.x, t), turnToward(from.y, to.y, t), turnToward(from.z, to.z, t)});
    });
}

// The angles come from `orbit` alone, not from the camera's present ones, and the reverse is the
// same orbit again.
Action orbitCamera(float seconds, Orbit orbit)
{
    return tween(seconds, [=](Node& node, float t) {
        node.setCameraAngles(orbit.zAngle + orbit.zAngleChange * t, orbit.xAngle + orbit.xAngleChange * t);
    });
}

} // namespace engine
