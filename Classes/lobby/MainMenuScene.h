#pragma once

namespace engine {
class Scene;
}

/// The lobby.
class MainMenuScene {
public:
    static engine::Scene* createScene();
};
