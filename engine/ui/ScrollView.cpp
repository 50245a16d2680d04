#include "engine/ui/ScrollView.h"

#include <algorithm>

namespace engine {
namespace {

/// A glide covers its first speed divided by this.
constexpr float kFriction = 4;
constexpr float kSlowestGlide = 20;
/// The share of the way to its stop that the content goes in a second, once it has stopped gliding.
constexpr float kSettleRate = 12;

} // namespace

void ScrollView::setInnerSize(Size size)
{
    m_wantedInnerSize = size;
    inner().setSize({std::max(size.width, width()), std::max(size.height, height())});
    jumpToStart();
}

void ScrollView::setSize(Size size)
{
    Scroller::setSize(size);
    setInnerSize(m_wantedInnerSize);
}

void ScrollView::jumpTo(float offset)
{
    m_glideSpeed = 0;
    setOffset(offset);
}

void ScrollView::coast(float dt)
{
    if (std::abs(m_glideSpeed) >= kSlowestGlide) {
        setOffset(offset() + m_glideSpeed * dt);
        m_glideSpeed *= std::exp(-kFriction * dt);
        return;
    }
    if (m_snapStep <= 0)
        return;
    const float stop = nearestStop();
    const float gap = stop - offset();
    setOffset(std::abs(gap) < 0.5f ? stop : offset() + gap * std::min(1.0f, kSettleRate * dt));
}

float ScrollView::nearestStop() const
{
    const float steps = offset() / m_snapStep;
    float nearest = range();
    for (const float stop : {std::floor(steps) * m_snapStep, std::ceil(steps) * m_snapStep}) {
        if (stop <= range() && std::abs(stop - offset()) < std::abs(nearest - offset()))
            nearest = stop;
    }
    return nearest;
}

} // namespace engine
