#pragma once

#include "engine/scene/Node.h"

#include <map>

namespace engine {

/// Listens to a custom event for as long as it is kept.
class Subscription {
public:
    explicit operator bool() const { return m_entry != nullptr; }

private:
    friend class EventDispatcher;
    struct Entry {
        std::string event;
        int priority;
        std::function<void()> callback;
    };
    std::shared_ptr<Entry> m_entry;
};

/// Hands input to the nodes' listeners, topmost first in the order at the start of the dispatch, and custom events to
/// their subscribers.
class EventDispatcher {
public:
    // Locations are in design coordinates. Each finger has its own id.
    void touchBegan(int id, Vec2 location);
    void touchMoved(int id, Vec2 location);
    void touchEnded(int id, Vec2 location);
    void cancelTouches();
    void keyReleased(Key key);
    void textTyped(std::string_view text);

    /// Lower priorities hear first.
    [[nodiscard]] Subscription subscribe(std::string_view event, int priority, std::function<void()> callback);
    void dispatch(std::string_view event);

private:
    struct Target {
        RefPtr<Node> node;
        RefPtr<InputListener> listener;

        bool hears() const { return node->isOnStage() && !listener->isRemoved(); }
    };
    struct Finger {
        Touch touch;
        std::vector<Target> claims;
    };
    using TouchPhase = std::function<void(const Touch&)> TouchHandlers::*;

    static std::vector<Target> topmostFirst();
    static void collect(Node& node, std::vector<Target>& targets);
    static void notify(Finger finger, TouchPhase phase);
    static void sendToKeyListeners(const std::function<void(const KeyHandlers&)>& send);

    std::map<int, Finger> m_fingers;
    std::vector<std::weak_ptr<Subscription::Entry>> m_subscriptions;
};

} // namespace engine
