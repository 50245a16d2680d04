#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

#include <random>

namespace engine {

/// Particles from a plist (docs/layouts.md). They move with the emitter's parent.
class ParticleEmitter : public Node {
public:
    /// Null, and logged, if the file is missing or damaged.
    static ParticleEmitter* create(std::string_view file);

    void update(float dt) override;

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    struct Range {
        float middle = 0;
        float variance = 0;
    };
    struct Particle {
        Vec2 position, velocity;
        float age, life, startSize, endSize, spin;
    };

    float pick(Range range);
    Particle emit();

    RefPtr<SpriteFrame> m_picture;
    Blend m_blend = Blend::Normal;
    std::size_t m_capacity = 0;
    /// Below 0 for ever.
    float m_duration = -1;
    Vec2 m_gravity, m_spread;
    Color m_startColor, m_endColor;
    Range m_life, m_angle, m_speed, m_startSize, m_endSize, m_spin;

    std::vector<Particle> m_particles;
    float m_elapsed = 0;
    float m_owed = 0;
    /// Its own, so that decoration does not change the game's draws.
    std::minstd_rand m_dice;
};

} // namespace engine
