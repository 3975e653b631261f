#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

#include <GLES2/gl2.h>
#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace engine {

/// Gathers a frame's triangles into runs of one texture, and draws each run in a single call when the frame
/// is submitted. Before drawing it cuts away the parts of rectangles that a later opaque rectangle covers: a
/// software rasteriser pays for every pixel it shades, and a machine's screen stacks its backdrop, cabinet
/// and reels. Private to `Renderer`.
class Batch {
public:
    struct Vertex {
        /// In points of the world.
        Vec2 position;
        Vec2 uv;
        /// Premultiplied. With an alpha of 0 it adds light.
        Color color;
    };
    /// Whole pixels of the surface, from its bottom left.
    struct PixelBox {
        int left = 0, bottom = 0, right = 0, top = 0;
        bool operator==(const PixelBox&) const = default;
    };
    /// Where the triangles of a run can change the picture.
    struct Reach {
        /// Drawing is kept inside this; none when there is no scissor.
        std::optional<PixelBox> scissor;
        /// A stencil test may leave holes in what is drawn.
        bool stencilled = false;
        /// False while a stencil's shape is drawn, which changes no colour.
        bool writesColor = true;
        bool operator==(const Reach&) const = default;
    };

    Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
    ~Batch();

    bool isReady() const { return m_plain != 0 && m_alphaTested != 0; }

    /// Sets up the context, maps the world onto the viewport's pixels, and starts counting again.
    void begin(Size world, const PixelBox& viewport);
    /// Starts a new run when the texture, the need for blending, the reach or the filter differs from the
    /// current one's. `nearest` samples the texel under each pixel's centre, which a picture drawn upright a
    /// texel to a pixel, its texels on whole pixels, gives as the linear filter would, for less work; null
    /// takes either, as plain colour can.
    void use(GLuint texture, bool blends, const Reach& reach, std::optional<bool> nearest = false);
    void add(const Vertex& a, const Vertex& b, const Vertex& c);
    /// Corners in the order bottom left, bottom right, top left, top right, drawn as two triangles: the first
    /// three, and the last three in reverse. Later opaque rectangles may hide it in part or whole, and where
    /// it is upright, what it paints opaque, in the world, may hide what came before.
    void addQuad(const std::array<Vertex, 4>& corners, const std::optional<Rect>& opaque = std::nullopt);
    /// A change of the context's state, made in its place among the draws.
    void command(std::function<void()> change);
    /// Has pixels with no more alpha than this discarded from now on.
    void setAlphaTest(std::optional<float> threshold);
    /// Draws all that was gathered, less what is hidden.
    void submit();

    int drawCalls() const { return m_drawCalls; }
    int triangles() const { return m_triangles; }
    /// The pixels that the triangles drawn reach, as a software rasteriser shades them.
    double pixels() const { return m_pixels; }

private:
    /// A box in points of the world.
    struct Box {
        float left = 0, bottom = 0, right = 0, top = 0;
    };
    struct Shape {
        /// A triangle has the first three.
        std::array<Vertex, 4> corners;
        bool isQuad = false;
        /// An upright rectangle of one colour whose texture lies on it evenly, so that any part of it can be
        /// drawn alone.
        bool isDivisible = false;
        Box bounds;
        /// Where it paints opaque colour, in the world.
        std::optional<Box> opaque;
        /// What is left of a divided rectangle: `pieceCount` boxes from `firstPiece` of the pieces.
        bool isDivided = false;
        std::size_t firstPiece = 0;
        std::size_t pieceCount = 0;
    };
    struct Run {
        GLuint texture = 0;
        bool blends = true;
        Reach reach;
        std::size_t firstShape = 0;
        std::size_t shapeCount = 0;
        bool nearest = false;
    };
    /// A run, or an index into the commands.
    struct Step {
        bool isRun = true;
        std::size_t index = 0;
    };

    Run& currentRun();
    void endRun();
    void hideCovered();
    /// Cuts what the boxes cover out of the shape.
    void divide(Shape& shape, const std::vector<Box>& covers);
    std::optional<Box> coverOf(const Shape& shape, const Run& run) const;
    void appendPiece(const Shape& shape, const Box& piece);
    void draw(const Run& run);
    /// The pixels of the surface that the run's triangles reach; those of a triangle or a slanted
    /// rectangle also where it is clipped.
    double pixelsOf(const Run& run) const;

    GLuint m_plain = 0;
    GLuint m_alphaTested = 0;
    GLuint m_buffer = 0;
    Size m_world;
    PixelBox m_viewport;
    GLuint m_texture = 0;
    bool m_blends = true;
    bool m_nearest = false;
    Reach m_reach;
    bool m_isRunOpen = false;
    std::vector<Step> m_steps;
    std::vector<Run> m_runs;
    std::vector<Shape> m_shapes;
    std::vector<Box> m_pieces;
    std::vector<std::function<void()>> m_commands;
    std::vector<Vertex> m_vertices;
    int m_drawCalls = 0;
    int m_triangles = 0;
    double m_pixels = 0;
};

} // namespace engine
