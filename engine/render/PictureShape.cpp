#include "engine/render/PictureShape.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace engine {
namespace {

/// Smaller pictures would hide too little behind them to be worth the search.
constexpr int kSmallestCoreSearch = 32 * 32;

/// The largest rectangle of opaque pixels, from the image's top left, found row by row from the heights of
/// the opaque columns above each pixel.
Rect largestOpaqueRect(const Image& image) {
    const int width = image.width();
    std::vector<int> heights(static_cast<std::size_t>(width) + 1, 0);
    std::vector<int> rising;
    Rect best;
    float bestArea = 0;
    for (int row = 0; row < image.height(); ++row) {
        const Color* line = image.line(row);
        for (int column = 0; column < width; ++column) {
            auto& height = heights[static_cast<std::size_t>(column)];
            height = line[column].a == kOpaque ? height + 1 : 0;
        }
        rising.clear();
        for (int column = 0; column <= width; ++column) {
            const int height = heights[static_cast<std::size_t>(column)];
            while (!rising.empty() && heights[static_cast<std::size_t>(rising.back())] >= height) {
                const int top = heights[static_cast<std::size_t>(rising.back())];
                rising.pop_back();
                const int left = rising.empty() ? 0 : rising.back() + 1;
                const auto area = static_cast<float>(top) * static_cast<float>(column - left);
                if (area > bestArea) {
                    bestArea = area;
                    best = Rect(left, row + 1 - top, column - left, top);
                }
            }
            rising.push_back(column);
        }
    }
    return best;
}

/// Where the level's picture, drawn at `1 << level` pixels of the full size a pixel, certainly gives opaque
/// colour: a filtered pixel near the edge of the opaque part mixes in its neighbour outside.
Rect opaqueCoreOf(const Image& image, int level, bool opaque) {
    const auto scale = static_cast<float>(1 << level);
    if (opaque) {
        return Rect({}, Size(image.width(), image.height()) * scale);
    }
    if (image.width() * image.height() < kSmallestCoreSearch) {
        return {};
    }
    const Rect core = largestOpaqueRect(image);
    if (core.size.width <= 2 || core.size.height <= 2) {
        return {};
    }
    return Rect((core.origin + Vec2{1, 1}) * scale, Size(core.size.width - 2, core.size.height - 2) * scale);
}

/// Where the level's picture has anything but fully transparent black, and a pixel around for the filter.
Rect visibleBoxOf(const Image& image, int level) {
    int left = image.width();
    int right = 0;
    int top = image.height();
    int bottom = 0;
    for (int row = 0; row < image.height(); ++row) {
        const Color* line = image.line(row);
        const Color* first =
            std::find_if(line, line + image.width(), [](Color pixel) { return pixel != kTransparent; });
        if (first == line + image.width()) {
            continue;
        }
        const Color* last =
            std::find_if(std::make_reverse_iterator(line + image.width()), std::make_reverse_iterator(first),
                         [](Color pixel) { return pixel != kTransparent; })
                .base();
        left = std::min(left, static_cast<int>(first - line));
        right = std::max(right, static_cast<int>(last - line));
        top = std::min(top, row);
        bottom = row + 1;
    }
    if (right <= left) {
        return {};
    }
    left = std::max(left - 1, 0);
    top = std::max(top - 1, 0);
    right = std::min(right + 1, image.width());
    bottom = std::min(bottom + 1, image.height());
    const auto scale = static_cast<float>(1 << level);
    return Rect(Vec2(left, top) * scale, Size(right - left, bottom - top) * scale);
}

} // namespace

PictureShape PictureShape::of(const Image& image, int level) {
    const bool opaque = image.isOpaque();
    return {opaque, opaqueCoreOf(image, level, opaque), visibleBoxOf(image, level)};
}

} // namespace engine
