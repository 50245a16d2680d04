/*
 * Paints a fill beneath the panel's picture and, when asked, clips the panel and its children to
 * its box.
 */
#include "engine/ui/Panel.h"

namespace engine {

Panel* Panel::create(Size size)
{
    auto* panel = make<Panel>();
    if (size != Size())
        panel->setSize(size);
    return panel;
}

void Panel::drawTree(Renderer& renderer, const Transform& toWorld)
{
    if (m_clipping)
        renderer.pushClipRect(toWorld.apply(Rect{{}, size()}));
    ImageView::drawTree(renderer, toWorld);
    // Pairs with the push above, so clipping must not be switched while the children draw.
    if (m_clipping)
        renderer.popClipRect();
}

void Panel::draw(Renderer& renderer, const Transform& toWorld)
{
    if (m_fill.a > 0)
        renderer.fillRect(toWorld, {{}, size()}, m_fill * displayedColor());
    ImageView::draw(renderer, toWorld);
}

} // namespace engine
