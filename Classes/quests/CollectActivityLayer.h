#pragma once

namespace engine {
class Scene;
}

/// The collect event.
class CollectActivityLayer {
public:
    static engine::Scene* createScene();
};
