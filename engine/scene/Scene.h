// The root of what the director shows. A scene may also be another scene's child.
#pragma once

#include "engine/scene/Layer.h"

namespace engine {

class Scene : public Layer {
public:
    /// A new scene with one child.
    static Scene* with(Node* content);
};

} // namespace engine
