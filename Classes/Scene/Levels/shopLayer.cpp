/*
 * Turns a ring of three picture buttons under the finger. A touch stops the ring and clears the
 * highlight, a move turns it, and a release brings it to rest through settle(), which then records
 * and highlights the button in front.
 */
#include "Scene/Levels/shopLayer.h"

bool shopLayer::init()
{
    setSize(visibleSize() * (2.0f / 3));
    setPosition(visibleSize().center() - size().center());
    for (int count = 0; count < 3; ++count) {
        MenuItem* item = MenuItem::create("Earth1.png");
        // The buttons take no touches themselves: the layer handles the drag and calls activate()
        // on the front one.
        item->setTouchEnabled(false);
        item->setOnClick([this](Node*) { reset(); });
        addItem(*this, item);
    }
    settle();
    setTouchEnabled(true);
    return true;
}

void shopLayer::settle()
{
    animateToPlaces();
    scheduleOnce("settled", kAnimationSeconds, [this](float) {
        m_pCurrent = static_cast<MenuItem*>(m_items[getCurrentItem()].get());
        highlightCurrent(true);
    });
}

void shopLayer::highlightCurrent(bool highlighted)
{
    if (m_pCurrent)
        m_pCurrent->setColor(highlighted ? Color{255, 240, 154} : kWhite);
}

bool shopLayer::onTouchBegan(const Touch& touch)
{
    stopItems();
    highlightCurrent(false);
    return worldBox().contains(touch.location);
}

void shopLayer::onTouchMoved(const Touch& touch)
{
    setAngle(getAngle() + disToAngle(touch.delta().x));
    updatePosition();
}

void shopLayer::onTouchEnded(const Touch& touch)
{
    const float dx = touch.location.x - touch.start.x;
    rectify(dx > 0);
    // A drag under a sixth of the unit angle counts as a tap.
    if (m_pCurrent && disToAngle(std::abs(dx)) < getUnitAngle() / 6)
        m_pCurrent->activate();
    settle();
}
