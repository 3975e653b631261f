#pragma once

#include "engine/render/Blend.h"
#include "engine/render/Texture.h"

namespace engine {

/// A value and how far each particle may stray from it, either way.
struct Spread {
    float value = 0;
    float variance = 0;
};

/// What a particle file (the usual designers' property list) says. Its angles are anticlockwise degrees.
struct ParticleStyle {
    static constexpr float kEndless = -1;
    /// As an end size or radius: the one it started with.
    static constexpr float kUnchanged = -1;

    /// Parsed once for each file. One that is missing or corrupt is a content fault, and emits nothing.
    static ParticleStyle load(std::string_view file);

    RefPtr<Texture> texture;
    Blend blend = Blend::Normal;
    int maxParticles = 0;
    float duration = 0;
    /// Particles a second.
    float emissionRate = 0;
    Spread life, angle, startSize, endSize, startSpin, endSpin;
    Vec2 positionVariance;
    /// Red, green, blue and alpha, from 0 to 1.
    std::array<Spread, 4> startColor, endColor;

    /// Particles either fly, or circle the emitter.
    bool circles = false;
    Vec2 gravity;
    Spread speed, radialAcceleration, tangentialAcceleration;
    Spread startRadius, endRadius, degreesPerSecond;
};

} // namespace engine
