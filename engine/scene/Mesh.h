#pragma once

#include "engine/render/Renderer.h"

namespace engine {

/// Textured triangles in the node's space. A node that builds its own can also call `Renderer::drawTriangles`
/// from its `draw`.
class Mesh : public Node {
public:
    struct Vertex {
        Vec2 position;
        /// From (0, 0) at the texture's top left to (1, 1).
        Vec2 uv;
    };

    explicit Mesh(Texture* texture = nullptr) : m_texture(texture) {}
    explicit Mesh(std::string_view pictureFile);

    Texture* texture() const { return m_texture; }
    /// Appends triangles, three indices each, counted from the first of these vertices.
    void addTriangles(std::span<const Vertex> vertices, std::span<const std::uint16_t> indices);
    void clear();
    void setBlend(Blend blend) { m_blend = blend; }

    void draw(Renderer& renderer, const DrawState& state) override;

private:
    RefPtr<Texture> m_texture;
    std::vector<MeshVertex> m_vertices;
    std::vector<std::uint16_t> m_indices;
    Blend m_blend = Blend::Normal;
};

} // namespace engine
