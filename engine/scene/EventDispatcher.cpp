/*
 * Each input event gathers the listeners of the overlay and then of the running scene, front to
 * back, and offers it to them in turn. A touch is offered once, at its start; those that claim it
 * are stored with the finger and alone hear its later phases. Handlers may change nodes, listeners
 * and fingers while they run, so the loops work on copies that hold references and check again
 * before each call.
 */
#include "engine/scene/EventDispatcher.h"

#include "engine/scene/Director.h"

#include <algorithm>
#include <ranges>

namespace engine {

void EventDispatcher::collect(Node& node, std::vector<Target>& targets)
{
    // The reverse of the drawing order: with children at -1, 0 and 2, the order is 2, 0, the
    // node's own listeners, then -1. The split relies on `ownChildren` being sorted.
    const Node::Children& children = node.ownChildren();
    auto next = children.rbegin();
    for (; next != children.rend() && (*next)->zOrder() >= 0; ++next)
        collect(**next, targets);
    for (const auto& listener : node.listeners() | std::views::reverse)
        targets.push_back({&node, listener});
    for (; next != children.rend(); ++next)
        collect(**next, targets);
}

std::vector<EventDispatcher::Target> EventDispatcher::topmostFirst()
{
    std::vector<Target> targets;
    // A scene on its way out hears nothing more, so a quick second tap cannot pay or leave twice.
    if (director().isChangingScene())
        return targets;
    collect(director().overlay(), targets);
    if (runningScene())
        collect(*runningScene(), targets);
    return targets;
}

// Takes the finger by value, because a handler may cause `m_fingers` to be emptied during the
// loop.
void EventDispatcher::notify(Finger finger, TouchPhase phase)
{
    const bool interrupted = director().isChangingScene();
    for (const Target& target : finger.claims) {
        // A node that has left the stage is told to let go, so that it is not found pressed when it comes back.
        const TouchPhase heard = target.node->isOnStage() && !interrupted ? phase : &TouchHandlers::cancelled;
        // A move that turned into a cancel is not delivered, or each further move would cancel
        // again; the listener hears it once, when the finger lifts or is cancelled.
        const bool isDue = heard == phase || phase != &TouchHandlers::moved;
        if (const auto handler = target.listener->touch.*heard; handler && isDue && !target.listener->isRemoved())
            handler(finger.touch);
    }
}

void EventDispatcher::touchBegan(int id, Vec2 location)
{
    // An id that begins again without having ended first cancels its old claims.
    if (auto stale = m_fingers.extract(id))
        notify(stale.mapped(), &TouchHandlers::cancelled);

    Finger finger{{id, location, location, location}, {}};
    for (const Target& target : topmostFirst()) {
        const auto began = target.listener->touch.began;
        if (!began || !target.hears() || !began(finger.touch))
            continue;
        finger.claims.push_back(target);
        if (target.listener->touch.swallows)
            break;
    }
    m_fingers[id] = std::move(finger);
}

void EventDispatcher::touchMoved(int id, Vec2 location)
{
    const auto found = m_fingers.find(id);
    if (found == m_fingers.end())
        return;
    Touch& touch = found->second.touch;
    // `delta` is thus the step since the last event: from x 10 to 14 it is 4.
    touch.previous = std::exchange(touch.location, location);
    notify(found->second, &TouchHandlers::moved);
}

void EventDispatcher::touchEnded(int id, Vec2 location)
{
    // Taken out before the handlers run, so that one which cancels all touches does not reach this
    // finger twice.
    auto lifted = m_fingers.extract(id);
    if (!lifted)
        return;
    Touch& touch = lifted.mapped().touch;
    touch.previous = std::exchange(touch.location, location);
    notify(lifted.mapped(), &TouchHandlers::ended);
}

void EventDispatcher::cancelTouches()
{
    for (const auto& [id, finger] : std::exchange(m_fingers, {}))
        notify(finger, &TouchHandlers::cancelled);
}

void EventDispatcher::sendToKeyListeners(const std::function<void(const KeyHandlers&)>& send)
{
    for (const Target& target : topmostFirst()) {
        if (!target.hears())
            continue;
        const KeyHandlers handlers = target.listener->keys;
        send(handlers);
        if (handlers.swallows)
            return;
    }
}

void EventDispatcher::keyReleased(Key key)
{
    sendToKeyListeners([key](const KeyHandlers& handlers) {
        if (handlers.released)
            handlers.released(key);
    });
}

void EventDispatcher::textTyped(std::string_view text)
{
    sendToKeyListeners([text](const KeyHandlers& handlers) {
        if (handlers.typed)
            handlers.typed(text);
    });
}

Subscription EventDispatcher::subscribe(std::string_view event, int priority, std::function<void()> callback)
{
    // Dropped subscriptions are cleared out here, which also lets the search below lock every
    // entry without a null check.
    std::erase_if(m_subscriptions, [](const auto& entry) { return entry.expired(); });
    Subscription subscription;
    subscription.m_entry = std::make_shared<Subscription::Entry>(std::string(event), priority, std::move(callback));
    // Equal priorities keep the order of subscribing: among 0, 5, 5, a new 5 goes last and a 3
    // goes second.
    const auto place = std::ranges::upper_bound(m_subscriptions, priority, {},
                                                [](const auto& entry) { return entry.lock()->priority; });
    m_subscriptions.insert(place, subscription.m_entry);
    return subscription;
}

void EventDispatcher::dispatch(std::string_view event)
{
    // Callbacks may subscribe meanwhile, and the newcomers wait for the next dispatch. A
    // subscription dropped meanwhile fails to lock and is skipped.
    for (const auto& subscription : std::vector(m_subscriptions)) {
        if (const auto entry = subscription.lock(); entry && entry->event == event)
            entry->callback();
    }
}

} // namespace engine
