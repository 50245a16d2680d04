#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Shows a share of a picture, anchored at its centre. It starts at 0 percent.
class ProgressTimer : public Node {
public:
    enum class Kind {
        /// Grows from the left.
        Bar,
        /// Sweeps clockwise from the top.
        Radial,
    };
    static ProgressTimer* create(std::string_view picture, Kind kind);

    float percentage() const;
    /// Clamped to 0..100.
    void setPercentage(float percentage);
    /// From the right, or anticlockwise.
    void setReversed(bool reversed);
};

} // namespace engine
