#pragma once

#include "engine/render/Renderer.h"

namespace engine {

/// Plain-coloured polygons, dots and lines in the node's space; often the stencil of a `StencilClip`.
class Shape : public Node {
public:
    /// Any simple polygon, convex or not. The border lies half inside and half outside.
    void addPolygon(const std::vector<Vec2>& corners, Color fill, float borderWidth = 0,
                    Color border = kBlack);
    void addRect(const Rect& rect, Color fill);
    void addDot(Vec2 center, float radius, Color color);
    void addLine(Vec2 from, Vec2 to, float width, Color color);
    void clear();

    void draw(Renderer& renderer, const DrawState& state) override;

private:
    void addTriangle(Vec2 a, Vec2 b, Vec2 c, Color color);

    std::vector<MeshVertex> m_vertices;
    std::vector<std::uint16_t> m_indices;
};

} // namespace engine
