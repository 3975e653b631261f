/*
 * Builds a scene around one node, added as its child.
 */
#include "engine/scene/Scene.h"

namespace engine {

Scene* Scene::with(Node* content) {
    auto* scene = create<Scene>();
    scene->addChild(content);
    return scene;
}

} // namespace engine
