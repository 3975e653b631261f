#pragma once

#include "engine/render/Blend.h"
#include "engine/render/Picture.h"
#include "engine/scene/Node.h"

#include <span>

namespace engine {

class Batch;
class KeptBuffer;
class TextureStore;
struct TextureSlot;

/// A corner of a triangle: a point of the node, the texture's pixel there (from its top left), and a tint.
struct MeshVertex {
    Vec2 position{};
    Vec2 texel{};
    Color color{};
};

/// Draws with OpenGL ES 2.0, in the order it is told. Small textures share one atlas and both blends share
/// one blend function, so a batch ends only at a clip or a large picture; what is opaque wherever it is drawn
/// is drawn without blending, in a call of its own for each batch. The frame is drawn when it ends,
/// less what opaque rectangles drawn later hide, and on a surface that keeps its pixels only where it differs
/// from the frame before. Its context must be current while it lives.
class Renderer {
public:
    /// A part of the surface, in pixels from its bottom left.
    struct Viewport {
        int x = 0, y = 0, width = 0, height = 0;
    };
    struct Statistics {
        int drawCalls = 0;
        int triangles = 0;
        /// The pixels shaded, counted once for each triangle that reaches them: what a software rasteriser
        /// pays for.
        double pixels = 0;
        /// Those of them shaded with blending, which reads each pixel before it writes it: all but those of
        /// opaque colour drawn normally, which replaces what lies under it.
        double blendedPixels = 0;
        /// The pixels of the surface drawn again: all of the viewport for a frame drawn whole.
        double damagedPixels = 0;
        /// The rectangles that they lie in; none for a frame drawn whole.
        std::size_t damageRects = 0;
        /// The atlas's pages in video memory.
        int atlasPages = 0;
        /// The pages made on the frame's thread, which cleared each there, since the renderer started.
        int atlasPagesMadeInFrame = 0;
        /// What the pages and the textures outside the atlas take of video memory.
        std::size_t textureBytes = 0;
        /// The kinds of drawing first drawn with, for which the rasteriser compiled code.
        int newKinds = 0;
        /// The clears of the colour made: one for a frame drawn whole, else one for each rectangle drawn
        /// in, less those that opaque colour drawn later paints all over.
        int clears = 0;
        /// The pictures whose pixels this frame's thread made from their source as it drew them, for want of
        /// a worker's decoding, and the halved copies that it made of pictures drawn shrunk.
        int picturesMadeHere = 0;
        int halvingsMadeHere = 0;
    };

    /// Linear filtering starts to skip pixels a little under half size: a picture drawn smaller, in pixels of
    /// the surface, is drawn from a halved copy.
    static constexpr float kSmallestSmoothScale = 0.45f;

    Renderer();
    ~Renderer();

    /// False when the context could not make the shaders; the reason is logged.
    bool isReady() const;

    /// Clears the surface to black and maps a world of `world` points onto the viewport.
    void beginFrame(Size world, Viewport viewport);
    void endFrame();
    /// Whether the surface still holds a frame's pixels when the next begins, as an offscreen one that is
    /// never swapped does: then a frame is drawn only inside the rectangles where it can differ from the one
    /// before, which gives the pixels that drawing it whole would. False, the default, draws every frame
    /// whole. Either way the next frame is drawn whole.
    void setSurfaceKeepsPixels(bool keeps);
    /// For a surface that does not keep a frame's pixels, as a window whose buffers are swapped does not:
    /// frames are drawn into a buffer of the renderer's own, of the surface's size in pixels, which keeps
    /// them, and copied onto the surface as each ends, so that each draws only where it changed. Another size
    /// makes another buffer, and a frame drawn whole. Where the context cannot make one, every frame is
    /// drawn whole on the surface.
    void keepPixelsFor(PixelSize surface);
    /// For a surface whose shown buffers keep what is drawn on them, as a window's may, whether the context
    /// tells their age or promises to preserve them: the buffer that the next frame is drawn on holds the
    /// frame drawn `age` frames before it (1 for the last one), or nothing known (0). The frame is drawn on
    /// it where it can differ from that one, with no buffer of the renderer's own.
    void drawOnBufferOfAge(int age);
    /// Has the next frame drawn whole: after the surface lost its pixels, as a context does when lost.
    void redrawWhole();
    /// The rectangles of the surface that the last frame was drawn in; none when it was drawn whole.
    std::optional<std::vector<Viewport>> drawnIn() const;
    /// The viewport's pixels as last drawn.
    Image readPixels();
    /// Waits until all is really drawn: for measuring.
    void finish();
    /// Of the frame drawn last.
    const Statistics& statistics() const { return m_statistics; }

