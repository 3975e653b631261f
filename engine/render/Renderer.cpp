/*
 * Turns drawing calls into vertices in world coordinates and hands them to a `Batch`. A quad is
 * dropped if it is invisible or outside the scissor; otherwise `select` finds its texture slot,
 * `use` tells the batch the state to draw with, and the vertices follow. The scissor and stencil
 * stacks are shared by the drawing calls, and `use` reads them anew for each. `beginFrame` resets
 * both and must come before any drawing; `endFrame` submits the batch, and only then reads its
 * statistics. While `m_listed` is set, each shape added is also recorded there.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Batch.h"
#include "engine/render/KeptBuffer.h"
#include "engine/render/TextureCache.h"
#include "engine/render/TextureStore.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int kStencilBits = 8;

Batch::Vertex makeVertex(Vec2 world, const MeshVertex& vertex, Color tint, const TextureSlot& slot,
                         Blend blend) {
    Color color = premultiplied(vertex.color == kWhite ? tint : vertex.color * tint);
    // With premultiplied colour an alpha of 0 keeps all of what lies below, which makes ordinary
    // blending add. The batch is therefore told only whether a shape blends, not how.
    if (blend == Blend::Add) {
        color.a = 0;
    }
    // From the picture's pixels to texture coordinates: with an origin of 0.25 and a step of
    // 1/2048, texel 512 lands at 0.25 + 0.25 = 0.5.
    const Vec2 uv{slot.origin.x + vertex.texel.x * slot.step.x, slot.origin.y + vertex.texel.y * slot.step.y};
    return {world, uv, color};
}

Rect boundsOf(const std::array<Vec2, 4>& corners) {
    const auto [left, right] = std::minmax({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
    const auto [bottom, top] = std::minmax({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
    return {left, bottom, right - left, top - bottom};
}

// Compares bounds, so a slanted quad may count as inside though its shape misses the area. One
// that merely touches the edge is outside.
bool isOutside(const std::array<Vec2, 4>& corners, const Rect& area) {
    const Rect bounds = boundsOf(corners);
    return bounds.maxX() <= area.minX() || bounds.minX() >= area.maxX() || bounds.maxY() <= area.minY() ||
           bounds.minY() >= area.maxY();
}

// Points per texel along one edge: 50 points that show 100 texels give 0.5. An edge without
// texels, as in plain colour, gives 1 instead of a division by zero.
float stretch(Vec2 points, Vec2 texels) {
    const float squaredTexels = texels.dot(texels);
    return squaredTexels > 0 ? std::sqrt(points.dot(points) / squaredTexels) : 1;
}

/// How the texture lies on a quad: an affine map from its pixels to the world.
class TexelMap {
public:
    // Keeps references to both arrays, which must outlive it. `m_area` is worked out from
    // `m_across` and `m_up`, so it has to be declared after them.
    TexelMap(const std::array<Vec2, 4>& world, const std::array<MeshVertex, 4>& corners)
        : m_world(world), m_corners(corners), m_across(corners[1].texel - corners[0].texel),
          m_up(corners[2].texel - corners[0].texel), m_area(m_across.cross(m_up)) {}

    /// With the texture's rows and columns along the quad's sides.
    bool isUpright() const {
        // `toWorld` divides by the area, so it must not be 0. The second pair of zeros is a
        // picture that its sheet holds turned a quarter.
        return m_area != 0 && ((m_across.y == 0 && m_up.x == 0) || (m_across.x == 0 && m_up.y == 0));
    }
    /// The texture's pixels that an upright quad shows.
    Rect texels() const {
        const auto [left, right] =
            std::minmax({m_corners[0].texel.x, m_corners[1].texel.x, m_corners[2].texel.x});
        const auto [top, bottom] =
            std::minmax({m_corners[0].texel.y, m_corners[1].texel.y, m_corners[2].texel.y});
        return {left, top, right - left, bottom - top};
    }
    // Solves for the shares of the two edges that add up to the offset. With edges of (100, 0) and
    // (0, -50) the area is -5000, and an offset of (25, -10) gives -1250 / -5000 = 0.25 of the
    // first and -1000 / -5000 = 0.2 of the second.
    Vec2 toWorld(Vec2 texel) const {
        const Vec2 offset = texel - m_corners[0].texel;
        return m_world[0] + (m_world[1] - m_world[0]) * (offset.cross(m_up) / m_area) +
               (m_world[2] - m_world[0]) * (m_across.cross(offset) / m_area);
    }

private:
    const std::array<Vec2, 4>& m_world;
    const std::array<MeshVertex, 4>& m_corners;
    Vec2 m_across;
    Vec2 m_up;
    float m_area;
};

/// The part of an upright quad drawn from the texture's opaque core, in the world.
std::optional<Rect> opaquePart(const TexelMap& map, const Rect& core) {
    const Rect opaque = core.intersection(map.texels());
    if (opaque.size.isEmpty()) {
        return std::nullopt;
    }
    const Vec2 first = map.toWorld(opaque.origin);
    const Vec2 second = map.toWorld(opaque.origin + Vec2{opaque.size.width, opaque.size.height});
    // The texture's y runs down and the world's up, and the quad may be mirrored, so the mapped
    // corners are put in order again.
    const auto [minX, maxX] = std::minmax(first.x, second.x);
    const auto [minY, maxY] = std::minmax(first.y, second.y);
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

/// The texture's pixels that the corners span.
Rect texelBoundsOf(const std::array<MeshVertex, 4>& corners) {
    const auto [left, right] =
        std::minmax({corners[0].texel.x, corners[1].texel.x, corners[2].texel.x, corners[3].texel.x});
    const auto [top, bottom] =
        std::minmax({corners[0].texel.y, corners[1].texel.y, corners[2].texel.y, corners[3].texel.y});
    return {left, top, right - left, bottom - top};
}

bool contains(const Rect& outer, const Rect& inner) {
    return inner.minX() >= outer.minX() && inner.maxX() <= outer.maxX() && inner.minY() >= outer.minY() &&
           inner.maxY() <= outer.maxY();
}

std::optional<Batch::PixelBox> boxOf(const std::optional<Renderer::Viewport>& area) {
    if (!area) {
        return std::nullopt;
    }
    return Batch::PixelBox{area->x, area->y, area->x + area->width, area->y + area->height};
}

// The `texel` of a listed corner holds texture coordinates, not pixels, and its colour is
// premultiplied, just as the batch received them.
MeshVertex listedOf(const Batch::Vertex& vertex) {
    return {vertex.position, vertex.uv, vertex.color};
}

// Bottom left, bottom right, top left, top right: `drawQuad` relies on corners 1 and 2 being the
// neighbours of corner 0. The bottom corners take the source's largest y, since its rows run
// downwards.
std::array<MeshVertex, 4> cornersOf(const Rect& area, const Rect& source) {
    return {{{{area.minX(), area.minY()}, {source.minX(), source.maxY()}},
             {{area.maxX(), area.minY()}, {source.maxX(), source.maxY()}},
             {{area.minX(), area.maxY()}, {source.minX(), source.minY()}},
             {{area.maxX(), area.maxY()}, {source.maxX(), source.minY()}}}};
}

} // namespace

// Both callbacks reach the batch through `this`, so that the store can have queued drawing flushed
// and report a texture as written.
Renderer::Renderer()
    : m_batch(std::make_unique<Batch>()),
      m_textures(std::make_unique<TextureStore>(
          [this] { m_batch->flush(); },
          [this](GLuint texture, const std::optional<Rect>& area) { m_batch->written(texture, area); })) {}

Renderer::~Renderer() = default;

bool Renderer::isReady() const {
    return m_batch->isReady();
}

void Renderer::beginFrame(Size world, Viewport viewport) {
    m_world = world;
    m_viewport = viewport;
    // The whole world stays at the bottom of the stack, so `back()` is valid throughout the frame.
    m_scissors = {Rect{{}, world}};
    m_stencilDepth = 0;
    m_textures->beginFrame();
    if (TextureCache::get().takeRemoval()) {
        m_textures->letGoOfAtlas();
    }
    for (const auto& [texture, alsoShrunk] : TextureCache::get().takePreloads()) {
        if (texture) {
            m_textures->preload(*texture, alsoShrunk);
        }
    }
    for (const auto& texture : TextureCache::get().takeKeeps()) {
        if (texture) {
            m_textures->keep(*texture);
        }
    }
    m_textures->uploadDecoded();
    if (m_listed) {
        m_listed->clear();
    }
    m_drawingNode = nullptr;
    // Bound before the batch begins, so that the clearing and the drawing go to the kept buffer;
    // `endFrame` shows it.
    if (m_kept && m_kept->isReady()) {
        m_kept->bind();
    }
    m_batch->begin(world,
                   {viewport.x, viewport.y, viewport.x + viewport.width, viewport.y + viewport.height});
    // With only the world on the stack this drops a scissor left over from a frame whose pushes
    // were not all popped.
    applyScissor();
    m_batch->clearColor();
}

void Renderer::endFrame() {
    // The queued drawing has to be carried out before the kept buffer is shown and before the
    // store collects.
    m_batch->submit();
    if (m_kept && m_kept->isReady()) {
        m_kept->show();
    }
    TextureCache::get().endDecodingNow();
    m_textures->collect();
    const Batch::Statistics& drawn = m_batch->statistics();
    if (drawn.newKinds > 0) {
        m_textures->ranCodeOnce();
    }
    m_statistics = {
        drawn.drawCalls,     drawn.triangles,     drawn.pixels,        drawn.blendedPixels,
        drawn.damagedPixels, drawn.damage.size(), m_textures->pages(), m_textures->pagesMadeInFrame(),
        m_textures->bytes(), drawn.newKinds,      drawn.clears};
    // Comes after the assignment above, which sets the whole struct and so would reset these two.
    std::tie(m_statistics.picturesMadeHere, m_statistics.halvingsMadeHere) = m_textures->takeMadeHere();
}

void Renderer::setSurfaceKeepsPixels(bool keeps) {
    m_batch->setKeepsPixels(keeps);
    // The next `drawOnBufferOfAge` then sets the batch up again.
    m_drawsOnBuffers = false;
}

void Renderer::keepPixelsFor(PixelSize surface) {
    if (m_kept && m_kept->size() == surface) {
        return;
    }
    m_kept = std::make_unique<KeptBuffer>(surface);
    // A buffer that failed is held all the same: its size keeps the next call from trying again,
    // and the frames go straight to the surface.
    m_batch->setKeepsPixels(m_kept->isReady());
    // Its program was compiled.
    m_textures->ranCodeOnce();
    m_drawsOnBuffers = false;
}

void Renderer::redrawWhole() {
    m_batch->redrawWhole();
}

void Renderer::drawOnBufferOfAge(int age) {
    // The switch to drawing by age is made once; further calls only pass the age on.
    if (m_kept || !m_drawsOnBuffers) {
        m_kept.reset();
        m_batch->setKeepsPixels(true);
        m_drawsOnBuffers = true;
    }
    m_batch->setBufferAge(age);
}

// Null stands for the whole surface, while an empty list says that no box was damaged.
std::optional<std::vector<Renderer::Viewport>> Renderer::drawnIn() const {
    const Batch::Statistics& drawn = m_batch->statistics();
    if (drawn.isWhole) {
        return std::nullopt;
    }
    std::vector<Viewport> boxes;
    boxes.reserve(drawn.damage.size());
    for (const Batch::PixelBox& box : drawn.damage) {
        boxes.push_back({box.left, box.bottom, box.right - box.left, box.top - box.bottom});
    }
    return boxes;
}

Image Renderer::readPixels() {
    Image image(m_viewport.width, m_viewport.height);
    const int width = image.width();
    const bool isKept = m_kept && m_kept->isReady();
    // The last frame lies in the kept buffer when there is one. The surface is bound again after
    // reading.
    if (isKept) {
        m_kept->bind();
    }
    glReadPixels(m_viewport.x, m_viewport.y, width, image.height(), GL_RGBA, GL_UNSIGNED_BYTE, image.line(0));
    if (isKept) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    // OpenGL gives the bottom row first, so the rows are swapped from the outside in. Of five
    // rows, 0 and 4 change places, then 1 and 3, and row 2 stays.
    for (int top = 0, bottom = image.height() - 1; top < bottom; ++top, --bottom) {
        std::swap_ranges(image.line(top), image.line(top) + width, image.line(bottom));
    }
    return image;
}

void Renderer::finish() {
    glFinish();
}

void Renderer::drawPicture(const DrawState& state, const Picture& picture, Blend blend) {
    if (!picture) {
        return;
    }
    auto corners = cornersOf(picture.area(), picture.rect);
    // `cornersOf` takes the picture as upright, so the texels of a turned one are found anew. The
    // bottom right corner of a picture 30 wide and 10 high takes the texel (0, 30) from the origin
    // of `rect`.
    if (picture.rotated) {
        for (MeshVertex& corner : corners) {
            corner.texel = picture.texelAt(corner.position);
        }
    }
    drawQuad(state, picture.texture, corners, blend);
}

void Renderer::drawQuad(const DrawState& state, Texture& texture, const Rect& source, const Rect& area,
                        Blend blend) {
    drawQuad(state, &texture, cornersOf(area, source), blend);
}

void Renderer::fillRect(const DrawState& state, const Rect& area, Blend blend) {
    drawQuad(state, nullptr, cornersOf(area, {}), blend);
}

void Renderer::drawQuad(const DrawState& state, Texture* texture, const std::array<MeshVertex, 4>& corners,
                        Blend blend) {
    if (isInvisible(state)) {
        return;
    }
    std::array<Vec2, 4> world;
    // Speaks of the colours alone; whether the texture is opaque too is judged once its slot is
    // known.
    bool isSolid = blend == Blend::Normal && state.color.a == kOpaque;
    for (std::size_t i = 0; i < world.size(); ++i) {
        world[i] = state.transform.apply(corners[i].position);
        isSolid = isSolid && corners[i].color.a == kOpaque;
    }
    if (isOutside(world, m_scissors.back())) {
        return;
    }
    // The larger stretch of the two edges decides, so a picture squeezed one way only keeps the
    // detail it needs the other way.
    const float scale = std::max(stretch(world[1] - world[0], corners[1].texel - corners[0].texel),
                                 stretch(world[2] - world[0], corners[2].texel - corners[0].texel));
    int level = 0;
    const TextureSlot* slot = select(texture, scale, level);
    if (!slot) {
        return;
    }
    // A stencil's shape marks the stencil instead of covering what lies below, so it must not pass
    // for opaque.
    isSolid = isSolid && !m_drawingStencil;
    const auto add = [&](const std::array<Vec2, 4>& at, const std::array<MeshVertex, 4>& shown, bool blends,
                         const std::optional<Rect>& opaque, std::optional<bool> nearest) {
        // Comes before the quad is added, since it sets the state that the quad is drawn with.
        use(*slot, blends, nearest);
        const auto vertex = [&](std::size_t i) {
            return makeVertex(at[i], shown[i], state.color, *slot, blend);
        };
        const std::array<Batch::Vertex, 4> quad{vertex(0), vertex(1), vertex(2), vertex(3)};
        m_batch->addQuad(quad, opaque);
        if (m_listed) {
            const std::array<MeshVertex, 4> listed{listedOf(quad[0]), listedOf(quad[1]), listedOf(quad[2]),
                                                   listedOf(quad[3])};
            list(slot->handle, listed, blends);
        }
    };
    const TexelMap map(world, corners);
    // Plain colour has the same texel at every corner, hence an area of 0, and leaves by this
    // branch before the map is used to divide.
    if (!texture || !map.isUpright()) {
        // Plain colour is opaque all over; a slanted picture, only if every texel that it shows is.
        const bool isOpaque =
            isSolid && (!texture || slot->opaque || contains(slot->opaqueCore, texelBoundsOf(corners)));
        const std::optional<Rect> opaque =
            !texture && isSolid ? std::optional(boundsOf(world)) : std::nullopt;
        add(world, corners, !isOpaque, opaque, texture ? std::optional(false) : std::nullopt);
        return;
    }
    // A halved copy cannot match the screen pixel for pixel, so only level 0 is tested.
    const bool nearest = level == 0 && isPixelExact(world, corners);
    // A transparent margin costs as much to draw as a picture, and gives nothing. A stencil's shape counts it
    // all the same.
    std::array<MeshVertex, 4> shown = corners;
    std::array<Vec2, 4> at = world;
    // Trimming moves corners but leaves them their colours, which would shift a gradient; so it is
    // done only where all four are alike.
    const bool isEven = std::ranges::all_of(
        corners, [&](const MeshVertex& corner) { return corner.color == corners[0].color; });
    if (isEven && !m_drawingStencil && !contains(slot->visible, map.texels())) {
        const Rect shownTexels = slot->visible.intersection(map.texels());
        if (shownTexels.size.isEmpty()) {
            return;
        }
        for (std::size_t i = 0; i < shown.size(); ++i) {
            // Each corner is pulled in to the visible texels, and its place follows. With texels 0
            // to 100 drawn 200 points wide and only 20 to 90 visible, the sides move from 0 and
            // 200 to 40 and 180.
            shown[i].texel = {std::clamp(corners[i].texel.x, shownTexels.minX(), shownTexels.maxX()),
                              std::clamp(corners[i].texel.y, shownTexels.minY(), shownTexels.maxY())};
            // A corner that stays keeps its exact place, free of the rounding of the map.
            if (shown[i].texel != corners[i].texel) {
                at[i] = map.toWorld(shown[i].texel);
            }
        }
    }
    // Opaque colour wherever it is drawn replaces what lies under it as blending it would, and costs less.
    const bool isOpaque = isSolid && (slot->opaque || contains(slot->opaqueCore, texelBoundsOf(shown)));
    // The opaque part is passed on even when the quad as a whole has to blend.
    add(at, shown, !isOpaque, isSolid ? opaquePart(map, slot->opaqueCore) : std::nullopt, nearest);
}

void Renderer::drawTriangles(const DrawState& state, Texture* texture, std::span<const MeshVertex> vertices,
                             std::span<const std::uint16_t> indices, Blend blend) {
    int level = 0;
    // A mesh is taken at a scale of 1 whatever its transform, so its level depends on the world
    // and the viewport alone.
    const TextureSlot* slot = isInvisible(state) || indices.empty() ? nullptr : select(texture, 1, level);
    if (!slot) {
        return;
    }
    // Meshes are blended even when their texture is opaque, and no opaque part is reported for
    // them.
    use(*slot, true, texture ? std::optional(false) : std::nullopt);
    const auto vertex = [&](std::size_t i) {
        const MeshVertex& source = vertices[indices[i]];
        return makeVertex(state.transform.apply(source.position), source, state.color, *slot, blend);
    };
    // One or two indices left over at the end are ignored.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        // An index past the vertices drops its own triangle and leaves the rest.
        if (std::max({indices[i], indices[i + 1], indices[i + 2]}) < vertices.size()) {
            const std::array<Batch::Vertex, 3> triangle{vertex(i), vertex(i + 1), vertex(i + 2)};
            m_batch->add(triangle[0], triangle[1], triangle[2]);
            if (m_listed) {
                const std::array<MeshVertex, 3> listed{listedOf(triangle[0]), listedOf(triangle[1]),
                                                       listedOf(triangle[2])};
                list(slot->handle, listed, true);
            }
        }
    }
}

bool Renderer::ListedShape::operator==(const ListedShape& other) const {
    const auto sameCorner = [](const MeshVertex& a, const MeshVertex& b) {
        return a.position == b.position && a.texel == b.texel && a.color == b.color;
    };
    const auto sameReach = [](const Viewport& a, const Viewport& b) {
        return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
    };
    // The node that drew the shape is not compared, so equal shapes of two nodes are equal. The
    // counts are compared before the corners, of which only the used ones matter.
    return texture == other.texture && cornerCount == other.cornerCount && blends == other.blends &&
           stencilled == other.stencilled && sameReach(reach, other.reach) &&
           std::equal(corners.begin(), corners.begin() + cornerCount, other.corners.begin(), sameCorner);
}

// Needs `m_listed` set, which the callers check, and takes the three or four corners just given to
// the batch.
void Renderer::list(unsigned texture, std::span<const MeshVertex> corners, bool blends) {
    ListedShape shape{m_drawingNode,
                      texture,
                      {},
                      static_cast<int>(corners.size()),
                      blends,
                      m_drawingStencil || m_stencilDepth > 0};
    std::ranges::copy(corners, shape.corners.begin());
    const auto [left, right] =
        std::ranges::minmax(corners, {}, [](const MeshVertex& c) { return c.position.x; });
    const auto [bottom, top] =
        std::ranges::minmax(corners, {}, [](const MeshVertex& c) { return c.position.y; });
    // As the batch reaches: the pixels that the bounds touch and one more round them, which filtering may
    // reach, within the scissor and the viewport.
    const float across = static_cast<float>(m_viewport.width) / m_world.width;
    const float up = static_cast<float>(m_viewport.height) / m_world.height;
    const Viewport area = m_scissorPixels.value_or(m_viewport);
    // Clamped first, since converting a float beyond the range of int is undefined.
    const auto pixel = [](float value) { return static_cast<int>(std::clamp(value, -1e8f, 1e8f)); };
    // At two pixels a point and a viewport at 0, a shape from 10.3 to 20.1 points covers 20.6 to
    // 40.2 pixels, so it reaches from 20 - 1 = 19 to 41 + 1 = 42.
    const int minX =
        std::max({area.x, m_viewport.x,
                  pixel(std::floor(static_cast<float>(m_viewport.x) + left.position.x * across)) - 1});
    const int maxX =
        std::min({area.x + area.width, m_viewport.x + m_viewport.width,
                  pixel(std::ceil(static_cast<float>(m_viewport.x) + right.position.x * across)) + 1});
    const int minY =
        std::max({area.y, m_viewport.y,
                  pixel(std::floor(static_cast<float>(m_viewport.y) + bottom.position.y * up)) - 1});
    const int maxY = std::min({area.y + area.height, m_viewport.y + m_viewport.height,
                               pixel(std::ceil(static_cast<float>(m_viewport.y) + top.position.y * up)) + 1});
    // A shape beyond the scissor or the viewport would have its ends crossed, and gets a width or
    // height of 0.
    shape.reach = {minX, minY, std::max(0, maxX - minX), std::max(0, maxY - minY)};
    m_listed->push_back(shape);
}

// True when each texel falls on exactly one pixel, mirrored or not. An edge of 50 points at two
// pixels a point must then show 100 texels, to within the tolerance.
bool Renderer::isPixelExact(const std::array<Vec2, 4>& world,
                            const std::array<MeshVertex, 4>& corners) const {
    constexpr float kTolerance = 1e-3f;
    const auto near = [](float a, float b) { return std::abs(a - b) < kTolerance; };
    const auto whole = [&](float value) { return near(value, std::round(value)); };
    // One figure serves both axes, so the world and the viewport are taken to have the same
    // proportions.
    const float pixelsPerPoint = static_cast<float>(m_viewport.height) / m_world.height;
    // The edges from the first corner: each along one axis, on the screen as in the picture.
    for (const std::size_t other : {std::size_t{1}, std::size_t{2}}) {
        const Vec2 pixels = (world[other] - world[0]) * pixelsPerPoint;
        const Vec2 texels = corners[other].texel - corners[0].texel;
        if (!near(std::abs(pixels.x), std::abs(texels.x)) || !near(std::abs(pixels.y), std::abs(texels.y)) ||
            !(near(pixels.x, 0) || near(pixels.y, 0))) {
            return false;
        }
    }
    // The right size is not enough: a quad that starts half a pixel off would sample between
    // texels.
    const Vec2 origin = world[0] * pixelsPerPoint;
    return whole(origin.x) && whole(origin.y) && whole(corners[0].texel.x) && whole(corners[0].texel.y);
}

const TextureSlot* Renderer::select(Texture* texture, float scale, int& level) {
    float pixelScale = scale * static_cast<float>(m_viewport.height) / m_world.height;
    level = 0;
    // Every halving doubles the pixels that a texel covers: 0.2 becomes 0.4 at level 1 and 0.8 at
    // level 2. The search ends at the first level that is not below the limit, or at the last one
    // there is.
    for (; pixelScale < kSmallestSmoothScale && level + 1 < TextureStore::kLevels; ++level) {
        pixelScale *= 2;
    }
    const TextureSlot& slot = texture ? m_textures->slot(*texture, level) : m_textures->white();
    // Without a handle there is nothing to draw from, and the callers skip the shape.
    return slot.handle == 0 ? nullptr : &slot;
}

void Renderer::use(const TextureSlot& slot, bool blends, std::optional<bool> nearest) {
    Batch::Reach reach{boxOf(m_scissorPixels)};
    if (m_drawingStencil) {
        // The outer clips are not tested while a shape is drawn; drawing inside the clip needs
        // their bits as well as this one.
        reach.shapeBit = m_stencilShape.bit;
        reach.shapeSets = m_stencilShape.sets;
        reach.alphaThreshold = m_stencilShape.alphaThreshold;
    } else if (m_stencilDepth > 0) {
        // At depth 3 this is 8 - 1 = 7, the three lowest bits. Depths past the last bit ask for
        // the same eight.
        reach.stencilBits = (1 << std::min(m_stencilDepth, kStencilBits)) - 1;
    }
    m_batch->use(slot.handle, blends, reach, nearest);
}

void Renderer::pushScissor(const Rect& world) {
    // Intersected with the one in force, so an inner scissor can narrow the area but not widen it.
    m_scissors.push_back(m_scissors.back().intersection(world));
    applyScissor();
}

void Renderer::popScissor() {
    // The world at the bottom is not popped, so one pop too many does nothing.
    if (m_scissors.size() > 1) {
        m_scissors.pop_back();
        applyScissor();
    }
}

void Renderer::applyScissor() {
    if (m_scissors.size() == 1) {
        m_scissorPixels.reset();
        return;
    }
    // The edges are rounded, not the widths, so neighbouring areas meet without a gap. In a world
    // 100 wide on 150 pixels, an edge at 25 is 37.5 and becomes 38 for both sides.
    const auto toPixels = [](float points, float worldLength, int pixels) {
        return static_cast<int>(std::lround(points / worldLength * static_cast<float>(pixels)));
    };
    // Scissors that do not overlap become an empty box at the origin, which still cuts everything,
    // unlike having no scissor.
    const Rect area = m_scissors.back().size.isEmpty() ? Rect{} : m_scissors.back();
    const int left = toPixels(area.minX(), m_world.width, m_viewport.width);
    const int right = toPixels(area.maxX(), m_world.width, m_viewport.width);
    const int bottom = toPixels(area.minY(), m_world.height, m_viewport.height);
    const int top = toPixels(area.maxY(), m_world.height, m_viewport.height);
    m_scissorPixels = Viewport{m_viewport.x + left, m_viewport.y + bottom, right - left, top - bottom};
}

// Each depth of nesting has one bit of the stencil, and drawing needs all of them set. Clips beyond the last
// bit, and clips inside a stencil's own shape, cut nothing.
void Renderer::pushStencil(const std::function<void()>& drawShape, float alphaThreshold, bool inverted) {
    // The depth counts clips past the last bit too, so that each pop matches its push. Inside a
    // shape neither push nor pop counts.
    if (m_drawingStencil || m_stencilDepth++ >= kStencilBits) {
        return;
    }
    // The depth has just been raised, so the third clip finds 3 here and takes the bit 1 << 2 = 4.
    const int bit = 1 << (m_stencilDepth - 1);
    // The bit starts as the opposite of what the shape writes: an inverted clip has it set at
    // first, and the shape takes it away.
    m_batch->clearStencil(bit, inverted, boxOf(m_scissorPixels));
    // From a threshold of 1 upwards there is no test of alpha, and the shape counts in full.
    m_stencilShape = {bit, !inverted, alphaThreshold < 1 ? std::optional(alphaThreshold) : std::nullopt};
    // While this is set, `use` directs drawing into the stencil bit, so `m_stencilShape` has to be
    // filled in before.
    m_drawingStencil = true;
    drawShape();
    m_drawingStencil = false;
}

void Renderer::popStencil() {
    if (!m_drawingStencil && m_stencilDepth > 0) {
        --m_stencilDepth;
    }
}

} // namespace engine
