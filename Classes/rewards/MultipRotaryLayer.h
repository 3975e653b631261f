#pragma once

namespace engine {
class Scene;
}

/// The multiplier bonus wheel.
class MultipRotaryLayer {
public:
    static engine::Scene* createScene();
};
