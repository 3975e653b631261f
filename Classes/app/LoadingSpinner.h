#pragma once

namespace engine {
class Node;
}

/// Adds the turning spinner of the loading and transition scenes, near the bottom left corner.
void addLoadingSpinner(engine::Node& parent);
/// Has the spinner's pictures kept ready for a scene that shows it next (`engine::TextureCache::keepReady`).
void keepLoadingSpinnerReady();
