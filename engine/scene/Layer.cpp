/*
 * Turns input listeners into calls of virtual members, creating a listener when input is enabled
 * and removing it when disabled. Enabling or disabling twice changes nothing.
 */
#include "engine/scene/Layer.h"

#include "engine/scene/Director.h"

namespace engine {

Layer::Layer()
{
    // Taken once, here; a later change of the design size does not reach the layer through this
    // code.
    Node::setSize(visibleSize());
    setAnchor(kAnchorCenter);
    placeByCorner();
}

void Layer::setTouchEnabled(bool enabled)
{
    // A removed listener cannot be revived, so the field is cleared and enabling again makes a new
    // one.
    if (!enabled && m_touchListener)
        std::exchange(m_touchListener, nullptr)->remove();
    if (enabled && !m_touchListener) {
        m_touchListener = listenForTouches({.began = [this](const Touch& touch) { return onTouchBegan(touch); },
                                            .moved = [this](const Touch& touch) { onTouchMoved(touch); },
                                            .ended = [this](const Touch& touch) { onTouchEnded(touch); },
                                            .cancelled = [this](const Touch& touch) { onTouchCancelled(touch); },
                                            .swallows = m_swallowsTouches});
    }
}

void Layer::setSwallowsTouches(bool swallows)
{
    m_swallowsTouches = swallows;
    // The listener has its own copy of the flag, made when it was created.
    if (m_touchListener)
        m_touchListener->touch.swallows = swallows;
}

void Layer::setKeypadEnabled(bool enabled)
{
    if (!enabled && m_keyListener)
        std::exchange(m_keyListener, nullptr)->remove();
    if (enabled && !m_keyListener)
        m_keyListener = listenForKeys({.released = [this](Key key) { onKeyReleased(key); }});
}

} // namespace engine
