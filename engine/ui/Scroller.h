#pragma once

#include "engine/ui/Panel.h"

#include <functional>

namespace engine {

enum class Direction { Vertical, Horizontal };

/// What scroll views and page views share: a clipping panel whose children live in an inner container that a finger
/// can drag. The widget that takes a touch passes it on to the scrollers around it.
class Scroller : public Panel {
public:
    explicit Scroller(Direction direction);

    Node& inner() { return *m_inner; }
    void setDirection(Direction direction) { m_direction = direction; }
    void onEnter() override;
    void update(float dt) override;

    /// A finger has come down.
    void grab();
    /// Whether the touch has gone far enough this view's way to be more than a tap.
    bool isDrag(const Touch& touch) const;
    /// Hearing of the same move twice does no harm.
    void drag(const Touch& touch);
    bool isDragged() const { return m_dragged; }
    void drop();
    /// The content cannot move any further towards its end.
    bool isAtEnd() const { return offset() >= range() - 1; }
    /// Heard each time the content moves, by a finger or on its own.
    void setOnScroll(std::function<void(Node* sender)> listener) { m_onScroll = std::move(listener); }

protected:
    Node& container() override { return *m_inner; }
    const Node& content() const { return *m_inner; }

    /// How far the content has been moved from its start at the top left, from 0 to `range`.
    float offset() const;
    void setOffset(float offset);
    float range() const;

    /// The finger has gone, moving at so many units of offset a second.
    virtual void released(float speed) = 0;
    /// Called every frame while no finger holds the view.
    virtual void coast(float dt) = 0;

private:
    /// How much offset the touch has asked for since it began.
    float travel(const Touch& touch) const;

    Node* m_inner;
    std::function<void(Node*)> m_onScroll;
    Direction m_direction;
    float m_grabOffset = 0;
    float m_lastOffset = 0;
    float m_speed = 0;
    bool m_held = false;
    bool m_dragged = false;
};

} // namespace engine
