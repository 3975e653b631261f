/*
 * Gathers triangles into one vertex list and one index list, and draws them in a single call.
 */
#include "engine/scene/Mesh.h"

#include "engine/render/TextureCache.h"

namespace engine {

Mesh::Mesh(std::string_view pictureFile) : Mesh(TextureCache::get().load(pictureFile)) {}

void Mesh::addTriangles(std::span<const Vertex> vertices, std::span<const std::uint16_t> indices) {
    for (const std::uint16_t index : indices) {
        // With 4 vertices stored, a new index 0 becomes 4, so this must run before the new
        // vertices are added.
        m_indices.push_back(static_cast<std::uint16_t>(m_vertices.size() + index));
    }
    const Size texels = m_texture ? m_texture->size() : Size{};
    for (const auto& [position, uv] : vertices) {
        // A u of 0.5 on a texture 256 wide is stored as 128.
        m_vertices.push_back({position, {uv.x * texels.width, uv.y * texels.height}});
    }
}

void Mesh::clear() {
    m_vertices.clear();
    m_indices.clear();
}

void Mesh::draw(Renderer& renderer, const DrawState& state) {
    renderer.drawTriangles(state, m_texture, m_vertices, m_indices, m_blend);
}

} // namespace engine
