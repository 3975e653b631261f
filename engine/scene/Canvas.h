#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

/// A picture that can be rubbed out and read back, a pixel to the point and anchored at its centre. The
/// pixels are in memory, so it works headless. Points are in the node's space, from its bottom left.
class Canvas : public Node {
public:
    explicit Canvas(Size size, Color fill = kTransparent);
    /// Starts as a copy of a picture file, at its size.
    explicit Canvas(std::string_view pictureFile);

    /// Erasing makes all four bytes of a pixel 0.
    void eraseCircle(Vec2 center, float radius);
    /// The circle swept from one point to another: every pixel within `radius` of the segment.
    void eraseStroke(Vec2 from, Vec2 to, float radius);
    void eraseRect(const Rect& rect);
    /// Lays a picture over a point, and keeps of each pixel under it as much as the picture is opaque there.
    void eraseWithMask(const Image& mask, Vec2 center);
    void fill(Color color);

    /// Rows run from top to bottom.
    const Image& image() const { return *m_image; }

    void draw(Renderer& renderer, const DrawState& state) override;

private:
    void start(Image image);
    /// Replaces each pixel whose centre lies in `area` by `change(centre, pixel)`.
    template <class Change>
    void edit(const Rect& area, Change change);

    std::shared_ptr<Image> m_image;
    RefPtr<Texture> m_texture;
};

} // namespace engine
