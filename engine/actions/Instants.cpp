/*
 * Builds the waiting action and those that act in a single moment. The latter are tweens of 0
 * seconds, which `Tween::seek` gives a progress of 1, so their function runs once for each `seek`.
 */
#include "engine/actions/Actions.h"
#include "engine/actions/Tweens.h"

namespace engine {

Action delay(float seconds)
{
    return tween(seconds, [](Node&, float) {});
}

Action call(std::function<void()> callback)
{
    return tween(0, [callback = std::move(callback)](Node&, float) { callback(); });
}

Action call(std::function<void(Node*)> callback)
{
    return tween(0, [callback = std::move(callback)](Node& node, float) { callback(&node); });
}

Action removeSelf()
{
    return tween(0, [](Node& node, float) { node.removeFromParent(); });
}

// Has no opposite, so its reverse toggles again, which undoes it.
Action toggleVisibility()
{
    return tween(0, [](Node& node, float) { node.setVisible(!node.isVisible()); });
}

Action showSelf()
{
    // `hideSelf` is passed uncalled, so the pair can name each other.
    return tween(
        0, [](Node& node, float) { node.setVisible(true); }, hideSelf);
}

Action hideSelf()
{
    return tween(
        0, [](Node& node, float) { node.setVisible(false); }, showSelf);
}

} // namespace engine
