#pragma once

namespace engine {
class Node;
}

namespace machine {

/// Keeps a figure that stands beside the reels, outside the frame's posts, whole inside the window: where the
/// window's edge would cut it, it shrinks towards the reels, its near edge and its feet kept in place, so
/// that it comes no nearer them. A figure that shows whole, or draws nothing, is left as it is.
void fitBesideTheReels(engine::Node& figure);

} // namespace machine
