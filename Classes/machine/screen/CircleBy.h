#pragma once

#include "engine/actions/Action.h"
#include "engine/core/Geometry.h"

/// Carries a node around a centre that lies at an offset from where it starts. Positive degrees turn
/// clockwise.
class CircleBy : public engine::CustomAction<CircleBy> {
public:
    static CircleBy create(float seconds, engine::Vec2 centreOffset, float degrees) {
        return {seconds, centreOffset, degrees};
    }

    CircleBy(float seconds, engine::Vec2 centreOffset, float degrees);

    void start(engine::Node& node) override;
    void update(engine::Node& node, float t) override;

private:
    engine::Vec2 m_centreOffset;
    engine::Vec2 m_centre;
    float m_totalAngle;
};
