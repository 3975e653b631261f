#pragma once

#include <vector>

namespace engine {

class Node;

/// Mixed into a touch handler that does its own hit tests, so that whoever plays without eyes (the test
/// driver) knows where to tap.
class TouchTargets {
public:
    virtual ~TouchTargets() = default;

    /// The nodes that a touch in their middle would pick right now.
    virtual std::vector<Node*> touchTargets() const = 0;
};

} // namespace engine
