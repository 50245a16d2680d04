#include "engine/scene/View.h"

#include <algorithm>

namespace engine {

View::View(std::string title, Size frameSize) : m_title(std::move(title))
{
    setFrameSize(frameSize);
    setDesignResolution(m_frameSize, FitPolicy::ShowAll);
}

void View::setFrameSize(Size pixels)
{
    m_frameSize = {std::max(pixels.width, 1.0f), std::max(pixels.height, 1.0f)};
}

void View::setDesignResolution(Size size, FitPolicy policy)
{
    m_wantedSize = size;
    m_policy = policy;
    refit();
}

void View::refit()
{
    m_designSize = m_wantedSize;
    // A narrow window gets bars rather than less than the design width, which would cut off what stands there.
    if (m_policy == FitPolicy::FixedHeight)
        m_designSize.width =
            std::max(m_wantedSize.width, std::ceil(m_frameSize.width * m_wantedSize.height / m_frameSize.height));
}

float View::pixelScale() const
{
    return std::min(m_frameSize.width / m_designSize.width, m_frameSize.height / m_designSize.height);
}

Rect View::viewport() const
{
    const Size shown = m_designSize * pixelScale();
    const Vec2 bars{std::floor((m_frameSize.width - shown.width) / 2 + 0.01f),
                    std::floor((m_frameSize.height - shown.height) / 2 + 0.01f)};
    return {bars, {m_frameSize.width - 2 * bars.x, m_frameSize.height - 2 * bars.y}};
}

Rect View::windowArea() const
{
    const Rect box = viewport();
    // Where there are no bars, exactly the design area, so that a cover of it is known to cover the window.
    const auto along = [](float bar, float design, float shown, float frame) {
        return bar <= 0 ? std::pair(0.0f, design) : std::pair(-bar * design / shown, frame * design / shown);
    };
    const auto [x, width] = along(box.x, m_designSize.width, box.width, m_frameSize.width);
    const auto [y, height] = along(box.y, m_designSize.height, box.height, m_frameSize.height);
    return {x, y, width, height};
}

Vec2 View::toDesign(Vec2 pixel) const
{
    const Rect box = viewport();
    return {(pixel.x - box.x) * m_designSize.width / box.width,
            (m_frameSize.height - pixel.y - box.y) * m_designSize.height / box.height};
}

} // namespace engine
