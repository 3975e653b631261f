/*
 * Draws one rectangle from the node's origin to its size; the alpha given at construction also
 * becomes the layer's opacity.
 */
#include "engine/scene/ColorLayer.h"

#include "engine/render/Renderer.h"

namespace engine {

ColorLayer::ColorLayer(Color color) {
    setColor(color);
    setOpacity(color.a);
    setCascades(false);
}

ColorLayer::ColorLayer(Color color, Size size) : ColorLayer(color) {
    setSize(size);
}

void ColorLayer::draw(Renderer& renderer, const DrawState& state) {
    renderer.fillRect(state, {{}, size()});
}

} // namespace engine
