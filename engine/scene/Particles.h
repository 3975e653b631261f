#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/ParticleStyle.h"

namespace engine {

/// A particle emitter at the node's position: `create<Particles>("sparks.plist")`. It starts on entering the
/// stage.
class Particles : public Node {
public:
    /// What emitted particles stay put in when the emitter moves. With `Emitter` they leave no trail.
    enum class Space { World, Parent, Emitter };

    Particles();
    explicit Particles(std::string_view file);

    /// Takes another file's style and starts again.
    void load(std::string_view file);
    const std::string& fileName() const { return m_fileName; }
    /// This emitter's own copy, to adjust: `style().life.value = 0.5f`.
    ParticleStyle& style() { return m_style; }
    /// Seconds of emission, or `ParticleStyle::kEndless`.
    void setDuration(float seconds) { m_style.duration = seconds; }
    float duration() const { return m_style.duration; }
    void setSpace(Space space) { m_space = space; }
    /// Removes the node once it has stopped emitting and its last particle has died.
    void setAutoRemove(bool removes) { m_autoRemove = removes; }

    /// Stops emitting; the particles live out their time.
    void stop() { m_emitting = false; }
    /// Drops all particles and emits from the start.
    void restart();
    bool isEmitting() const { return m_emitting; }
    int particleCount() const { return static_cast<int>(m_particles.size()); }

    void update(float dt) override;
    void onEnter() override;
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    struct Ramp {
        float from = 0, to = 0;
        float at(float t) const { return mix(from, to, t); }
    };
    struct Particle {
        /// The emitter's place at birth, in the chosen space; `position` is relative to that.
        Vec2 birthplace, position, velocity;
        float age = 0, life = 0;
        float radialAcceleration = 0, tangentialAcceleration = 0;
        float angle = 0, turnRate = 0;
        Ramp size, spin, radius;
        Color startColor, endColor;
    };

    void emit(float dt);
    Particle spawn(Vec2 birthplace) const;
    void move(Particle& particle, float dt) const;
    Affine transformToSpace() const;

    std::string m_fileName;
    ParticleStyle m_style;
    std::vector<Particle> m_particles;
    Space m_space = Space::World;
    float m_elapsed = 0;
    float m_due = 0;
    bool m_emitting = true;
    bool m_autoRemove = false;
};

} // namespace engine