    /// One shape of a frame as it was drawn, for telling which nodes change from frame to frame.
    struct ListedShape {
        /// The node whose `draw` drew it; null outside any.
        const Node* node = nullptr;
        /// The texture, or the atlas's page, that it is drawn from.
        unsigned texture = 0;
        /// In the world, with the texture's coordinates in place of its pixels; a triangle has three.
        std::array<MeshVertex, 4> corners{};
        int cornerCount = 4;
        bool blends = true;
        /// A stencil's shape, or clipped by one.
        bool stencilled = false;
        /// The pixels of the surface that it can change, within its scissor.
        Viewport reach;
        /// Draws the same, whichever node drew it.
        bool operator==(const ListedShape& other) const;
    };
    /// Lists what each frame draws in `shapes`, emptied as a frame begins; null stops. A copy of every shape
    /// drawn: for a developer's listing, not for play.
    void listShapes(std::vector<ListedShape>* shapes) { m_listed = shapes; }
    /// The node whose `draw` runs, which the listing names.
    void drawing(const Node* node) { m_drawingNode = node; }

    // Shapes, in the space of `state` and tinted by its colour.

    void drawPicture(const DrawState& state, const Picture& picture, Blend blend = Blend::Normal);
    /// Stretches `source` (pixels from the texture's top left) over `area`.
    void drawQuad(const DrawState& state, Texture& texture, const Rect& source, const Rect& area,
                  Blend blend = Blend::Normal);
    void fillRect(const DrawState& state, const Rect& area, Blend blend = Blend::Normal);
    /// Corners in the order bottom left, bottom right, top left, top right. Without a texture, plain colour.
    void drawQuad(const DrawState& state, Texture* texture, const std::array<MeshVertex, 4>& corners,
                  Blend blend = Blend::Normal);
    /// Three indices a triangle; one that names no vertex is left out.
    void drawTriangles(const DrawState& state, Texture* texture, std::span<const MeshVertex> vertices,
                       std::span<const std::uint16_t> indices, Blend blend = Blend::Normal);

    // Clips. They nest, and each push needs its pop.

    /// Keeps drawing inside a rectangle of the world.
    void pushScissor(const Rect& world);
    void popScissor();
    /// Keeps drawing to where `drawShape` draws with more alpha than the threshold (with 1, wherever it draws
    /// at all) or, inverted, to everywhere else.
    void pushStencil(const std::function<void()>& drawShape, float alphaThreshold = 1, bool inverted = false);
    void popStencil();

private:
    /// The size of a texture, or of plain colour without one, to draw at `scale` points a pixel, and its
    /// `level`. Null when it cannot be drawn.
    const TextureSlot* select(Texture* texture, float scale, int& level);
    /// Readies the batch for the slot, in the current clips. Without `blends`, what is drawn must be opaque
    /// wherever it reaches. `nearest`: the quad lies upright, a texel of its picture to a pixel of the
    /// viewport, its texels on whole pixels, so that each pixel's centre is a texel's and the nearest texel
    /// is what the linear filter would give; none for plain colour, which takes either.
    void use(const TextureSlot& slot, bool blends, std::optional<bool> nearest);
    bool isPixelExact(const std::array<Vec2, 4>& world, const std::array<MeshVertex, 4>& corners) const;
    bool isInvisible(const DrawState& state) const { return state.color.a == 0 && !m_drawingStencil; }
    void applyScissor();
    /// Adds a shape to the listing.
    void list(unsigned texture, std::span<const MeshVertex> corners, bool blends);

    std::unique_ptr<Batch> m_batch;
    std::unique_ptr<TextureStore> m_textures;
    /// Where frames are drawn, when the surface does not keep them; not used when it is not ready.
    std::unique_ptr<KeptBuffer> m_kept;
    /// Frames are drawn on the surface's buffers as `drawOnBufferOfAge` tells.
    bool m_drawsOnBuffers = false;
    Size m_world;
    Viewport m_viewport;
    /// The whole world, then each scissor within the one before.
    std::vector<Rect> m_scissors;
    /// The innermost scissor in pixels of the surface; none when there is no scissor.
    std::optional<Viewport> m_scissorPixels;
    int m_stencilDepth = 0;
    bool m_drawingStencil = false;
    /// What the stencil's shape being drawn writes.
    struct StencilShape {
        int bit = 0;
        bool sets = true;
        std::optional<float> alphaThreshold;
    } m_stencilShape;
    Statistics m_statistics;
    std::vector<ListedShape>* m_listed = nullptr;
    const Node* m_drawingNode = nullptr;
};

} // namespace engine
