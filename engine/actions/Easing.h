#pragma once

#include <optional>
#include <string_view>

namespace engine {

enum class Easing {
    Linear,
    Step,
    SineIn,
    SineOut,
    SineInOut,
    QuadIn,
    QuadOut,
    QuadInOut,
    BackIn,
    BackOut,
    BounceOut,
    ElasticOut
};

/// Maps 0 to 0 and 1 to 1; the back and elastic curves overshoot in between.
float applyEasing(Easing easing, float progress);
/// By the names that layouts use, such as "sineInOut".
std::optional<Easing> easingNamed(std::string_view name);

} // namespace engine
