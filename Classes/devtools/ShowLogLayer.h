#pragma once

#include <cstdint>

namespace engine {
class Node;
}

/// The hidden diagnostics overlay of the machine screen.
class ShowLogLayer {
public:
    static void open(engine::Node* parent);
    static void showMachineLoaded();
    static void showSpinRequested();
    static void showAverageBet(std::int64_t bet);
};
