/*
 * Hands a node's actions, timers and per-frame update to its Activity, and keeps its input
 * listeners. The Activity is made when something is first started and then takes a slot in the
 * director's scheduler, which drives it from there. Queries and stops never make one: without it
 * they answer false or zero, or do nothing.
 */
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

namespace engine {

Activity& Node::activity()
{
    if (!m_activity)
        m_activity = std::make_unique<Activity>(*this, director().scheduler());
    return *m_activity;
}

// Goes through `m_children` itself, so an inner container is reached like an ordinary child. The
// stops only mark entries, so a timer callback may end up here while its own timer is being run.
void Node::stopActivityBelow()
{
    stopAllActions();
    unscheduleAll();
    for (Node* node : m_children)
        node->stopActivityBelow();
}

void Node::runAction(Action action)
{
    activity().run(std::move(action));
}

bool Node::hasAction(int tag) const
{
    return m_activity && m_activity->hasAction(tag);
}

int Node::actionCount() const
{
    return m_activity ? m_activity->actionCount() : 0;
}

void Node::stopAction(int tag)
{
    if (m_activity)
        m_activity->stopAction(tag);
}

void Node::stopAllActions()
{
    if (m_activity)
        m_activity->stopAllActions();
}

void Node::scheduleUpdate()
{
    activity().setUpdating(true);
}

void Node::unscheduleUpdate()
{
    if (m_activity)
        m_activity->setUpdating(false);
}

void Node::schedule(std::string_view key, float interval, std::function<void(float)> callback)
{
    activity().schedule(key, interval, std::move(callback), {.repeats = true});
}

void Node::scheduleOnce(std::string_view key, float delay, std::function<void(float)> callback)
{
    activity().schedule(key, delay, std::move(callback), {});
}

void Node::scheduleOnceUnpaused(std::string_view key, float delay, std::function<void(float)> callback)
{
    activity().schedule(key, delay, std::move(callback), {.ignoresPause = true});
}

void Node::unschedule(std::string_view key)
{
    if (m_activity)
        m_activity->unschedule(key);
}

bool Node::isScheduled(std::string_view key) const
{
    return m_activity && m_activity->isScheduled(key);
}

void Node::unscheduleAll()
{
    if (m_activity)
        m_activity->unscheduleAll();
}

InputListener* Node::addListener()
{
    // Clearing out removed listeners first keeps the list short for a node that listens and stops
    // again and again. Both this and the insertion can invalidate iterators into `listeners()`.
    std::erase_if(m_listeners, [](const InputListener* listener) { return listener->isRemoved(); });
    return m_listeners.emplace_back(make<InputListener>());
}

InputListener* Node::listenForTouches(TouchHandlers handlers)
{
    InputListener* listener = addListener();
    listener->touch = std::move(handlers);
    return listener;
}

InputListener* Node::listenForKeys(KeyHandlers handlers)
{
    InputListener* listener = addListener();
    listener->keys = std::move(handlers);
    return listener;
}

} // namespace engine
