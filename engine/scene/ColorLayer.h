#pragma once

#include "engine/scene/Layer.h"

namespace engine {

/// A layer filled with its colour and opacity, which do not pass down to its children. As large as the screen
/// unless given a size: `create<ColorLayer>(Color{0, 0, 0, 150})`.
class ColorLayer : public Layer {
public:
    explicit ColorLayer(Color color = kTransparent);
    ColorLayer(Color color, Size size);

    void draw(Renderer& renderer, const DrawState& state) override;
};

} // namespace engine
