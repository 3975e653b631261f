#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

#include <GLES2/gl2.h>
#include <optional>
#include <vector>

namespace engine {

/// Gathers triangles of one texture and draws them in a single call. Private to `Renderer`.
class Batch {
public:
    struct Vertex {
        /// In points of the world.
        Vec2 position;
        Vec2 uv;
        /// Premultiplied. With an alpha of 0 it adds light.
        Color color;
    };

    Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
    ~Batch();

    bool isReady() const { return m_plain != 0 && m_alphaTested != 0; }

    /// Sets up the context and starts counting again.
    void begin(Size world);
    /// Flushes when the texture or the need for blending differs from that of the triangles gathered.
    void use(GLuint texture, bool blends);
    void add(const Vertex& a, const Vertex& b, const Vertex& c);
    /// Has pixels with no more alpha than this discarded from now on.
    void setAlphaTest(std::optional<float> threshold);
    void flush();

    int drawCalls() const { return m_drawCalls; }
    int triangles() const { return m_triangles; }

private:
    GLuint m_plain = 0;
    GLuint m_alphaTested = 0;
    GLuint m_buffer = 0;
    GLuint m_texture = 0;
    bool m_blends = true;
    std::vector<Vertex> m_vertices;
    int m_drawCalls = 0;
    int m_triangles = 0;
};

} // namespace engine
