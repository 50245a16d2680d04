/*
 * Draws a picture over the filled part of the bar's width, either stretched to it or clipped at
 * it.
 */
#include "engine/ui/LoadingBar.h"

#include <algorithm>

namespace engine {

LoadingBar* LoadingBar::create(std::string_view picture, float percent)
{
    auto* bar = make<LoadingBar>();
    bar->showPicture(pictureNamed(picture));
    bar->setPercent(percent);
    return bar;
}

void LoadingBar::setPercent(float percent)
{
    // NaN fails the comparison too and becomes 0.
    m_percent = percent > 0 ? std::min(percent, 100.0f) : 0;
}

void LoadingBar::draw(Renderer& renderer, const Transform& toWorld)
{
    const float filled = width() * m_percent / 100;
    if (!picture() || filled <= 0)
        return;
    if (const float ends = slice().left + slice().right; ends > 0) {
        // The two ends need their full width, so a shorter fill is drawn at that width and
        // squeezed: with a fill of 10 and ends of 30 together, 30 is drawn at a horizontal scale
        // of 1/3.
        const float drawn = std::max(filled, ends);
        drawPicture(renderer, toWorld * Transform{.a = filled / drawn}, *picture(), {drawn, height()}, !isBright());
        return;
    }
    renderer.pushClipRect(toWorld.apply(Rect{0, 0, filled, height()}));
    Widget::draw(renderer, toWorld);
    renderer.popClipRect();
}

} // namespace engine
