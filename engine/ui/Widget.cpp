/*
 * Turns touches into presses and clicks, and shares them with the scrollers around the widget. A
 * touch that begins here grabs the widget itself, if it scrolls, and its scrolling ancestors;
 * moves go to the one being dragged, and the end lets go of them all. A click is a touch that ends
 * while the widget is still pressed, which a drag or a finger outside the box prevents.
 */
#include "engine/ui/Widget.h"

#include "engine/scene/Director.h"
#include "engine/ui/Scroller.h"

#include <algorithm>

namespace engine {

Widget::Widget()
{
    setAnchor(kAnchorCenter);
    setCascadeColor(true);
    setCascadeOpacity(true);
}

void Widget::activate()
{
    // The handler may replace itself.
    if (const auto handler = m_onClick)
        handler(this);
}

void Widget::setEnabled(bool enabled)
{
    m_enabled = enabled;
    if (!enabled)
        setPressed(false);
}

void Widget::setTouchEnabled(bool enabled)
{
    m_touchEnabled = enabled;
    // The listener is made once and stays when touch is turned off; touchBegan() asks
    // takesTouches() for each new touch.
    if (!enabled || m_listener)
        return;
    m_listener = listenForTouches({.began = [this](const Touch& touch) { return touchBegan(touch); },
                                   .moved = [this](const Touch& touch) { touchMoved(touch); },
                                   .ended = [this](const Touch& touch) { touchEnded(touch); },
                                   .cancelled = [this](const Touch&) { letGo(); },
                                   .swallows = m_swallowsTouches});
}

void Widget::setSwallowsTouches(bool swallows)
{
    m_swallowsTouches = swallows;
    if (m_listener)
        m_listener->touch.swallows = swallows;
}

void Widget::setSize(Size size)
{
    // From here on, pictures and other natural sizes no longer resize the widget.
    m_hasOwnSize = true;
    Node::setSize(size);
}

void Widget::setNaturalSize(Size size)
{
    if (!m_hasOwnSize)
        Node::setSize(size);
}

std::string_view Widget::pictureName() const
{
    return m_picture ? m_picture->name() : std::string_view();
}

void Widget::onExit()
{
    setPressed(false);
    Node::onExit();
}

SpriteFrame* Widget::pictureNamed(std::string_view name)
{
    return name.empty() ? nullptr : spriteFrames().picture(name);
}

void Widget::showPicture(SpriteFrame* picture)
{
    m_picture = picture;
    if (picture)
        setNaturalSize(picture->size());
}

void Widget::draw(Renderer& renderer, const Transform& toWorld)
{
    if (m_picture)
        drawPicture(renderer, toWorld, *m_picture, size(), !m_bright);
}

void Widget::drawPicture(Renderer& renderer, const Transform& toWorld, const SpriteFrame& picture, Size size,
                         bool grey) const
{
    renderer.drawPicture(picture, toWorld, {{}, size}, {.color = displayedColor(), .slice = m_slice, .grey = grey});
}

bool Widget::isHit(Vec2 location) const
{
    // Compared in each node's own coordinates, so scaled or turned nodes are hit where they are
    // drawn.
    const auto covers = [location](const Node& node) { return Rect({}, node.size()).contains(node.toLocal(location)); };
    if (!covers(*this))
        return false;
    // The part of a widget that a clipping ancestor hides must not react, such as a button
    // scrolled out of view.
    for (const Node* above = parent(); above; above = above->parent()) {
        if (const auto* panel = dynamic_cast<const Panel*>(above); panel && panel->isClipping() && !covers(*panel))
            return false;
    }
    return true;
}

bool Widget::touchBegan(const Touch& touch)
{
    // One touch at a time: a second finger is refused until the first has let go.
    if (m_touched || !takesTouches() || !isHit(touch.location))
        return false;
    m_touched = true;
    m_dragged = false;
    // Walks outwards, so the followers are ordered from the innermost scroller to the outermost.
    for (Node* node = this; node; node = node->parent()) {
        if (auto* scroller = dynamic_cast<Scroller*>(node); scroller && scroller->takesTouches()) {
            scroller->grab();
            m_followers.emplace_back(scroller);
        }
    }
    director().events().dispatch(kTouchedEvent);
    setPressed(true);
    return true;
}

void Widget::touchMoved(const Touch& touch)
{
    // Of views within each other, the first to be dragged keeps the touch to itself.
    auto dragged = std::ranges::find_if(m_followers, [](const Scroller* view) { return view->isDragged(); });
    // Nobody drags yet, so the innermost view that the touch has moved far enough for wins. In a
    // vertical list within a page view, 15 units sideways pass the threshold of 12 for the page
    // view alone.
    if (dragged == m_followers.end())
        dragged = std::ranges::find_if(m_followers, [&](const Scroller* view) { return view->isDrag(touch); });
    if (dragged != m_followers.end()) {
        (*dragged)->drag(touch);
        // Stays set until the next touch, so a drag that returns to its start does not click.
        m_dragged = true;
    }
    setPressed(!m_dragged && takesTouches() && isHit(touch.location));
}

void Widget::touchEnded(const Touch& touch)
{
    // Takes in the final position first, so that m_pressed is up to date when read.
    touchMoved(touch);
    const bool clicked = m_pressed;
    // Clears m_pressed, hence the copy above. It also runs before the click handler, which then
    // finds the touch finished.
    letGo();
    if (clicked)
        activate();
}

void Widget::letGo()
{
    m_touched = false;
    setPressed(false);
    // The list is emptied before the views are told, so nothing they set off can find the old
    // followers in it.
    for (Scroller* view : std::exchange(m_followers, {}))
        view->drop();
}

void Widget::setPressed(bool pressed)
{
    if (std::exchange(m_pressed, pressed) != pressed)
        pressChanged();
}

} // namespace engine
