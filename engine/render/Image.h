#pragma once

#include "engine/core/Color.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {

struct PixelSize {
    int width = 0;
    int height = 0;

    bool operator==(const PixelSize&) const = default;
};

/// Pixels in memory, rows from top to bottom, with the colour premultiplied by alpha.
class Image {
public:
    static constexpr int kMaxSide = 8192;

    Image() = default;
    Image(int width, int height, Color fill = kTransparent);

    /// PNG or JPEG, whatever the file is called. Nothing when it is corrupt or too large.
    static std::optional<Image> decode(std::string_view bytes);
    /// The size of the picture at a full path, without decoding a PNG. Nothing when it is cut off or corrupt.
    static std::optional<PixelSize> measure(const std::string& path);
    bool savePng(const std::string& path) const;

    int width() const { return m_width; }
    int height() const { return m_height; }
    bool empty() const { return m_pixels.empty(); }
    bool contains(int column, int row) const {
        return column >= 0 && row >= 0 && column < m_width && row < m_height;
    }
    /// Transparent outside the image.
    Color pixel(int column, int row) const {
        return contains(column, row) ? line(row)[column] : kTransparent;
    }
    Color* line(int row) { return m_pixels.data() + row * m_width; }
    const Color* line(int row) const { return m_pixels.data() + row * m_width; }
    bool isOpaque() const;

    /// Half as wide and high (rounded up), each pixel the mean of four.
    Image halved() const;

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<Color> m_pixels;
};

constexpr Color premultiplied(Color color) {
    return color * Color{color.a, color.a, color.a};
}

} // namespace engine
