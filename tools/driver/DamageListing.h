#pragma once

#include "engine/render/Renderer.h"

#include <map>
#include <string>
#include <vector>

/// Which nodes change a frame, and how many of its pixels each damages. What a frame draws is matched with
/// what the frame before drew, shape by shape, as the renderer matches them: from both ends, and then by
/// looking a few shapes ahead where they differ; each shape left unmatched in either frame damages its
/// pixels, and is counted to the node that drew it. Pixels written into a texture since are not seen here.
class DamageListing {
public:
    /// A node that drew a shape that the other frame does not draw.
    struct Change {
        /// From the scene down: each node's layout name, else its class, with its tag.
        std::string path;
        /// The box around its unmatched shapes, in both frames, in pixels of the surface.
        engine::Renderer::Viewport box;
        double pixels() const { return static_cast<double>(box.width) * box.height; }
    };

    /// Lists the renderer's frames while it lives.
    explicit DamageListing(engine::Renderer& renderer);
    DamageListing(const DamageListing&) = delete;
    DamageListing& operator=(const DamageListing&) = delete;
    ~DamageListing();

    /// Call as each frame has been drawn: what changed from the frame before, most pixels first. The first
    /// frame listed has every node that draws.
    std::vector<Change> frameDrawn();
    /// What the frame last drawn drew, in order.
    const std::vector<engine::Renderer::ListedShape>& shapes() const { return m_shapes; }

    /// A node's path, as `Change::path` gives it.
    static std::string pathOf(const engine::Node& node);

private:
    struct Frame {
        std::vector<engine::Renderer::ListedShape> shapes;
        /// Of each shape's node, as it was when the shape was drawn.
        std::vector<std::string> paths;
    };

    engine::Renderer& m_renderer;
    std::vector<engine::Renderer::ListedShape> m_shapes;
    Frame m_last;
};

/// What changed over many frames, node by node.
class DamageTally {
public:
    struct Row {
        std::string path;
        /// The frames in which it changed.
        int frames = 0;
        double pixels = 0;
    };

    void add(const std::vector<DamageListing::Change>& changes);
    /// Most pixels first.
    std::vector<Row> rows() const;

private:
    std::map<std::string, Row> m_rows;
};
