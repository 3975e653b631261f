/*
 * Puts a game into a scene of its own. Without a game it clears the win and queues the pop, since
 * the scene has yet to be returned to the caller.
 */
#include "bonus/BonusScene.h"

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "state/DataCenter.h"

namespace bonusscene {

engine::Scene* holding(engine::Node* game) {
    auto* scene = engine::create<engine::Scene>();
    if (game) {
        scene->addChild(game);
    } else {
        DataCenter::SharedDataCenter()->bonus.bonusGameWin = 0;
        scene->after(0, [] { engine::director().popScene(); });
    }
    return scene;
}

} // namespace bonusscene
