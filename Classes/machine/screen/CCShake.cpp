/*
 * Moves a node by a fresh random offset on each update, scaled by progress so that the jitter
 * swells or fades, and ends on the position noted in start.
 */
#include "machine/screen/CCShake.h"

#include "engine/core/Random.h"
#include "engine/scene/Node.h"

CCShake::CCShake(float seconds, engine::Vec2 strength, Strength course)
    : CustomAction(seconds), m_strength(strength), m_course(course) {}

void CCShake::start(engine::Node& node) {
    m_start = node.position();
}

void CCShake::update(engine::Node& node, float t) {
    if (t >= 1) {
        node.setPosition(m_start);
        return;
    }
    engine::Random& chance = engine::Random::decoration();
    const engine::Vec2 offset{chance.uniform(-m_strength.x, m_strength.x),
                              chance.uniform(-m_strength.y, m_strength.y)};
    // Halfway through, a strength of 8 moves the node at most 4 on that axis, whichever course
    // runs.
    node.setPosition(m_start + offset * (m_course == Strength::Grows ? t : 1 - t));
}
