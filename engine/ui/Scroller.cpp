/*
 * Turns the touches that widgets hand over into a clamped offset of the inner node. A hold runs
 * grab, drag, drop: dragging sets the offset from the whole travel, update measures the speed
 * meanwhile, and drop passes it to released(). Without a hold, update lets the subclass coast.
 */
#include "engine/ui/Scroller.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float kDragThreshold = 12;
/// How much the latest frame counts in the speed of a drag.
constexpr float kSpeedSmoothing = 0.4f;

} // namespace

Scroller::Scroller(Direction direction) : m_inner(Node::create()), m_direction(direction)
{
    m_inner->setCascadeColor(true);
    m_inner->setCascadeOpacity(true);
    attach(*m_inner);
    setClipping(true);
    setTouchEnabled(true);
}

void Scroller::onEnter()
{
    Panel::onEnter();
    scheduleUpdate();
}

void Scroller::update(float dt)
{
    if (!m_held) {
        coast(dt);
        return;
    }
    m_speed = mix(m_speed, (offset() - m_lastOffset) / dt, kSpeedSmoothing);
    m_lastOffset = offset();
}

void Scroller::grab()
{
    m_held = true;
    m_grabOffset = m_lastOffset = offset();
    m_speed = 0;
}

bool Scroller::isDrag(const Touch& touch) const
{
    return std::abs(travel(touch)) > kDragThreshold;
}

void Scroller::drag(const Touch& touch)
{
    m_dragged = true;
    // Counted from the offset at the grab instead of added up, so a repeated move lands in the
    // same place.
    setOffset(m_grabOffset + travel(touch));
}

void Scroller::drop()
{
    if (std::exchange(m_held, false))
        released(m_speed);
    // Cleared after released(), because PageView asks there whether there was a drag.
    m_dragged = false;
}

float Scroller::travel(const Touch& touch) const
{
    const Vec2 moved = toLocal(touch.location) - toLocal(touch.start);
    return m_direction == Direction::Vertical ? moved.y : -moved.x;
}

float Scroller::offset() const
{
    // With a view 300 high and content of 500, y runs from -200 at the start to 0 at the end,
    // which gives offsets 0 to 200.
    return m_direction == Direction::Vertical ? m_inner->y() + m_inner->height() - height() : -m_inner->x();
}

void Scroller::setOffset(float offset)
{
    offset = std::clamp(offset, 0.0f, range());
    const Vec2 start{0, height() - m_inner->height()};
    const Vec2 was = m_inner->position();
    m_inner->setPosition(start + (m_direction == Direction::Vertical ? Vec2{0, offset} : Vec2{-offset, 0}));
    if (m_onScroll && m_inner->position() != was)
        m_onScroll(this);
}

float Scroller::range() const
{
    return std::max(m_direction == Direction::Vertical ? m_inner->height() - height() : m_inner->width() - width(),
                    0.0f);
}

} // namespace engine
