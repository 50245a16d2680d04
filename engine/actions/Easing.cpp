/*
 * Turns a linear progress into a curved one, and looks curves up by name. Apart from the table of
 * names the functions keep no data, so the result depends on the arguments alone.
 */
#include "engine/actions/Easing.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Dips below 0 before it rises: at 0.5 it gives 0.25 × (1.351 − 1.702), about −0.088.
float backIn(float t)
{
    constexpr float kOvershoot = 1.70158f;
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

float bounceOut(float t)
{
    const float x = t * 2.75f;
    // Four parabolas that meet at height 1, which makes the bounces continuous: at x = 2 the
    // second gives 0.25 + 0.75 and the third 0.0625 + 0.9375.
    const auto arc = [x](float middle, float lowest) { return (x - middle) * (x - middle) + lowest; };
    if (x < 1)
        return arc(0, 0);
    if (x < 2)
        return arc(1.5f, 0.75f);
    return x < 2.5f ? arc(2.25f, 0.9375f) : arc(2.625f, 0.984375f);
}

} // namespace

float applyEasing(Easing easing, float t)
{
    // Pins both ends. `Step` reaches 1 only through this, and `ElasticOut` would otherwise end
    // about 0.0005 too high.
    if (t <= 0 || t >= 1)
        return t <= 0 ? 0 : 1;
    switch (easing) {
    case Easing::Linear:
        return t;
    case Easing::Step:
        return 0;
    case Easing::SineIn:
        return 1 - std::cos(t * kPi / 2);
    case Easing::SineOut:
        return std::sin(t * kPi / 2);
    case Easing::SineInOut:
        return (1 - std::cos(t * kPi)) / 2;
    case Easing::QuadIn:
        return t * t;
    case Easing::QuadOut:
        return t * (2 - t);
    case Easing::QuadInOut:
        return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case Easing::BackIn:
        return backIn(t);
    case Easing::BackOut:
        // An "out" curve is the "in" curve turned half round, so it overshoots 1 near the end.
        return 1 - backIn(1 - t);
    case Easing::BounceOut:
        return bounceOut(t);
    case Easing::ElasticOut:
        return 1 - std::exp2(-10 * t) * std::cos(t * 2 * kPi / 0.3f);
    }
    return t;
}

std::optional<Easing> easingNamed(std::string_view name)
{
    using enum Easing;
    constexpr std::pair<std::string_view, Easing> kNames[] = {
        {"linear", Linear},       {"step", Step},       {"sineIn", SineIn},       {"sineOut", SineOut},
        {"sineInOut", SineInOut}, {"quadIn", QuadIn},   {"quadOut", QuadOut},     {"quadInOut", QuadInOut},
        {"backIn", BackIn},       {"backOut", BackOut}, {"bounceOut", BounceOut}, {"elasticOut", ElasticOut}};
    for (const auto& [text, easing] : kNames) {
        // The match is exact, including upper and lower case.
        if (text == name)
            return easing;
    }
    return std::nullopt;
}

} // namespace engine
