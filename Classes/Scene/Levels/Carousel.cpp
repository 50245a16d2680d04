/*
 * Keeps a ring of items whose places all follow from one turning angle. Adding an item spaces the
 * ring anew and sets the angle back to 0; after that a subclass changes the angle and calls
 * updatePosition to place the items at once or animateToPlaces to let them glide. rectify divides
 * by the unit angle, so at least one item must have been added before it is called.
 */
#include "Scene/Levels/Carousel.h"

namespace {

constexpr double kFullTurn = 2 * std::numbers::pi;

} // namespace

void Carousel::addItem(Node& holder, Node* item)
{
    item->setPosition(size().center() + Vec2{0, m_fLift});
    m_items.emplace_back(holder.addChild(item));
    setUnitAngle(static_cast<float>(kFullTurn / m_items.size()));
    reset();
}

Carousel::Place Carousel::placeOf(std::size_t index) const
{
    // At angle 0 the item is lowest on the ellipse, fully opaque and at scale 1. Half a turn away
    // it is highest, with opacity 129 and scale 0.5.
    const float angle = index * m_fUnitAngle + m_fAngle;
    const float nearness = std::cos(angle);
    const Vec2 onEllipse = size().center() + Vec2{std::sin(angle) * width() / 3, -nearness * height() / 8};
    return {onEllipse + Vec2{0, m_fLift}, m_nFrontZ - static_cast<int>(onEllipse.y),
            static_cast<int>(nearness * 63 + 192), nearness * 0.25f + 0.75f};
}

void Carousel::updatePosition()
{
    for (std::size_t index = 0; Node * item : m_items) {
        const Place place = placeOf(index++);
        item->setPosition(place.position);
        item->setZOrder(place.zOrder);
        item->setOpacity(place.opacity);
        item->setScale(place.scale);
    }
}

void Carousel::animateToPlaces()
{
    // Moves still running from an earlier call would pull the items towards their old places.
    stopItems();
    for (std::size_t index = 0; Node * item : m_items) {
        const Place place = placeOf(index++);
        item->setZOrder(place.zOrder);
        item->runAction(together(moveTo(kAnimationSeconds, place.position), fadeTo(kAnimationSeconds, place.opacity),
                                 scaleTo(kAnimationSeconds, place.scale)));
    }
}

void Carousel::stopItems()
{
    for (Node* item : m_items)
        item->stopAllActions();
}

void Carousel::rectify(bool forward)
{
    // Brings the angle into 0 up to a full turn, negative ones too: with five items, -1 item
    // becomes 4.
    const double wrapped = m_fAngle - kFullTurn * std::floor(m_fAngle / kFullTurn);
    // The cast rounds down after the shift. Forward, 1.4 items give 2.07 and so 2, while 1.3 stay
    // at 1; backward from 2, 1.6 give 1.93 and so 1, while 1.7 go back to 2.
    m_fAngle = static_cast<int>(wrapped / m_fUnitAngle + (forward ? 2.0 : 1.0) / 3) * m_fUnitAngle;
}

int Carousel::getCurrentItem() const
{
    if (m_items.empty())
        return 0;
    const int count = static_cast<int>(m_items.size());
    const int turnedBy = static_cast<int>(std::lround(m_fAngle / m_fUnitAngle)) % count;
    // Turning forward brings earlier items to the front: one step with five items shows item 4.
    // The last % maps an unturned ring from 5 to 0.
    return (count - turnedBy) % count;
}

float Carousel::disToAngle(float dx) const
{
    return dx / (width() / 2) * m_fUnitAngle;
}
