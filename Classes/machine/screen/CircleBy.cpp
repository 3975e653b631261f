/*
 * Places a node on a circle by angle, each time worked out from the start values, so rounding
 * errors do not pile up.
 */
#include "machine/screen/CircleBy.h"

#include "engine/scene/Node.h"

CircleBy::CircleBy(float seconds, engine::Vec2 centreOffset, float degrees)
    : CustomAction(seconds), m_centreOffset(centreOffset), m_totalAngle(-engine::toRadians(degrees)) {}

void CircleBy::start(engine::Node& node) {
    m_centre = node.position() + m_centreOffset;
}

void CircleBy::update(engine::Node& node, float t) {
    // The offset points from node to centre, so the node itself lies half a turn round: offset
    // (10, 0) starts it at angle pi, ten left of the centre.
    const float startAngle = std::atan2(m_centreOffset.y, m_centreOffset.x) + engine::kPi;
    const float angle = startAngle + m_totalAngle * t;
    node.setPosition(m_centre + engine::Vec2{std::cos(angle), std::sin(angle)} * m_centreOffset.length());
}
