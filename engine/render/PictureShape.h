#pragma once

#include "engine/core/Geometry.h"
#include "engine/render/Image.h"

namespace engine {

/// What drawing a picture needs to know of its pixels besides them, found once as it is put in video memory:
/// on the worker that decoded it, for one that was preloaded.
struct PictureShape {
    /// Every pixel is opaque.
    bool opaque = false;
    /// A large rectangle, in pixels of the full-size picture from its top left, where drawing with the linear
    /// filter gives opaque colour; empty when there is none worth knowing.
    Rect opaqueCore;
    /// In the same pixels: outside it, drawing gives nothing, since every pixel that the filter reaches there
    /// is fully transparent.
    Rect visible;

    /// Of `image`, which is the picture halved `level` times.
    static PictureShape of(const Image& image, int level);
};

} // namespace engine
