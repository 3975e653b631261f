#pragma once

#include "engine/core/RefPtr.h"

#include <vector>

namespace engine {

class Node;
class Texture;

/// Names to the decoders the pictures that `root` draws as it stands: those of its visible sprites,
/// nine-slices, progress bars and buttons, and every page of its bitmap labels' fonts, each with its halved
/// copies where it is drawn shrunk enough to need them at the design's height. The frame that first draws
/// them then takes their pixels from the workers rather than decoding them itself. A headless run decodes
/// nothing.
void preloadPicturesShown(const Node& root);

/// The same pictures, for a scene that lets go of its own once it has gone.
std::vector<WeakPtr<Texture>> picturesShown(const Node& root);

} // namespace engine
