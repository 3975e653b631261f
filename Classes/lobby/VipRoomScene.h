#pragma once

namespace engine {
class Scene;
}

/// The VIP room.
class VipRoomScene {
public:
    static engine::Scene* createScene();
};
