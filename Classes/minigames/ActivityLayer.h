#pragma once

namespace engine {
class Scene;
}

/// The holiday mini-slot.
class ActivityLayer {
public:
    static engine::Scene* createScene();
};
