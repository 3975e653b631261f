#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

#include <GLES2/gl2.h>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace engine {

/// Gathers a frame's triangles into runs of one texture, and draws each run when the frame is submitted: in
/// one call what it draws without blending, then in one more what it blends. A software rasteriser pays for
/// every pixel it shades, so it shades few and cheaply: on a surface that keeps its pixels it draws only
/// inside the rectangles where the frame differs from the last one, it draws opaque colour without reading
/// what lies under it, and before drawing it cuts away the parts of rectangles that a later opaque rectangle
/// covers, since a machine's screen stacks its backdrop, cabinet and reels. Private to `Renderer`.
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
    /// Where and how the triangles of a run can change the picture: all the state that they are drawn with
    /// besides their texture.
    struct Reach {
        /// Drawing is kept inside this; none when there is no scissor.
        std::optional<PixelBox> scissor;
        /// A pixel is drawn only where the stencil has all these bits; none, without a stencil test.
        int stencilBits = 0;
        /// While a stencil's shape is drawn, which changes no colour: the bit of the stencil that it writes.
        int shapeBit = 0;
        /// What the shape writes to its bit.
        bool shapeSets = true;
        /// Pixels with no more alpha than this are discarded.
        std::optional<float> alphaThreshold;
        bool operator==(const Reach&) const = default;

        /// A stencil test may leave holes in what is drawn.
        bool stencilled() const { return stencilBits != 0 || shapeBit != 0; }
        bool writesColor() const { return shapeBit == 0; }
    };
    struct Statistics {
        int drawCalls = 0;
        int triangles = 0;
        /// The pixels that the triangles drawn reach, as a software rasteriser shades them.
        double pixels = 0;
        /// Those of them shaded with blending, which reads each pixel before writing it.
        double blendedPixels = 0;
        /// The part of the surface drawn again: all of it for a frame drawn whole.
        double damagedPixels = 0;
        /// The rectangles it was drawn in; none for a frame drawn whole.
        std::vector<PixelBox> damage;
        /// The clears of the colour made: one for a frame drawn whole, else one for each rectangle that a
        /// clear was drawn in, none where what the frame draws later paints it all opaque.
        int clears = 0;
        /// The kinds of drawing, by blending, filter, scissor, stencil and alpha test, that were first drawn
        /// with in this frame: for each, the software rasteriser compiles code.
        int newKinds = 0;
        bool isWhole = true;
    };

    Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
    ~Batch();

    bool isReady() const { return m_plain != 0 && m_alphaTested != 0; }

    /// Sets up the context, maps the world onto the viewport's pixels, and starts counting again. A frame of
    /// another world or viewport than the last one is drawn whole.
    void begin(Size world, const PixelBox& viewport);
    /// Starts a new run when the texture, the reach or the filter differs from the current one's. `nearest`
    /// samples the texel under each pixel's centre, which a picture drawn upright a texel to a pixel, its
    /// texels on whole pixels, gives as the linear filter would, for less work; null takes either, as plain
    /// colour can. Without `blends` the shapes must paint opaque colour wherever they reach, which then
    /// replaces what lies under it, as blending it would: those large enough to pay are drawn without
    /// blending. A run draws what does not blend first, in its order, and then what does, so a shape drawn in
    /// part or whole without blending starts a new run where it overlaps one that blends before it in the
    /// run.
    void use(GLuint texture, bool blends, const Reach& reach, std::optional<bool> nearest = false);
    void add(const Vertex& a, const Vertex& b, const Vertex& c);
    /// Corners in the order bottom left, bottom right, top left, top right, drawn as two triangles: the first
    /// three, and the last three in reverse. Later opaque rectangles may hide it in part or whole, and where
    /// it is upright, what it paints opaque, in the world, may hide what came before. A rectangle that
    /// blends, sampled nearest, draws the whole pixels of that part without blending where they are many
    /// enough to pay: nearest sampling gives each pixel the same texel however the rectangle is cut.
    void addQuad(const std::array<Vertex, 4>& corners, const std::optional<Rect>& opaque = std::nullopt);
    /// Clears the whole surface to opaque black.
    void clearColor();
    /// Clears a bit of the stencil inside the scissor: sets it, or unsets it.
    void clearStencil(int bit, bool sets, const std::optional<PixelBox>& scissor);
    /// Says that pixels of a texture in video memory were written: `area` in texture coordinates, none for
    /// all of it. What the frame draws from there has changed since the last frame.
    void written(GLuint texture, const std::optional<Rect>& area = std::nullopt);
    /// Whether the surface still holds the last frame's pixels as the next begins: then a frame draws only
    /// where it differs from the last one. Either way the next frame is drawn whole.
    void setKeepsPixels(bool keeps);
    /// On a surface that keeps pixels, which frame the buffer drawn next holds: the one drawn `age` frames
    /// before (1, the default, for the last one), or none known (0). The frame is drawn where it can differ
    /// from that one, which holds what it differs in from each frame since. For the next frame only.
    void setBufferAge(int age) { m_age = age; }
    /// Has the next frame drawn whole, as after the surface lost its pixels.
    void redrawWhole() { m_hasLast = false; }
    /// Draws what was gathered so far whole, before a texture that it draws from is written over: the rest of
    /// the frame is drawn whole too.
    void flush();
    /// Draws the frame, where it differs from the last one (or all of it), less what is hidden.
    void submit();

    /// Of the frame drawn last.
    const Statistics& statistics() const { return m_statistics; }

