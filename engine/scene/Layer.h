// A node the size of the screen whose anchor (the centre) is its pivot but does not shift it.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// The screen in points: 768 high, and as wide as the window's shape makes it.
Size visibleSize();
inline Vec2 screenCenter() {
    return visibleSize().center();
}

class Layer : public Node {
public:
    Layer();
};

} // namespace engine
