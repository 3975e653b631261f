#pragma once

#include "engine/actions/Action.h"
#include "engine/core/Geometry.h"

/// Jitters a node around its place, ever more strongly, and leaves it where it was:
/// `node->run(CCShake::create(0.5f, 8))`.
class CCShake : public engine::CustomAction<CCShake> {
public:
    enum class Strength { Grows, FallsOff };

    static CCShake create(float seconds, float strength) {
        return createWithStrength(seconds, strength, strength);
    }
    static CCShake createWithStrength(float seconds, float strengthX, float strengthY) {
        return {seconds, {strengthX, strengthY}, Strength::Grows};
    }

    CCShake(float seconds, engine::Vec2 strength, Strength course);

    void start(engine::Node& node) override;
    void update(engine::Node& node, float t) override;

private:
    engine::Vec2 m_start;
    engine::Vec2 m_strength;
    Strength m_course;
};

/// The shake that starts at full strength and dies away.
struct CCFallOffShake {
    static CCShake create(float seconds, float strength) {
        return createWithStrength(seconds, strength, strength);
    }
    static CCShake createWithStrength(float seconds, float strengthX, float strengthY) {
        return {seconds, {strengthX, strengthY}, CCShake::Strength::FallsOff};
    }
};
