/*
 * Reads a particle effect from a plist and runs it as a scene node. `create` turns the settings
 * into ranges, from which `emit` picks the values of a new particle. `update` ages and moves the
 * particles, drops those whose life is over, then emits as many as the time step calls for. `draw`
 * derives colour, size and turn from the age alone.
 */
#include "engine/render/ParticleEmitter.h"

#include "engine/base/Log.h"
#include "engine/files/Plist.h"
#include "engine/scene/Director.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float kMostParticles = 1000;
constexpr float kShortestLife = 0.01f;

Color mixed(Color from, Color to, float share)
{
    return {mix(from.r, to.r, share), mix(from.g, to.g, share), mix(from.b, to.b, share), mix(from.a, to.a, share)};
}

} // namespace

ParticleEmitter* ParticleEmitter::create(std::string_view file)
{
    const Dictionary settings = Dictionary::load(file);
    // An empty dictionary ends in null too, but without this message.
    if (!settings.empty() && !settings.contains("image"))
        logMissing("particles", file, "names no image");
    SpriteFrame* picture = settings.contains("image") ? spriteFrames().picture(settings.text("image")) : nullptr;
    if (!picture)
        return nullptr;

    auto* emitter = make<ParticleEmitter>();
    const auto range = [&](const std::string& key, float fallback = 0) {
        return Range{settings.number(key, fallback), settings.number(key + "Variance")};
    };
    emitter->m_picture = picture;
    emitter->m_blend = settings.flag("additive") ? Blend::Additive : Blend::Normal;
    emitter->m_capacity = static_cast<std::size_t>(std::clamp(settings.number("maxParticles"), 0.0f, kMostParticles));
    emitter->m_duration = settings.number("duration", -1);
    emitter->m_gravity = {settings.number("gravityX"), settings.number("gravityY")};
    emitter->m_spread = {settings.number("spreadX"), settings.number("spreadY")};
    emitter->m_startColor = Color::parse(settings.text("startColor")).value_or(kWhite);
    emitter->m_endColor = Color::parse(settings.text("endColor")).value_or(emitter->m_startColor);
    emitter->m_life = range("life", 1);
    emitter->m_angle = range("angle");
    emitter->m_speed = range("speed");
    emitter->m_startSize = range("startSize", picture->size().width);
    // Needs `m_startSize` set first. Without an end size of its own, a particle of start size 10
    // and variance 2 that begins at 12 still ends at 10.
    emitter->m_endSize = range("endSize", emitter->m_startSize.middle);
    emitter->m_spin = range("spin");
    // By the frame count alone, emitters made in one frame would share a seed and throw alike.
    emitter->m_dice.seed(static_cast<unsigned>(director().frameCount()) + Node::liveCount());
    emitter->scheduleUpdate();
    return emitter;
}

float ParticleEmitter::pick(Range range)
{
    // The dice give a share from 0 to 1, stretched to -1 to 1: a middle of 10 with variance 3
    // yields 7 to 13.
    return range.middle + range.variance * (2.0f * m_dice() / std::minstd_rand::max() - 1);
}

ParticleEmitter::Particle ParticleEmitter::emit()
{
    const float angle = toRadians(pick(m_angle));
    // The floor on life keeps `draw` from dividing an age by zero.
    return {{pick({0, m_spread.x}), pick({0, m_spread.y})},
            Vec2{std::cos(angle), std::sin(angle)} * pick(m_speed),
            0,
            std::max(pick(m_life), kShortestLife),
            pick(m_startSize),
            pick(m_endSize),
            pick(m_spin)};
}

void ParticleEmitter::update(float dt)
{
    for (Particle& particle : m_particles) {
        particle.age += dt;
        particle.velocity += m_gravity * dt;
        particle.position += particle.velocity * dt;
    }
    std::erase_if(m_particles, [](const Particle& particle) { return particle.age >= particle.life; });

    m_elapsed += dt;
    // Only emission stops here; particles already out live on to their end.
    if (m_duration >= 0 && m_elapsed > m_duration)
        return;
    // The rate fills the capacity once per middle life: 100 particles living 2 seconds make 50 a
    // second. A step of 0.016 owes 0.8, so nothing is emitted until the next one brings 1.6, and
    // 0.6 is carried over. Particles that find no room are still paid off, so no burst follows.
    for (m_owed += dt * m_capacity / std::max(m_life.middle, kShortestLife); m_owed >= 1; --m_owed) {
        if (m_particles.size() < m_capacity)
            m_particles.push_back(emit());
    }
}

void ParticleEmitter::draw(Renderer& renderer, const Transform& toWorld)
{
    for (const Particle& particle : m_particles) {
        const float share = particle.age / particle.life;
        const float side = mix(particle.startSize, particle.endSize, share);
        const float sine = std::sin(toRadians(particle.spin * particle.age)) * side;
        const float cosine = std::cos(toRadians(particle.spin * particle.age)) * side;
        renderer.drawPicture(*m_picture,
                             toWorld * Transform{cosine, -sine, sine, cosine, particle.position.x, particle.position.y},
                             {-0.5f, -0.5f, 1, 1},
                             {.color = mixed(m_startColor, m_endColor, share) * displayedColor(), .blend = m_blend});
    }
}

} // namespace engine
