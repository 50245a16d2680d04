/*
 * Lays pages out in a row one view width apart and brings the offset to rest on the current one.
 * The end of a drag picks that page, and coasting moves the view there.
 */
#include "engine/ui/PageView.h"

#include <algorithm>

namespace engine {
namespace {

/// The share of the width that a drag must cover, or be about to, to turn the page.
constexpr float kTurnShare = 0.25f;
constexpr float kFlickSeconds = 0.15f;
constexpr float kSettleRate = 14;

} // namespace

void PageView::insertPage(Node* page, int index)
{
    if (!page)
        return;
    Children pages = children();
    pages.emplace(pages.begin() + std::clamp<std::ptrdiff_t>(index, 0, std::ssize(pages)), page);
    addChild(page);
    for (int zOrder = 0; Node * each : pages)
        each->setZOrder(zOrder++);
    arrangePages();
}

void PageView::scrollToPage(int index)
{
    if (index >= 0 && index < m_pageCount)
        m_currentPage = index;
}

void PageView::setSize(Size size)
{
    Scroller::setSize(size);
    arrangePages();
}

void PageView::arrangePages()
{
    m_pageCount = 0;
    for (Node* page : children()) {
        const Vec2 corner{static_cast<float>(m_pageCount++) * width(), 0};
        page->setPosition(page->position() + corner - page->boundingBox().origin());
    }
    inner().setSize({static_cast<float>(m_pageCount) * width(), height()});
    setOffset(restingOffset());
}

void PageView::released(float speed)
{
    if (!isDragged())
        return;
    // How far from the page the view would be 0.15 seconds on. With a width of 400, 60 units at a
    // speed of 300 give 105, which is over 100 and turns the page.
    const float pull = offset() + speed * kFlickSeconds - restingOffset();
    if (std::abs(pull) > width() * kTurnShare)
        scrollToPage(m_currentPage + (pull > 0 ? 1 : -1));
}

void PageView::coast(float dt)
{
    // Exponential decay closes the gap equally fast at any frame rate; the last half unit is
    // jumped.
    const float left = (restingOffset() - offset()) * std::exp(-kSettleRate * dt);
    setOffset(restingOffset() - (std::abs(left) < 0.5f ? 0 : left));
}

} // namespace engine
