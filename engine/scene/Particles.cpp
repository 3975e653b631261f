/*
 * Simulates and draws the particles that a `ParticleStyle` describes. Each `update` emits new
 * particles, moves all of them, drops the expired ones and may then remove the node itself. A
 * particle keeps its birthplace in the chosen space and its position as an offset from there;
 * `draw` brings the birthplace back into the node's own space and adds the offset. `load` swaps
 * the style and restarts, so particles of one style are never moved or drawn with another.
 */
#include "engine/scene/Particles.h"

#include "engine/core/Random.h"
#include "engine/render/Renderer.h"

#include <algorithm>

namespace engine {
namespace {

float roll(Spread spread) {
    // A value of 10 with variance 3 gives 7 to 13. Without variance no random number is used up.
    return spread.variance == 0 ? spread.value
                                : spread.value + spread.variance * Random::decoration().uniform(-1, 1);
}

Color roll(const std::array<Spread, 4>& color) {
    const auto channel = [&](std::size_t i) {
        // Clamped before scaling, since the variance can push a channel out of range; the fraction
        // is cut off, so 0.5 becomes 127.
        return static_cast<int>(255 * std::clamp(roll(color[i]), 0.0f, 1.0f));
    };
    return {channel(0), channel(1), channel(2), channel(3)};
}

Vec2 direction(float radians) {
    return {std::cos(radians), std::sin(radians)};
}

} // namespace

Particles::Particles() {
    scheduleUpdate();
}

Particles::Particles(std::string_view file) : Particles() {
    load(file);
}

void Particles::load(std::string_view file) {
    m_fileName = file;
    m_style = file.empty() ? ParticleStyle() : ParticleStyle::load(file);
    restart();
}

void Particles::restart() {
    m_particles.clear();
    m_elapsed = m_due = 0;
    m_emitting = true;
}

// Clean-up cancels the update, and an emitter may be put on stage again after that.
void Particles::onEnter() {
    scheduleUpdate();
}

void Particles::update(float dt) {
    // Emission precedes movement, so a new particle already ages and moves by this step. A
    // circling one needs that, as `spawn` sets no position for it.
    if (m_emitting) {
        emit(dt);
    }
    for (Particle& particle : m_particles) {
        move(particle, dt);
    }
    // Survivors have an age below their life, which keeps the division in `draw` valid and its
    // result under 1. A particle whose rolled life is zero or negative goes here in the step it
    // was born.
    std::erase_if(m_particles, [](const Particle& particle) { return particle.age >= particle.life; });
    if (m_autoRemove && !m_emitting && m_particles.empty()) {
        removeFromParent();
    }
}

void Particles::emit(float dt) {
    const auto room = static_cast<float>(m_style.maxParticles - particleCount());
    // The fraction left over carries to the next step: 25 a second over 0.1 seconds makes 2.5, so
    // two are born and 0.5 stays. Capping at the free room also drops any backlog, so a full
    // emitter does not burst once places free up.
    m_due = std::min(m_due + m_style.emissionRate * dt, room);
    if (m_due >= 1) {
        const Vec2 birthplace = transformToSpace().apply(Vec2{});
        for (; m_due >= 1; --m_due) {
            m_particles.push_back(spawn(birthplace));
        }
    }
    m_elapsed += dt;
    // A negative duration never ends. The test follows the emission, so even a duration of 0 emits
    // for one step.
    m_emitting = m_style.duration < 0 || m_elapsed <= m_style.duration;
}

Particles::Particle Particles::spawn(Vec2 birthplace) const {
    const auto extent = [](Spread start, Spread end) {
        const float from = std::max(0.0f, roll(start));
        // The marker is compared with the end value before any roll, and then the rolled start is
        // reused, so the particle keeps exactly its own size or radius.
        return Ramp{from, end.value == ParticleStyle::kUnchanged ? from : std::max(0.0f, roll(end))};
    };
    Particle particle;
    particle.birthplace = birthplace;
    particle.life = roll(m_style.life);
    particle.angle = toRadians(roll(m_style.angle));
    particle.size = extent(m_style.startSize, m_style.endSize);
    particle.spin = {roll(m_style.startSpin), roll(m_style.endSpin)};
    particle.startColor = roll(m_style.startColor);
    particle.endColor = roll(m_style.endColor);
    if (m_style.circles) {
        particle.radius = extent(m_style.startRadius, m_style.endRadius);
        particle.turnRate = toRadians(roll(m_style.degreesPerSecond));
    } else {
        particle.position = {roll(Spread{0, m_style.positionVariance.x}),
                             roll(Spread{0, m_style.positionVariance.y})};
        particle.velocity = direction(particle.angle) * roll(m_style.speed);
        particle.radialAcceleration = roll(m_style.radialAcceleration);
        particle.tangentialAcceleration = roll(m_style.tangentialAcceleration);
    }
    return particle;
}

void Particles::move(Particle& particle, float dt) const {
    particle.age += dt;
    if (particle.age >= particle.life) {
        return;
    }
    if (m_style.circles) {
        particle.angle += particle.turnRate * dt;
        // The angle points from the particle to the centre, hence the minus: angle 0 and radius 50
        // put it at (-50, 0).
        particle.position = -direction(particle.angle) * particle.radius.at(particle.age / particle.life);
        return;
    }
    Vec2 acceleration = m_style.gravity;
    // At the birthplace itself there is no outward direction to normalise, so only gravity acts
    // there.
    if ((particle.radialAcceleration != 0 || particle.tangentialAcceleration != 0) &&
        particle.position != Vec2{}) {
        const Vec2 outward = particle.position.normalized();
        acceleration += outward * particle.radialAcceleration;
        // The tangent is the outward direction turned a quarter anticlockwise.
        acceleration += Vec2{-outward.y, outward.x} * particle.tangentialAcceleration;
    }
    // Velocity changes first, and the position then uses the new one; swapping the two lines would
    // alter the paths.
    particle.velocity += acceleration * dt;
    particle.position += particle.velocity * dt;
}

Affine Particles::transformToSpace() const {
    return m_space == Space::World    ? transformToWorld()
           : m_space == Space::Parent ? transformToParent()
                                      : Affine{};
}

void Particles::draw(Renderer& renderer, const DrawState& state) {
    if (m_particles.empty() || !m_style.texture) {
        return;
    }
    // Undoes the present transform of the node, so particles born in world or parent space stay
    // where they were born while the emitter moves on.
    const Affine fromSpace = transformToSpace().inverse();
    const Size texels = m_style.texture->size();
    for (const Particle& particle : m_particles) {
        const float t = particle.age / particle.life;
        const Vec2 center = fromSpace.apply(particle.birthplace) + particle.position;
        // Half the quad's width as a vector, with `up` the same turned a quarter: size 20 without
        // spin gives (10, 0) and (0, 10). The minus makes positive spin clockwise.
        const Vec2 right = direction(-toRadians(particle.spin.at(t))) * (particle.size.at(t) / 2);
        const Vec2 up{-right.y, right.x};
        const Color color = mix(particle.startColor, particle.endColor, t);
        renderer.drawQuad(state, m_style.texture,
                          {{{center - right - up, {0, texels.height}, color},
                            {center + right - up, {texels.width, texels.height}, color},
                            {center - right + up, {0, 0}, color},
                            {center + right + up, {texels.width, 0}, color}}},
                          m_style.blend);
    }
}

} // namespace engine
