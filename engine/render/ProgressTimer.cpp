#include "engine/render/ProgressTimer.h"

#include "engine/render/Renderer.h"

#include <algorithm>

namespace engine {

ProgressTimer* ProgressTimer::create(std::string_view picture, Kind kind)
{
    auto* timer = make<ProgressTimer>();
    timer->m_picture = spriteFrames().picture(picture);
    timer->m_kind = kind;
    timer->setAnchor(kAnchorCenter);
    if (timer->m_picture)
        timer->setSize(timer->m_picture->size());
    return timer;
}

void ProgressTimer::setPercentage(float percentage)
{
    m_percentage = std::clamp(percentage, 0.0f, 100.0f);
}

std::string_view ProgressTimer::pictureName() const
{
    return m_picture ? std::string_view(m_picture->name()) : std::string_view();
}

void ProgressTimer::draw(Renderer& renderer, const Transform& toWorld)
{
    const float share = m_percentage / 100;
    if (!m_picture || share == 0)
        return;
    if (m_kind == Kind::Radial)
        return drawSweep(renderer, toWorld, share);

    const Rect frame = m_picture->rect();
    const Vec2 trim = m_picture->trim();
    const float left = std::max(m_reversed ? width() * (1 - share) : 0, trim.x);
    const float right = std::min(m_reversed ? width() : width() * share, trim.x + frame.width);
    const Size shown{right - left, frame.height};
    if (shown.width > 0)
        renderer.drawRegion(*m_picture->texture(), {{frame.x + left - trim.x, frame.y}, shown}, toWorld,
                            {{left, height() - trim.y - frame.height}, shown}, {.color = displayedColor()});
}

/// A fan of triangles from the middle to the picture's edge, one for each eighth of the turn.
void ProgressTimer::drawSweep(Renderer& renderer, const Transform& toWorld, float share) const
{
    const Rect frame = m_picture->rect();
    const Vec2 trim = m_picture->trim();
    const auto corner = [&](Vec2 fromMiddle) {
        const Vec2 inFrame{(1 + fromMiddle.x) * frame.width / 2, (1 - fromMiddle.y) * frame.height / 2};
        return Renderer::Corner{toWorld.apply(Vec2{trim.x + inFrame.x, height() - trim.y - inFrame.y}),
                                frame.origin() + inFrame};
    };
    const auto edgeAt = [&](float turns) {
        const float angle = toRadians(360 * (m_reversed ? -turns : turns));
        const Vec2 direction{std::sin(angle), std::cos(angle)};
        return corner(direction / std::max(std::abs(direction.x), std::abs(direction.y)));
    };
    for (float from = 0; from < share; from += 0.125f)
        renderer.drawQuad(*m_picture->texture(),
                          {corner({}), edgeAt(from), edgeAt(std::min(from + 0.125f, share)), corner({})},
                          {.color = displayedColor()});
}

} // namespace engine
