#pragma once

namespace engine {
class Node;
}

/// Adds the turning spinner of the loading and transition scenes, near the bottom left corner.
void addLoadingSpinner(engine::Node& parent);
