/*
 * Gives a layer the visible size as it stands when the layer is constructed.
 */
#include "engine/scene/Layer.h"

#include "engine/scene/Director.h"

namespace engine {

Size visibleSize() {
    return Director::get().visibleSize();
}

Layer::Layer() {
    Node::setSize(visibleSize());
    setAnchor(kAnchorCenter);
    setIgnoresAnchor(true);
}

} // namespace engine
