#pragma once

#include "Prelude.h"

/// Swings its target round a point, turning it as it goes.
class CircleBy : public Tween<CircleBy> {
public:
    CircleBy(float seconds, Vec2 center, float radians) : Tween(seconds), m_center(center), m_fAngle(radians) {}
    static CircleBy create(float seconds, Vec2 center, float radians) { return {seconds, center, radians}; }

    CircleBy reverse() const { return {m_seconds, m_center, -m_fAngle}; }
    std::unique_ptr<Motion> reversed() const override { return reverse().clone(); }
    void start(Node& target) override;
    void update(Node& target, float progress) override;

private:
    Vec2 m_startPosition;
    Vec2 m_previousPosition;
    Vec2 m_center;
    float m_fAngle;
};

struct _lrTuoyuanConfig {
    Vec2 center;
    /// Half the width.
    float semiMajor = 0;
    /// From the centre to a focus.
    float focal = 0;
};

/// One lap of an ellipse, from its left end over the top.
class LRTuoyuanBy : public Tween<LRTuoyuanBy> {
public:
    LRTuoyuanBy(float seconds, const _lrTuoyuanConfig& config) : Tween(seconds), m_config(config) {}
    static Action create(float seconds, const _lrTuoyuanConfig& config) { return LRTuoyuanBy(seconds, config); }
    static Action actionWithDuration(float seconds, const _lrTuoyuanConfig& config) { return create(seconds, config); }

    void update(Node& target, float progress) override;

private:
    _lrTuoyuanConfig m_config;
};
