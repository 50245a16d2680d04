#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Particles from a plist (docs/layouts.md). They move with the emitter's parent.
class ParticleEmitter : public Node {
public:
    /// Null, and logged, if the file is missing or damaged.
    static ParticleEmitter* create(std::string_view file);
};

} // namespace engine
