/*
 * Moves a target round a point or along an ellipse, working out its place from the action's
 * progress.
 */
#include "utils/OrbitActions.h"

void CircleBy::start(Node& target)
{
    m_startPosition = m_previousPosition = target.position();
}

void CircleBy::update(Node& target, float progress)
{
    // Other actions may be moving the target too.
    m_startPosition += target.position() - m_previousPosition;

    const float angle = m_fAngle * progress;
    const Transform turn{std::cos(angle), std::sin(angle), -std::sin(angle), std::cos(angle)};
    m_previousPosition = m_center + turn.apply(m_startPosition - m_center);
    target.setPosition(m_previousPosition);
    // Dividing by the radians of one degree gives degrees. The rotation is set outright, not added
    // to an earlier one.
    target.setRotation(-angle / toRadians(1));
}

void LRTuoyuanBy::update(Node& target, float progress)
{
    const float a = m_config.semiMajor;
    // Half the height: semiMajor 5 and focal 3 give 4. The floor of 0 keeps the root real when
    // focal is the larger.
    const float b = std::sqrt(std::max(0.0f, a * a - m_config.focal * m_config.focal));
    const float angle = toRadians(360 * progress);
    target.setPosition(m_config.center + Vec2{-a * std::cos(angle), b * std::sin(angle)});
}
