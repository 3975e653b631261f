#pragma once

namespace engine {
class Scene;
}

/// The quest map.
class QuestMapUI {
public:
    static engine::Scene* createScene();
};
