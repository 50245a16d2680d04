#pragma once

#include "engine/actions/Action.h"
#include "engine/actions/Easing.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

// Times are in seconds and angles in degrees, clockwise.

Action sequence(std::vector<Action> steps);
/// All at once, for as long as the longest.
Action together(std::vector<Action> parts);
Action repeat(Action action, int times);
Action forever(Action action);
Action eased(Easing easing, Action action);
/// The action and then its reverse.
Action thereAndBack(Action action);

template <std::convertible_to<Action>... Actions>
std::vector<Action> actionList(Actions&&... actions)
{
    std::vector<Action> list;
    list.reserve(sizeof...(actions));
    (list.emplace_back(std::forward<Actions>(actions)), ...);
    return list;
}
template <std::convertible_to<Action>... Actions>
Action sequence(Actions&&... steps)
{
    return sequence(actionList(std::forward<Actions>(steps)...));
}
template <std::convertible_to<Action>... Actions>
Action together(Actions&&... parts)
{
    return together(actionList(std::forward<Actions>(parts)...));
}

Action delay(float seconds);
Action call(std::function<void()> callback);
/// The callback is given the node that runs the action.
Action call(std::function<void(Node*)> callback);
/// Calls a member, which may take the node that runs the action.
template <class T, class... Target>
Action call(T* owner, void (T::*member)(Target...))
{
    return call(std::function<void(Target...)>([=](Target... node) { (owner->*member)(node...); }));
}
Action removeSelf();
Action toggleVisibility();
Action showSelf();
Action hideSelf();

// Relative moves add to each other and to positions set by hand.
Action moveBy(float seconds, Vec2 offset);
Action jumpBy(float seconds, Vec2 offset, float height, int jumps);
Action moveTo(float seconds, Vec2 position);
Action jumpTo(float seconds, Vec2 position, float height, int jumps);
/// A cardinal spline through the points, with equal time between each two.
Action splineThrough(float seconds, std::vector<Vec2> points, float tension);

Action scaleTo(float seconds, float scale);
Action scaleTo(float seconds, float scaleX, float scaleY);
Action scaleBy(float seconds, float factor);
Action scaleBy(float seconds, float factorX, float factorY);

Action rotateBy(float seconds, float degrees);
/// The shorter way round.
Action rotateTo(float seconds, float degrees);
Action rotate3DTo(float seconds, Vec3 degrees);

/// A camera that circles the node: `zAngle` away from straight ahead, in the direction `xAngle`.
struct Orbit {
    float zAngle = 0;
    float zAngleChange = 0;
    float xAngle = 0;
    float xAngleChange = 0;
};
Action orbitCamera(float seconds, Orbit orbit);

Action fadeTo(float seconds, int opacity);
Action fadeIn(float seconds);
Action fadeOut(float seconds);
Action tintTo(float seconds, Color color);
Action tintBy(float seconds, int red, int green, int blue);
/// Ends with the visibility that it found.
Action blink(float seconds, int blinks);

/// Shows the named sprite frames in turn on a `Sprite`. Unknown names are logged and left out.
Action animate(const std::vector<std::string>& frameNames, float secondsPerFrame);
/// `numberedNames("eat%d.png", 1, 8)`
std::vector<std::string> numberedNames(const char* format, int first, int last);

} // namespace engine