private:
    /// A box in points of the world, or in texture coordinates.
    struct Box {
        float left = 0, bottom = 0, right = 0, top = 0;
        bool operator==(const Box&) const = default;
    };
    struct Shape {
        /// A triangle has the first three.
        std::array<Vertex, 4> corners;
        bool isQuad = false;
        bool blends = true;
        /// An upright rectangle of one colour whose texture lies on it evenly, so that any part of it can be
        /// drawn alone.
        bool isDivisible = false;
        Box bounds;
        /// The pixels of the surface that it can change, within its scissor.
        PixelBox reach;
        /// Where it paints opaque colour, in the world.
        std::optional<Box> opaque;
        /// Of one that blends, the part drawn without blending, on whole pixels.
        std::optional<Box> solid;
        /// What is left of a divided rectangle: `pieceCount` boxes from `firstPiece` of the pieces.
        bool isDivided = false;
        std::size_t firstPiece = 0;
        std::size_t pieceCount = 0;
    };
    struct Run {
        GLuint texture = 0;
        Reach reach;
        std::size_t firstShape = 0;
        std::size_t shapeCount = 0;
        bool nearest = false;
    };
    struct StencilClear {
        int bit = 0;
        bool sets = false;
        std::optional<PixelBox> scissor;
        bool operator==(const StencilClear&) const = default;
    };
    enum class StepKind : std::uint8_t { Run, ClearColor, ClearStencil };
    /// A run, or an index into the stencil's clears.
    struct Step {
        StepKind kind = StepKind::Run;
        std::size_t index = 0;
    };
    /// What a frame draws, in order.
    struct Frame {
        std::vector<Step> steps;
        std::vector<Run> runs;
        std::vector<Shape> shapes;
        std::vector<StencilClear> clears;
        void clear();
    };
    /// One change that a frame makes to the pixels: a shape of a run's step, or a clear.
    struct Mark {
        std::size_t step = 0;
        std::size_t shape = 0;
    };
    struct Written {
        GLuint texture = 0;
        std::optional<Box> area;
    };

    /// The run that a shape of the current state joins, whose reach is `reach` on the surface, which blends
    /// at least in part, or has a part drawn without blending, or both.
    Run& currentRun(const PixelBox& reach, bool blends, bool hasUnblendedPart);
    /// The whole pixels inside a box of the world, within the scissor.
    PixelBox innerPixels(const Box& box, const std::optional<PixelBox>& scissor) const;
    Box worldOf(const PixelBox& pixels) const;
    PixelBox reachOf(const Box& bounds) const;
    void hideCovered();
    /// Cuts what the boxes cover out of the shape.
    void divide(Shape& shape, const std::vector<Box>& covers);
    std::optional<Box> coverOf(const Shape& shape, const Run& run) const;
    void appendPiece(const Shape& shape, const Box& piece);
    /// The rectangles of the surface where this frame's pixels can differ from the last one's; none when it
    /// must be drawn whole.
    std::optional<std::vector<PixelBox>> findDamage(const std::vector<Mark>& marks) const;
    /// Where a frame that made these `changes` can differ from what the buffer drawn holds: none when it must
    /// be drawn whole.
    std::optional<std::vector<PixelBox>>
    damageSince(const std::optional<std::vector<PixelBox>>& changes) const;
    /// The damage, or none when it reaches out of the viewport or covers most of it.
    std::optional<std::vector<PixelBox>> withinShare(std::vector<PixelBox> damage) const;
    std::vector<Mark> marksOf(const Frame& frame) const;
    bool isSame(const Mark& last, const Mark& current) const;
    PixelBox reachOf(const Frame& frame, const Mark& mark) const;
    bool isWritten(const Run& run, const Shape& shape) const;
    /// Draws the steps of the frame inside each of `damage`, or whole.
    void drawSteps(const std::optional<std::vector<PixelBox>>& damage);
    /// Readies the context to draw with this reach, inside `clip` too.
    void apply(const Reach& reach, const std::optional<PixelBox>& clip);
    void applyScissor(const std::optional<PixelBox>& scissor);
    void draw(const Run& run, const std::optional<std::vector<PixelBox>>& damage);
    /// Adds to the vertices what of the run's shapes blends, or what does not, less those outside the
    /// damage; gives where it reaches, none when nothing.
    std::optional<PixelBox> gather(const Run& run, bool blends,
                                   const std::optional<std::vector<PixelBox>>& damage);
    /// Whether the run's shapes that blend, or those that do not, can all be cut on whole pixels and give
    /// the same pixels.
    bool isCutExactly(const Run& run, bool blends) const;
    /// As `gather`, the shapes cut to the damage.
    std::optional<PixelBox> gatherCut(const Run& run, bool blends, const std::vector<PixelBox>& damage);
    /// The boxes, in the world, of the shape's part that blends or of the part that does not: its pieces
    /// where it is divided.
    void partsOf(const Shape& shape, bool blends, std::vector<Box>& parts) const;
    /// The pixels of the surface that the triangles of the run's shapes that blend, or of those that do
    /// not, reach inside `clip`; those of a triangle or a slanted rectangle also where its scissor cuts it.
    double pixelsOf(const Run& run, bool blends, const std::optional<PixelBox>& clip) const;
    /// Counts the kind of drawing of a run's shapes that blend, or of those that do not, drawn inside `clip`,
    /// if it is the first of its kind.
    void noteKind(const Run& run, bool blends, const std::optional<PixelBox>& clip);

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
    /// The reaches of the shapes that blend in the open run.
    std::vector<PixelBox> m_blendedInRun;
    Frame m_frame;
    /// The frame drawn before, which the surface shows, when `m_hasLast`.
    Frame m_last;
    std::vector<Mark> m_lastMarks;
    bool m_keepsPixels = false;
    bool m_hasLast = false;
    int m_age = 1;
    /// Where each of the frames last drawn differed from the one before it, the last one first; none where
    /// that is not known. As many as a buffer's age that is worth drawing in part.
    std::vector<std::optional<std::vector<PixelBox>>> m_changes;
    /// Part of this frame was drawn whole already.
    bool m_isFlushed = false;
    std::vector<Written> m_written;
    std::vector<Box> m_pieces;
    /// For each step that clears the colour, the opaque rectangles drawn after it that it cannot show
    /// through.
    std::vector<std::vector<Box>> m_clearCovers;
    std::vector<Vertex> m_vertices;
    std::vector<Box> m_parts;
    /// The state the context draws with; none when unknown.
    std::optional<Reach> m_applied;
    std::optional<std::optional<PixelBox>> m_appliedScissor;
    /// A bit for each kind of drawing drawn with so far.
    std::uint64_t m_drawnKinds = 0;
    Statistics m_statistics;
};

} // namespace engine
