#include "engine/ui/ScrollView.h"

#include <algorithm>

namespace engine {
namespace {

/// A glide covers its first speed divided by this.
constexpr float kFriction = 4;
constexpr float kSlowestGlide = 20;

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
    if (std::abs(m_glideSpeed) < kSlowestGlide)
        return;
    setOffset(offset() + m_glideSpeed * dt);
    m_glideSpeed *= std::exp(-kFriction * dt);
}

} // namespace engine
