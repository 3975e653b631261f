/*
 * Collects a frame's shapes and clears, and draws them with OpenGL at the end of it. Between begin
 * and submit, use sets the texture and limits, and add and addQuad append shapes to runs, each a
 * stretch that shares that state. submit compares the frame with the last one to find the pixels
 * that changed, cuts away what opaque rectangles hide, and draws inside the changed boxes. Where
 * pixels are not kept, or the frames cannot be compared, the whole surface is drawn. Box is in
 * points of the world, PixelBox in pixels of the surface.
 */
#include "engine/render/Batch.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <limits>

namespace engine {
namespace {

enum Attribute : GLuint { kPosition, kUv, kColor };

/// Enough for the large layers of a screen; each further one would cost every rectangle a test, so only the
/// largest are kept.
constexpr std::size_t kMostCovers = 32;
/// A buffer older than this many frames is drawn whole: the changes since would cover most of it.
constexpr std::size_t kMostAge = 4;
/// Smaller opaque rectangles hide too little to be worth the test.
constexpr int kSmallestCover = 32 * 32;
/// In pixels: drawing a smaller opaque part without blending saves less than the draw call of its own and,
/// for part of a rectangle, the rest cut into up to four, cost.
constexpr int kSmallestSolid = 128 * 128;
/// A rectangle is cut by no more covers once it is in this many pieces.
constexpr std::size_t kMostPieces = 24;
/// In points: what still counts as upright.
constexpr float kPositionSlack = 1e-3f;
/// In texture coordinates, a small part of a texel of the largest texture.
constexpr float kUvSlack = 1e-6f;

// pointSize is two over the world's size, so positions run from -1 to 1: in a world 960 wide, x
// 480 gives 480 * 2 / 960 - 1 = 0, the middle.
constexpr const char* kVertexShader = R"(
    uniform vec2 pointSize;
    attribute vec2 position;
    attribute vec2 uv;
    attribute vec4 color;
    varying vec2 texel;
    varying vec4 tint;
    void main() {
        gl_Position = vec4(position * pointSize - 1.0, 0.0, 1.0);
        texel = uv;
        tint = color;
    }
)";

constexpr const char* kFragmentShader = R"(
    #ifdef GL_FRAGMENT_PRECISION_HIGH
    precision highp float;
    #else
    precision mediump float;
    #endif
    uniform sampler2D picture;
    uniform float threshold;
    varying vec2 texel;
    varying vec4 tint;
    void main() {
        gl_FragColor = texture2D(picture, texel) * tint;
        #ifdef ALPHA_TEST
        if (gl_FragColor.a <= threshold) discard;
        #endif
    }
)";

// GL joins the two strings, so the defines stand ahead of the source. Deleting the shader at the
// end only marks it: it lives on while it is attached to the program.
void attachShader(GLuint program, GLenum kind, const char* defines, const char* source) {
    const GLuint shader = glCreateShader(kind);
    const std::array parts{defines, source};
    glShaderSource(shader, parts.size(), parts.data(), nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

GLuint makeProgram(const char* defines) {
    const GLuint program = glCreateProgram();
    attachShader(program, GL_VERTEX_SHADER, defines, kVertexShader);
    attachShader(program, GL_FRAGMENT_SHADER, defines, kFragmentShader);
    // Locations take effect at the next link, so they must be bound before it. Both programs get
    // the same ones, so begin describes the vertices once for either.
    glBindAttribLocation(program, kPosition, "position");
    glBindAttribLocation(program, kUv, "uv");
    glBindAttribLocation(program, kColor, "color");
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked == GL_TRUE) {
        return program;
    }
    std::array<char, 512> reason{};
    glGetProgramInfoLog(program, reason.size(), nullptr, reason.data());
    log::error("Cannot build the shaders: {}", reason.data());
    glDeleteProgram(program);
    return 0;
}

// The offset counts from the start of the buffer bound at the time, so the buffer must be bound
// first. Bytes are normalised, which turns a colour channel of 255 into 1.0.
void describe(Attribute attribute, GLint components, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, components, type, type == GL_UNSIGNED_BYTE, sizeof(Batch::Vertex),
                          reinterpret_cast<const void*>(offset));
}

} // namespace

Batch::Batch() : m_plain(makeProgram("")), m_alphaTested(makeProgram("#define ALPHA_TEST\n")) {
    glGenBuffers(1, &m_buffer);
}

Batch::~Batch() {
    glDeleteBuffers(1, &m_buffer);
    glDeleteProgram(m_plain);
    glDeleteProgram(m_alphaTested);
}

void Batch::Frame::clear() {
    steps.clear();
    runs.clear();
    shapes.clear();
    clears.clear();
}

void Batch::begin(Size world, const PixelBox& viewport) {
    // The same points land on other pixels once the world or the viewport changes, so the last
    // frame is no longer comparable and this one is drawn whole.
    if (world != m_world || viewport != m_viewport) {
        m_hasLast = false;
    }
    m_statistics = {};
    m_world = world;
    m_viewport = viewport;
    m_frame.clear();
    m_isRunOpen = false;
    m_isFlushed = false;
    for (const GLuint program : {m_alphaTested, m_plain}) {
        glUseProgram(program);
        glUniform2f(glGetUniformLocation(program, "pointSize"), 2 / world.width, 2 / world.height);
    }
    glBindBuffer(GL_ARRAY_BUFFER, m_buffer);
    describe(kPosition, 2, GL_FLOAT, offsetof(Vertex, position));
    describe(kUv, 2, GL_FLOAT, offsetof(Vertex, uv));
    describe(kColor, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    // This blend expects colours that are already multiplied by their alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
    glViewport(viewport.left, viewport.bottom, viewport.right - viewport.left,
               viewport.top - viewport.bottom);
}

// Only a change of texture, limits or filter ends the run; a change of blending does not, as a run
// holds both kinds. Without a filter given, the shapes take the one in force and so can join the
// open run.
void Batch::use(GLuint texture, bool blends, const Reach& reach, std::optional<bool> nearest) {
    m_blends = blends;
    if (texture != m_texture || reach != m_reach || nearest.value_or(m_nearest) != m_nearest) {
        m_isRunOpen = false;
        m_texture = texture;
        m_reach = reach;
        m_nearest = nearest.value_or(m_nearest);
    }
}

namespace {

Batch::PixelBox intersection(const Batch::PixelBox& a, const Batch::PixelBox& b) {
    Batch::PixelBox box{std::max(a.left, b.left), std::max(a.bottom, b.bottom), std::min(a.right, b.right),
                        std::min(a.top, b.top)};
    box.right = std::max(box.left, box.right);
    box.top = std::max(box.bottom, box.top);
    return box;
}

std::optional<Batch::PixelBox> intersection(const std::optional<Batch::PixelBox>& a,
                                            const std::optional<Batch::PixelBox>& b) {
    // A missing box means no limit, so the other one stands alone, and two missing ones give no
    // limit at all.
    if (!a || !b) {
        return a ? a : b;
    }
    return intersection(*a, *b);
}

bool isEmpty(const Batch::PixelBox& box) {
    return box.right <= box.left || box.top <= box.bottom;
}

std::int64_t pixelsIn(const Batch::PixelBox& box) {
    return isEmpty(box) ? 0 : static_cast<std::int64_t>(box.right - box.left) * (box.top - box.bottom);
}

/// Of two boxes of the world; empty where they do not meet.
template <class Box>
Box intersectionOf(const Box& a, const Box& b) {
    return {std::max(a.left, b.left), std::max(a.bottom, b.bottom), std::min(a.right, b.right),
            std::min(a.top, b.top)};
}

bool overlaps(const auto& a, const auto& b) {
    return a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top;
}

bool contains(const auto& outer, const auto& inner) {
    return outer.left <= inner.left && inner.right <= outer.right && outer.bottom <= inner.bottom &&
           inner.top <= outer.top;
}

/// What a clear of the whole surface reaches: more than any surface.
constexpr Batch::PixelBox kEverywhere{-(1 << 28), -(1 << 28), 1 << 28, 1 << 28};

} // namespace

// A run draws its shapes that do not blend before those that do: a shape that does not blend may be drawn
// before one that blends ahead of it only where they share no pixel, which gives the pixels of drawing them
// in order.
Batch::Run& Batch::currentRun(const PixelBox& reach, bool blends, bool hasUnblendedPart) {
    // A blended shape already in the run would be drawn after the new unblended part, though it
    // came first. Where the two share pixels that order would show, so a new run begins with the
    // same texture and limits.
    if (m_isRunOpen && hasUnblendedPart &&
        std::ranges::any_of(m_blendedInRun, [&reach](const PixelBox& box) { return overlaps(box, reach); })) {
        m_isRunOpen = false;
    }
    if (!m_isRunOpen) {
        m_frame.steps.push_back({StepKind::Run, m_frame.runs.size()});
        // The run starts at the next shape to be stored, so callers append their shape after this
        // call, never before it, and raise the count by one.
        m_frame.runs.push_back({m_texture, m_reach, m_frame.shapes.size(), 0, m_nearest});
        m_blendedInRun.clear();
        m_isRunOpen = true;
    }
    if (blends) {
        m_blendedInRun.push_back(reach);
    }
    return m_frame.runs.back();
}

// A pixel further each way than the bounds reach, so that no rounding of the rasteriser's can escape it.
Batch::PixelBox Batch::reachOf(const Box& bounds) const {
    const float across = static_cast<float>(m_viewport.right - m_viewport.left) / m_world.width;
    const float up = static_cast<float>(m_viewport.top - m_viewport.bottom) / m_world.height;
    const auto pixel = [](float value, int shift) {
        // The clamp keeps a huge coordinate within the range of int, beyond which the conversion
        // is undefined.
        return static_cast<int>(std::clamp(value, -1e8f, 1e8f)) + shift;
    };
    // At two pixels a point and a viewport starting at 0, a left edge at 10.3 points is 20.6
    // pixels and gives 19, and a right edge at 20.3 points is 40.6 pixels and gives 42.
    const PixelBox box{pixel(std::floor(static_cast<float>(m_viewport.left) + bounds.left * across), -1),
                       pixel(std::floor(static_cast<float>(m_viewport.bottom) + bounds.bottom * up), -1),
                       pixel(std::ceil(static_cast<float>(m_viewport.left) + bounds.right * across), 1),
                       pixel(std::ceil(static_cast<float>(m_viewport.bottom) + bounds.top * up), 1)};
    return intersection(m_reach.scissor ? intersection(box, *m_reach.scissor) : box, m_viewport);
}

void Batch::add(const Vertex& a, const Vertex& b, const Vertex& c) {
    const auto [left, right] = std::minmax({a.position.x, b.position.x, c.position.x});
    const auto [bottom, top] = std::minmax({a.position.y, b.position.y, c.position.y});
    const Box bounds{left, bottom, right, top};
    const PixelBox reach = reachOf(bounds);
    ++currentRun(reach, true, false).shapeCount;
    // The third corner is repeated to fill the array of four, so that isSameShape can compare
    // whole arrays for triangles too.
    Shape& shape = m_frame.shapes.emplace_back(Shape{{a, b, c, c}});
    shape.bounds = bounds;
    shape.reach = reach;
}

// The corners come as bottom left, bottom right, top left, top right. What later steps ask of the
// rectangle is worked out here once: whether it can be cut, which pixels it may touch, and which
// part of it can be drawn without blending.
void Batch::addQuad(const std::array<Vertex, 4>& corners, const std::optional<Rect>& opaque) {
    Shape shape{corners, true, true};
    const Vertex& bottomLeft = corners[0];
    const Vertex& bottomRight = corners[1];
    const Vertex& topLeft = corners[2];
    const Vertex& topRight = corners[3];
    const auto isNear = [](float a, float b, float slack) { return std::abs(a - b) <= slack; };
    const auto isNearVec = [&](Vec2 a, Vec2 b, float slack) {
        return isNear(a.x, b.x, slack) && isNear(a.y, b.y, slack);
    };
    const Vec2 across = bottomRight.position - bottomLeft.position;
    const Vec2 up = topLeft.position - bottomLeft.position;
    // A quarter turn, where across runs vertically, counts as upright too, since the bounds still
    // match the rectangle.
    const bool isUpright = (isNear(across.y, 0, kPositionSlack) && isNear(up.x, 0, kPositionSlack)) ||
                           (isNear(across.x, 0, kPositionSlack) && isNear(up.y, 0, kPositionSlack));
    // Cutting derives texture coordinates from two edges and uses a single colour. So the fourth
    // corner must close the parallelogram in both place and texture, the colours must agree, and
    // the area must not be zero, as appendPiece divides by it.
    shape.isDivisible =
        isUpright && std::abs(across.cross(up)) > 0 &&
        isNearVec(topRight.position, bottomRight.position + up, kPositionSlack) &&
        isNearVec(topRight.uv, bottomRight.uv + topLeft.uv - bottomLeft.uv, kUvSlack) &&
        std::ranges::all_of(corners, [&](const Vertex& corner) { return corner.color == bottomLeft.color; });
    const auto [left, right] =
        std::minmax({bottomLeft.position.x, bottomRight.position.x, topLeft.position.x, topRight.position.x});
    const auto [bottom, top] =
        std::minmax({bottomLeft.position.y, bottomRight.position.y, topLeft.position.y, topRight.position.y});
    shape.bounds = {left, bottom, right, top};
    shape.reach = reachOf(shape.bounds);
    if (!m_blends) {
        // Below 128 * 128 = 16384 pixels a rectangle goes to the blended part rather than ask for
        // a call of its own. The reach has a margin of a pixel on each side, so one of 126 by 126
        // on whole pixels already counts 16384 and stays unblended.
        shape.blends = pixelsIn(shape.reach) < kSmallestSolid;
    }
    if (opaque && shape.isDivisible) {
        shape.opaque = Box{opaque->minX(), opaque->minY(), opaque->maxX(), opaque->maxY()};
        // Only with the nearest filter, as cutting under the linear one could change pixels. The
        // solid part is held on whole pixels, so that the seam between it and the rest runs along
        // pixel edges and no pixel is drawn by both.
        if (shape.blends && m_nearest) {
            const PixelBox solid = intersection(
                innerPixels(intersectionOf(*shape.opaque, shape.bounds), m_reach.scissor), shape.reach);
            if (pixelsIn(solid) >= kSmallestSolid) {
                shape.solid = worldOf(solid);
            }
        }
    }
    // A blended shape with a solid part counts as having an unblended one, since that part is
    // drawn ahead of the run's blended shapes.
    ++currentRun(shape.reach, shape.blends, !shape.blends || shape.solid).shapeCount;
    m_frame.shapes.push_back(shape);
}

void Batch::clearColor() {
    // A clear takes its place between runs, so shapes added after it must not join a run begun
    // before it.
    m_isRunOpen = false;
    m_frame.steps.push_back({StepKind::ClearColor, 0});
}

void Batch::clearStencil(int bit, bool sets, const std::optional<PixelBox>& scissor) {
    m_isRunOpen = false;
    m_frame.steps.push_back({StepKind::ClearStencil, m_frame.clears.size()});
    m_frame.clears.push_back({bit, sets, scissor});
}

void Batch::written(GLuint texture, const std::optional<Rect>& area) {
    if (!m_hasLast) {
        return;
    }
    m_written.push_back(
        {texture,
         area ? std::optional(Box{area->minX(), area->minY(), area->maxX(), area->maxY()}) : std::nullopt});
}

void Batch::setKeepsPixels(bool keeps) {
    m_keepsPixels = keeps;
    // What was noted before the switch says nothing about the pixels now there, so the next frame
    // is drawn whole.
    m_hasLast = false;
    m_changes.clear();
}

void Batch::flush() {
    // With nothing collected, a flush leaves the comparison with the last frame intact. Otherwise
    // the steps are gone once drawn, so neither this frame nor the next can be compared, and both
    // are drawn whole.
    if (m_frame.steps.empty()) {
        return;
    }
    hideCovered();
    drawSteps(std::nullopt);
    m_frame.clear();
    m_pieces.clear();
    m_isRunOpen = false;
    m_isFlushed = true;
    m_hasLast = false;
}

void Batch::submit() {
    // The marks are made even when there is no last frame, since the next frame compares itself
    // with them.
    std::vector<Mark> marks = m_keepsPixels && !m_isFlushed ? marksOf(m_frame) : std::vector<Mark>{};
    std::optional<std::vector<PixelBox>> changes =
        m_keepsPixels && m_hasLast && !m_isFlushed ? findDamage(marks) : std::nullopt;
    // Asked before this frame's changes go to the front of the list, so that the first entry there
    // still belongs to the frame before this one. Changes that are unknown are stored as an absent
    // entry, which keeps the count of frames right.
    const std::optional<std::vector<PixelBox>> damage = damageSince(changes);
    if (m_keepsPixels) {
        m_changes.insert(m_changes.begin(), std::move(changes));
        m_changes.resize(std::min(m_changes.size(), kMostAge));
    }
    m_age = 1;
    hideCovered();
    drawSteps(damage);
    m_statistics.damage = damage.value_or(std::vector<PixelBox>{});
    m_statistics.isWhole = !damage;
    m_statistics.damagedPixels = 0;
    for (const PixelBox& box : damage.value_or(std::vector<PixelBox>{m_viewport})) {
        m_statistics.damagedPixels += static_cast<double>(box.right - box.left) * (box.top - box.bottom);
    }
    m_written.clear();
    m_pieces.clear();
    m_hasLast = m_keepsPixels && !m_isFlushed;
    if (m_hasLast) {
        std::swap(m_last, m_frame);
        m_lastMarks = std::move(marks);
    }
    m_frame.clear();
    m_isRunOpen = false;
    m_isFlushed = false;
}

namespace {

/// Adds to `rest` the parts of `box` outside `hole`: at most four, side strips first.
template <class Box>
void subtract(const Box& box, const Box& hole, std::vector<Box>& rest) {
    if (!overlaps(box, hole)) {
        rest.push_back(box);
        return;
    }
    // The side strips take the full height, those below and above only the width between them, so
    // that none overlap. From a box of 0 to 10 both ways, a hole of 4 to 6 leaves strips of 40,
    // 40, 8 and 8: 96, which is 100 less 4.
    if (hole.left > box.left) {
        rest.push_back({box.left, box.bottom, hole.left, box.top});
    }
    if (hole.right < box.right) {
        rest.push_back({hole.right, box.bottom, box.right, box.top});
    }
    const float left = std::max(box.left, hole.left);
    const float right = std::min(box.right, hole.right);
    if (hole.bottom > box.bottom) {
        rest.push_back({left, box.bottom, right, hole.bottom});
    }
    if (hole.top < box.top) {
        rest.push_back({left, hole.top, right, box.top});
    }
}

float areaOf(const auto& box) {
    return (box.right - box.left) * (box.top - box.bottom);
}

/// Keeps the covers largest first, and no more than the most.
template <class Box>
void addCover(std::vector<Box>& covers, const Box& cover) {
    const float area = areaOf(cover);
    const auto place =
        std::ranges::find_if(covers, [area](const Box& other) { return areaOf(other) < area; });
    // The new cover goes ahead of the first smaller one. In a full list, a cover that finds none
    // smaller is dropped, and any other pushes out the last.
    if (covers.size() < kMostCovers || place != covers.end()) {
        covers.insert(place, cover);
    }
    if (covers.size() > kMostCovers) {
        covers.pop_back();
    }
}

} // namespace

// From the last drawn to the first, each opaque rectangle covers what was drawn before it, a clear of the
// colour among it.
void Batch::hideCovered() {
    std::vector<Box> covers;
    m_clearCovers.assign(m_frame.steps.size(), {});
    for (std::size_t step = m_frame.steps.size(); step-- > 0;) {
        if (m_frame.steps[step].kind == StepKind::ClearColor) {
            // Going backwards, the list holds just what is drawn later than the step at hand. The
            // clear keeps a copy, because whether it can be skipped is decided only in drawSteps,
            // for each box of the damage.
            m_clearCovers[step] = covers;
        }
        if (m_frame.steps[step].kind != StepKind::Run) {
            continue;
        }
        const Run& current = m_frame.runs[m_frame.steps[step].index];
        // Shapes that write no colour hide nothing, and they are not cut either, since the stencil
        // needs all of them.
        if (!current.reach.writesColor()) {
            continue;
        }
        for (std::size_t index = current.firstShape + current.shapeCount; index-- > current.firstShape;) {
            Shape& shape = m_frame.shapes[index];
            if (!shape.isDivisible) {
                continue;
            }
            // The shape is cut before it becomes a cover itself, or it would hide itself.
            if (!covers.empty()) {
                divide(shape, covers);
            }
            if (const std::optional<Box> cover = coverOf(shape, current)) {
                addCover(covers, *cover);
            }
        }
    }
}

void Batch::divide(Shape& shape, const std::vector<Box>& covers) {
    std::vector<Box> pieces{shape.bounds};
    std::vector<Box> next;
    bool isTouched = false;
    // Each cover is taken out of all the pieces left so far. The pieces do not overlap, so a
    // blended rectangle still touches a pixel once. Stopping early changes no pixel: what is left
    // over is just painted over later by a cover.
    for (const Box& cover : covers) {
        if (!overlaps(cover, shape.bounds)) {
            continue;
        }
        isTouched = true;
        next.clear();
        for (const Box& piece : pieces) {
            subtract(piece, cover, next);
        }
        pieces.swap(next);
        if (pieces.size() >= kMostPieces) {
            break;
        }
    }
    // A touched shape with no pieces left is wholly hidden and draws nothing, while an untouched
    // one stays undivided and is drawn from its own corners. The pieces of all shapes share one
    // list and are found by index, which stays right when the list grows.
    if (isTouched) {
        shape.isDivided = true;
        shape.firstPiece = m_pieces.size();
        shape.pieceCount = pieces.size();
        m_pieces.insert(m_pieces.end(), pieces.begin(), pieces.end());
    }
}

// The whole pixels whose centres the rectangle certainly paints, within its scissor.
std::optional<Batch::Box> Batch::coverOf(const Shape& shape, const Run& run) const {
    // A stencil may keep some pixels from being painted, so what lies in such a run cannot serve
    // as a cover.
    if (!shape.opaque || run.reach.stencilled()) {
        return std::nullopt;
    }
    const PixelBox inner = innerPixels(*shape.opaque, run.reach.scissor);
    if (pixelsIn(inner) < kSmallestCover) {
        return std::nullopt;
    }
    return worldOf(inner);
}

Batch::PixelBox Batch::innerPixels(const Box& box, const std::optional<PixelBox>& scissor) const {
    const float pixelsAcross = static_cast<float>(m_viewport.right - m_viewport.left) / m_world.width;
    const float pixelsUp = static_cast<float>(m_viewport.top - m_viewport.bottom) / m_world.height;
    // Left and bottom round up, right and top down: at 1.5 pixels a point, 1 to 5 points is 1.5 to
    // 7.5 pixels and gives 2 to 7. A sliver within one pixel, 2.2 to 2.8, gives 3 to 2, which
    // pixelsIn counts as nothing.
    const PixelBox inner{static_cast<int>(std::ceil(m_viewport.left + box.left * pixelsAcross)),
                         static_cast<int>(std::ceil(m_viewport.bottom + box.bottom * pixelsUp)),
                         static_cast<int>(std::floor(m_viewport.left + box.right * pixelsAcross)),
                         static_cast<int>(std::floor(m_viewport.bottom + box.top * pixelsUp))};
    return scissor ? intersection(inner, *scissor) : inner;
}

Batch::Box Batch::worldOf(const PixelBox& pixels) const {
    const float pixelsAcross = static_cast<float>(m_viewport.right - m_viewport.left) / m_world.width;
    const float pixelsUp = static_cast<float>(m_viewport.top - m_viewport.bottom) / m_world.height;
    // Undoes the conversion to pixels, so that what is cut along the result ends on pixel edges:
    // at 1.5 pixels a point, pixel 3 lies at 2 points.
    const auto toWorld = [](int pixel, int origin, float pixelsPerPoint) {
        return static_cast<float>(pixel - origin) / pixelsPerPoint;
    };
    return {toWorld(pixels.left, m_viewport.left, pixelsAcross),
            toWorld(pixels.bottom, m_viewport.bottom, pixelsUp),
            toWorld(pixels.right, m_viewport.left, pixelsAcross),
            toWorld(pixels.top, m_viewport.bottom, pixelsUp)};
}

void Batch::appendPiece(const Shape& shape, const Box& piece) {
    const Vertex& bottomLeft = shape.corners[0];
    const Vertex& bottomRight = shape.corners[1];
    const Vertex& topLeft = shape.corners[2];
    const Vec2 across = bottomRight.position - bottomLeft.position;
    const Vec2 up = topLeft.position - bottomLeft.position;
    const float area = across.cross(up);
    // The texture lies on the rectangle evenly, so each point's coordinates follow from its place.
    const auto at = [&](float x, float y) {
        const Vec2 offset = Vec2{x, y} - bottomLeft.position;
        // The cross products give the point's share of each edge. With across (100, 0) and up (0,
        // 50) the area is 5000; a point 25 to the right and 10 up has the shares 1250 / 5000 =
        // 0.25 and 1000 / 5000 = 0.2, by which the texture coordinates are mixed. The area keeps
        // its sign, so mirrored and quarter-turned rectangles come out right too.
        const float alongAcross = offset.cross(up) / area;
        const float alongUp = across.cross(offset) / area;
        const Vec2 uv = bottomLeft.uv + (bottomRight.uv - bottomLeft.uv) * alongAcross +
                        (topLeft.uv - bottomLeft.uv) * alongUp;
        return Vertex{{x, y}, uv, bottomLeft.color};
    };
    const Vertex lowRight = at(piece.right, piece.bottom);
    const Vertex highLeft = at(piece.left, piece.top);
    m_vertices.insert(m_vertices.end(), {at(piece.left, piece.bottom), lowRight, highLeft, highLeft, lowRight,
                                         at(piece.right, piece.top)});
}

namespace {

/// Unequal vertices, even of the same place, may give other pixels.
bool isSameShape(const std::array<Batch::Vertex, 4>& a, const std::array<Batch::Vertex, 4>& b) {
    return std::memcmp(a.data(), b.data(), sizeof a) == 0;
}

/// How far ahead a frame's changes are looked past for where the frames agree again.
constexpr std::size_t kLookAhead = 8;
/// Changes nearer each other than this many pixels are drawn as one rectangle.
constexpr int kNearby = 16;
/// More rectangles would each cost every draw that reaches them another call.
constexpr std::size_t kMostDamage = 6;
/// A frame that changes more than this share of the surface is drawn whole.
constexpr double kMostDamagedShare = 0.7;

std::int64_t areaOf(const Batch::PixelBox& box) {
    // Widened to 64 bits before multiplying: the unlimited box of a clear is 2^29 pixels on a
    // side, and its area of 2^58 would not fit an int.
    return static_cast<std::int64_t>(box.right - box.left) * (box.top - box.bottom);
}

Batch::PixelBox unionOf(const Batch::PixelBox& a, const Batch::PixelBox& b) {
    return {std::min(a.left, b.left), std::min(a.bottom, b.bottom), std::max(a.right, b.right),
            std::max(a.top, b.top)};
}

bool isNear(const Batch::PixelBox& a, const Batch::PixelBox& b) {
    // A box that ends at 100 is near one that starts at 115, as 115 < 116, but not near one that
    // starts at 116.
    return a.left < b.right + kNearby && b.left < a.right + kNearby && a.bottom < b.top + kNearby &&
           b.bottom < a.top + kNearby;
}

/// Merges the boxes into a few that lie apart from each other and hold them all.
std::vector<Batch::PixelBox> merged(const std::vector<Batch::PixelBox>& boxes) {
    std::vector<Batch::PixelBox> result;
    const auto takeIn = [&result](Batch::PixelBox box) {
        for (auto other = result.begin(); other != result.end();) {
            if (isNear(*other, box)) {
                box = unionOf(box, *other);
                result.erase(other);
                // The box has grown and may now be near one already passed, so the search starts
                // over.
                other = result.begin();
            } else {
                ++other;
            }
        }
        result.push_back(box);
    };
    for (const Batch::PixelBox& box : boxes) {
        if (!isEmpty(box)) {
            takeIn(box);
        }
    }
    while (result.size() > kMostDamage) {
        // The two whose union adds least to what is drawn.
        std::size_t first = 0;
        std::size_t second = 1;
        std::int64_t leastAdded = std::numeric_limits<std::int64_t>::max();
        for (std::size_t a = 0; a < result.size(); ++a) {
            for (std::size_t b = a + 1; b < result.size(); ++b) {
                const std::int64_t added =
                    areaOf(unionOf(result[a], result[b])) - areaOf(result[a]) - areaOf(result[b]);
                if (added < leastAdded) {
                    leastAdded = added;
                    first = a;
                    second = b;
                }
            }
        }
        const Batch::PixelBox both = unionOf(result[first], result[second]);
        result.erase(result.begin() + static_cast<std::ptrdiff_t>(second));
        result.erase(result.begin() + static_cast<std::ptrdiff_t>(first));
        // The union may be near others in turn and take them in. Each round leaves at least one
        // box fewer, so the loop ends.
        takeIn(both);
    }
    return result;
}

} // namespace

std::optional<std::vector<Batch::PixelBox>>
Batch::damageSince(const std::optional<std::vector<PixelBox>>& changes) const {
    // At an age of 1 the buffer holds the last frame, and this frame's changes are enough. An age
    // below that, or changes that are absent because there was nothing to compare, leaves no
    // choice but to draw whole.
    if (m_age <= 1 || !changes) {
        return m_age == 1 ? changes : std::nullopt;
    }
    if (static_cast<std::size_t>(m_age) - 1 > m_changes.size()) {
        return std::nullopt;
    }
    // An older buffer also lacks what the frames in between changed: at age 3, that is this
    // frame's changes and the first two entries of m_changes. A single absent entry makes the
    // whole sum unknown.
    std::vector<PixelBox> boxes = *changes;
    for (std::size_t back = 0; back + 1 < static_cast<std::size_t>(m_age); ++back) {
        if (!m_changes[back]) {
            return std::nullopt;
        }
        boxes.insert(boxes.end(), m_changes[back]->begin(), m_changes[back]->end());
    }
    return withinShare(merged(boxes));
}

std::optional<std::vector<Batch::PixelBox>> Batch::withinShare(std::vector<PixelBox> damage) const {
    const std::int64_t surface = areaOf(m_viewport);
    std::int64_t damaged = 0;
    for (const PixelBox& box : damage) {
        // A box that reaches past the viewport, as the unlimited reach of a colour clear does,
        // means that everything may have changed.
        if (intersection(box, m_viewport) != box) {
            return std::nullopt;
        }
        damaged += areaOf(box);
    }
    if (static_cast<double>(damaged) > kMostDamagedShare * static_cast<double>(surface)) {
        return std::nullopt;
    }
    return damage;
}

std::vector<Batch::Mark> Batch::marksOf(const Frame& frame) const {
    std::vector<Mark> marks;
    marks.reserve(frame.shapes.size() + frame.steps.size());
    for (std::size_t step = 0; step < frame.steps.size(); ++step) {
        if (frame.steps[step].kind != StepKind::Run) {
            // The frame is flattened into one mark for each clear and each shape, so that two
            // frames whose runs are split differently can still be matched shape by shape. The
            // shape index of a clear is a filler that is not read.
            marks.push_back({step, 0});
            continue;
        }
        const Run& run = frame.runs[frame.steps[step].index];
        for (std::size_t shape = run.firstShape; shape < run.firstShape + run.shapeCount; ++shape) {
            marks.push_back({step, shape});
        }
    }
    return marks;
}

bool Batch::isSame(const Mark& last, const Mark& current) const {
    const Step& lastStep = m_last.steps[last.step];
    const Step& step = m_frame.steps[current.step];
    if (lastStep.kind != step.kind) {
        return false;
    }
    switch (step.kind) {
    case StepKind::ClearColor:
        return true;
    case StepKind::ClearStencil:
        return m_last.clears[lastStep.index] == m_frame.clears[step.index];
    case StepKind::Run:
        break;
    }
    const Run& lastRun = m_last.runs[lastStep.index];
    const Run& run = m_frame.runs[step.index];
    const Shape& lastShape = m_last.shapes[last.shape];
    const Shape& shape = m_frame.shapes[current.shape];
    // Where the shape stands in its run does not count, only the run's state and the shape itself.
    // A picture written to since the last frame counts as changed even under equal vertices. How
    // covers cut the shape is left out, since that hides only what is painted over anyway.
    return lastRun.texture == run.texture && lastRun.nearest == run.nearest && lastRun.reach == run.reach &&
           lastShape.isQuad == shape.isQuad && lastShape.blends == shape.blends &&
           lastShape.solid == shape.solid && isSameShape(lastShape.corners, shape.corners) &&
           !isWritten(run, shape);
}

bool Batch::isWritten(const Run& run, const Shape& shape) const {
    if (m_written.empty()) {
        return false;
    }
    const std::size_t count = shape.isQuad ? 4 : 3;
    Box uv{shape.corners[0].uv.x, shape.corners[0].uv.y, shape.corners[0].uv.x, shape.corners[0].uv.y};
    for (std::size_t i = 1; i < count; ++i) {
        const Vec2 corner = shape.corners[i].uv;
        uv = {std::min(uv.left, corner.x), std::min(uv.bottom, corner.y), std::max(uv.right, corner.x),
              std::max(uv.top, corner.y)};
    }
    // The filter reaches half a texel past the corners, which the margin written round a picture holds.
    return std::ranges::any_of(m_written, [&](const Written& written) {
        // Edges that just touch count as a hit, so a doubtful case is drawn again. An entry
        // without an area stands for the whole texture.
        return written.texture == run.texture &&
               (!written.area || (uv.left <= written.area->right && written.area->left <= uv.right &&
                                  uv.bottom <= written.area->top && written.area->bottom <= uv.top));
    });
}

Batch::PixelBox Batch::reachOf(const Frame& frame, const Mark& mark) const {
    const Step& step = frame.steps[mark.step];
    switch (step.kind) {
    case StepKind::Run:
        return frame.shapes[mark.shape].reach;
    case StepKind::ClearStencil:
        return frame.clears[step.index].scissor.value_or(kEverywhere);
    case StepKind::ClearColor:
        break;
    }
    return kEverywhere;
}

// Whatever both frames do alike, in the same order, gives the same pixels wherever it reaches: only what one
// of them does alone can make a pixel differ, and only inside its reach. The frames are matched from both
// ends, then where they differ by looking a few steps ahead in each for where they agree again.
std::optional<std::vector<Batch::PixelBox>> Batch::findDamage(const std::vector<Mark>& marks) const {
    const std::vector<Mark>& last = m_lastMarks;
    const std::size_t shorter = std::min(last.size(), marks.size());
    std::size_t prefix = 0;
    while (prefix < shorter && isSame(last[prefix], marks[prefix])) {
        ++prefix;
    }
    std::size_t suffix = 0;
    // The limit keeps a mark from being matched from both ends. With A A before and A now, the
    // prefix takes the one A and the suffix none, so the second A of the last frame counts as
    // changed.
    while (prefix + suffix < shorter &&
           isSame(last[last.size() - 1 - suffix], marks[marks.size() - 1 - suffix])) {
        ++suffix;
    }
    std::vector<PixelBox> changed;
    const std::size_t lastEnd = last.size() - suffix;
    const std::size_t end = marks.size() - suffix;
    std::size_t lastAt = prefix;
    std::size_t at = prefix;
    // What only the last frame had is damage as well, since its pixels must be painted over for it
    // to go away.
    const auto skip = [&](std::size_t lastCount, std::size_t count) {
        for (; lastCount > 0; --lastCount) {
            changed.push_back(reachOf(m_last, last[lastAt++]));
        }
        for (; count > 0; --count) {
            changed.push_back(reachOf(m_frame, marks[at++]));
        }
    };
    while (lastAt < lastEnd && at < end) {
        if (isSame(last[lastAt], marks[at])) {
            ++lastAt;
            ++at;
            continue;
        }
        bool isFound = false;
        // The distance is the number of marks passed over in both frames together, smallest first.
        // With P Q R before and S Q T now, 1 finds nothing; at 2, passing over one in each brings
        // Q to Q, and the reaches of P and S become damage.
        for (std::size_t distance = 1; distance <= kLookAhead && !isFound; ++distance) {
            for (std::size_t lastSkip = 0; lastSkip <= distance && !isFound; ++lastSkip) {
                const std::size_t skipped = distance - lastSkip;
                if (lastAt + lastSkip < lastEnd && at + skipped < end &&
                    isSame(last[lastAt + lastSkip], marks[at + skipped])) {
                    skip(lastSkip, skipped);
                    isFound = true;
                }
            }
        }
        if (!isFound) {
            // One mark of each is given up and the search goes on. That can add needless damage
            // but loses none.
            skip(1, 1);
        }
    }
    skip(lastEnd - lastAt, end - at);

    // Frames that are alike give an empty list, not an absent one: then nothing is drawn at all.
    return withinShare(merged(changed));
}

void Batch::drawSteps(const std::optional<std::vector<PixelBox>>& damage) {
    m_applied.reset();
    m_appliedScissor.reset();
    // A frame drawn whole gets one clip without a limit, so the clearing loops below run once; an
    // empty damage gives no clips, and they do not run.
    const std::vector<std::optional<PixelBox>> clips =
        damage ? std::vector<std::optional<PixelBox>>(damage->begin(), damage->end())
               : std::vector<std::optional<PixelBox>>{std::nullopt};
    for (std::size_t index = 0; index < m_frame.steps.size(); ++index) {
        const Step& step = m_frame.steps[index];
        switch (step.kind) {
        case StepKind::Run:
            draw(m_frame.runs[step.index], damage);
            break;
        case StepKind::ClearColor:
            // glClear obeys the colour mask, which a run that writes only the stencil leaves off.
            // What was noted as applied no longer holds after this, hence the reset below.
            glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
            glClearColor(0, 0, 0, 1);
            for (const auto& clip : clips) {
                // A rectangle of the damage that opaque colour drawn later paints all over needs no clear:
                // inside it the rasteriser shades a clear like a picture. A frame drawn whole clears the
                // whole surface, also where it lies beside the viewport, which nothing drawn covers.
                const auto isCovered = [this, index](const PixelBox& box) {
                    const Box area = worldOf(box);
                    return std::ranges::any_of(m_clearCovers[index],
                                               [&area](const Box& cover) { return contains(cover, area); });
                };
                if (!clip || !isCovered(*clip)) {
                    applyScissor(clip);
                    glClear(GL_COLOR_BUFFER_BIT);
                    ++m_statistics.clears;
                }
            }
            m_applied.reset();
            break;
        case StepKind::ClearStencil: {
            const StencilClear& clear = m_frame.clears[step.index];
            // The mask limits the clear to this bit, so the other bits of the stencil stay as they
            // are.
            glStencilMask(static_cast<GLuint>(clear.bit));
            glClearStencil(clear.sets ? clear.bit : 0);
            for (const auto& clip : clips) {
                applyScissor(intersection(clear.scissor, clip));
                glClear(GL_STENCIL_BUFFER_BIT);
            }
            m_applied.reset();
            break;
        }
        }
    }
}

void Batch::applyScissor(const std::optional<PixelBox>& scissor) {
    // The outer optional tells whether it is known what scissor is in force, the inner one whether
    // that scissor limits anything.
    if (m_appliedScissor && *m_appliedScissor == scissor) {
        return;
    }
    m_appliedScissor = scissor;
    if (!scissor) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    glEnable(GL_SCISSOR_TEST);
    glScissor(scissor->left, scissor->bottom, std::max(scissor->right - scissor->left, 0),
              std::max(scissor->top - scissor->bottom, 0));
}

void Batch::apply(const Reach& reach, const std::optional<PixelBox>& clip) {
    // Comes before the early return, since one run may be drawn with several clips while its own
    // limits stay the same.
    applyScissor(intersection(reach.scissor, clip));
    if (m_applied && *m_applied == reach) {
        return;
    }
    m_applied = reach;
    if (reach.shapeBit != 0) {
        const auto bit = static_cast<GLuint>(reach.shapeBit);
        glEnable(GL_STENCIL_TEST);
        glStencilMask(bit);
        // Every pixel passes, and the reference value replaces just this bit, setting or clearing
        // it, while no colour is painted.
        glStencilFunc(GL_ALWAYS, reach.shapeSets ? reach.shapeBit : 0, bit);
        glStencilOp(GL_REPLACE, GL_REPLACE, GL_REPLACE);
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    } else {
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        if (reach.stencilBits != 0) {
            glEnable(GL_STENCIL_TEST);
            // Passes where every one of the bits is set: for bits 3, a stencil value of 3 or 7
            // passes and 1 does not.
            glStencilFunc(GL_EQUAL, reach.stencilBits, static_cast<GLuint>(reach.stencilBits));
            glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
        } else {
            glDisable(GL_STENCIL_TEST);
        }
    }
    // glUniform1f writes to the program in use, so the program is chosen first. A threshold of 0
    // still picks the alpha test, which then discards what is fully transparent.
    glUseProgram(reach.alphaThreshold ? m_alphaTested : m_plain);
    if (reach.alphaThreshold) {
        glUniform1f(glGetUniformLocation(m_alphaTested, "threshold"), *reach.alphaThreshold);
    }
}

// The vertices of both parts go to video memory at once: first what does not blend, then what does. A part
// that can be cut exactly is cut to the damage and drawn in one call; any other is drawn once in each
// rectangle of the damage that it reaches, inside a scissor.
void Batch::draw(const Run& run, const std::optional<std::vector<PixelBox>>& damage) {
    m_vertices.clear();
    std::array<std::optional<PixelBox>, 2> reaches;
    std::array<bool, 2> isCut{};
    std::array<std::size_t, 3> starts{};
    for (const bool blends : {false, true}) {
        const std::size_t part = blends ? 1 : 0;
        isCut[part] = damage && isCutExactly(run, blends);
        reaches[part] = isCut[part] ? gatherCut(run, blends, *damage) : gather(run, blends, damage);
        // Each part ends where the next starts: 600 vertices that do not blend and 60 that do give
        // 0, 600 and 660.
        starts[part + 1] = m_vertices.size();
    }
    if (m_vertices.empty()) {
        return;
    }
    glBindTexture(GL_TEXTURE_2D, run.texture);
    // Textures are made with the linear filter, which every other run keeps.
    if (run.nearest) {
        // The filter belongs to the texture and not to the draw call, so it must be put back at
        // the end, or later runs with this texture would be drawn with it too.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    }
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_vertices.size() * sizeof(Vertex)),
                 m_vertices.data(), GL_STREAM_DRAW);
    for (const bool blends : {false, true}) {
        const std::size_t part = blends ? 1 : 0;
        const auto first = static_cast<GLint>(starts[part]);
        const auto count = static_cast<GLsizei>(starts[part + 1] - starts[part]);
        if (count == 0) {
            continue;
        }
        if (blends) {
            glEnable(GL_BLEND);
        } else {
            glDisable(GL_BLEND);
        }
        const auto drawInside = [&](const std::optional<PixelBox>& clip, double pixels) {
            apply(run.reach, clip);
            noteKind(run, blends, clip);
            glDrawArrays(GL_TRIANGLES, first, count);
            m_statistics.pixels += pixels;
            m_statistics.blendedPixels += blends ? pixels : 0;
            ++m_statistics.drawCalls;
            m_statistics.triangles += count / 3;
        };
        if (!damage) {
            drawInside(std::nullopt, pixelsOf(run, blends, std::nullopt));
        } else if (isCut[part]) {
            // The vertices already end at the edges of the damage, so one call without a clip does
            // for all its boxes. The loop only adds up their pixels for the statistics.
            double pixels = 0;
            for (const PixelBox& box : *damage) {
                pixels += pixelsOf(run, blends, box);
            }
            drawInside(std::nullopt, pixels);
        } else {
            for (const PixelBox& box : *damage) {
                if (!isEmpty(intersection(box, *reaches[part]))) {
                    drawInside(box, pixelsOf(run, blends, box));
                }
            }
        }
    }
    if (run.nearest) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    }
}

// A rectangle cut on whole pixels gives each pixel that it still covers what it gave uncut where every pixel
// takes the texel under its centre, as drawn a texel to a pixel with the nearest filter, or where all of it
// takes one texel, as plain colour does. With the linear filter the cut corners' coordinates, rounded, could
// weigh the texels a little differently.
bool Batch::isCutExactly(const Run& run, bool blends) const {
    for (std::size_t index = run.firstShape; index < run.firstShape + run.shapeCount; ++index) {
        const Shape& shape = m_frame.shapes[index];
        // A shape with a solid part is drawn in both parts, so it is looked at for either. One
        // shape that cannot be cut sends the whole part the scissored way.
        if (shape.blends != blends && !shape.solid) {
            continue;
        }
        const auto& corners = shape.corners;
        const bool isPlain = std::ranges::all_of(
            corners, [&corners](const Vertex& corner) { return corner.uv == corners[0].uv; });
        if (!shape.isDivisible || (!run.nearest && !isPlain)) {
            return false;
        }
    }
    return true;
}

// The rectangles of the damage lie apart, so that no pixel gets a piece twice.
std::optional<Batch::PixelBox> Batch::gatherCut(const Run& run, bool blends,
                                                const std::vector<PixelBox>& damage) {
    std::optional<PixelBox> reach;
    for (std::size_t index = run.firstShape; index < run.firstShape + run.shapeCount; ++index) {
        const Shape& shape = m_frame.shapes[index];
        if (shape.blends != blends && !shape.solid) {
            continue;
        }
        // A shape with a solid part is shared out between the two parts, a divided one gives what
        // the covers left of it, and any other its whole bounds. m_parts is scratch space that
        // each shape fills anew.
        if (shape.solid) {
            partsOf(shape, blends, m_parts);
        } else if (shape.isDivided) {
            const auto first = m_pieces.begin() + static_cast<std::ptrdiff_t>(shape.firstPiece);
            m_parts.assign(first, first + static_cast<std::ptrdiff_t>(shape.pieceCount));
        } else {
            m_parts.assign(1, shape.bounds);
        }
        const std::size_t before = m_vertices.size();
        for (const PixelBox& box : damage) {
            if (isEmpty(intersection(box, shape.reach))) {
                continue;
            }
            const Box inside = worldOf(box);
            for (const Box& part : m_parts) {
                const Box piece = intersectionOf(part, inside);
                if (piece.left < piece.right && piece.bottom < piece.top) {
                    appendPiece(shape, piece);
                }
            }
        }
        if (m_vertices.size() > before) {
            reach = reach ? unionOf(*reach, shape.reach) : shape.reach;
        }
    }
    return reach;
}

std::optional<Batch::PixelBox> Batch::gather(const Run& run, bool blends,
                                             const std::optional<std::vector<PixelBox>>& damage) {
    const auto isDamaged = [&damage](const PixelBox& reach) {
        return !damage || std::ranges::any_of(*damage, [&reach](const PixelBox& box) {
            return !isEmpty(intersection(box, reach));
        });
    };
    std::optional<PixelBox> reach;
    for (std::size_t index = run.firstShape; index < run.firstShape + run.shapeCount; ++index) {
        const Shape& shape = m_frame.shapes[index];
        // Under damage, shapes that reach none of its boxes are left out. The others go in at full
        // size, as the scissor in draw limits them.
        if ((shape.blends != blends && !shape.solid) || (damage && !isDamaged(shape.reach))) {
            continue;
        }
        const std::size_t before = m_vertices.size();
        const auto& corners = shape.corners;
        if (shape.solid) {
            partsOf(shape, blends, m_parts);
            for (const Box& part : m_parts) {
                appendPiece(shape, part);
            }
        } else if (!shape.isQuad) {
            m_vertices.insert(m_vertices.end(), {corners[0], corners[1], corners[2]});
        } else if (!shape.isDivided) {
            m_vertices.insert(m_vertices.end(),
                              {corners[0], corners[1], corners[2], corners[2], corners[1], corners[3]});
        } else {
            for (std::size_t piece = 0; piece < shape.pieceCount; ++piece) {
                appendPiece(shape, m_pieces[shape.firstPiece + piece]);
            }
        }
        // A wholly hidden shape adds no vertices and must not widen the reach, or draw would make
        // calls that paint nothing.
        if (m_vertices.size() > before) {
            reach = reach ? unionOf(*reach, shape.reach) : shape.reach;
        }
    }
    return reach;
}

void Batch::partsOf(const Shape& shape, bool blends, std::vector<Box>& parts) const {
    parts.clear();
    const auto each = [&](const Box& piece) {
        // The unblended part gets what lies inside the solid box and the blended part what lies
        // outside it; together they make up the piece. A piece from 0 to 300 across, with a solid
        // box of the same height from 50 to 250, gives that middle unblended and the strips 0 to
        // 50 and 250 to 300 blended.
        if (!blends) {
            const Box inside = intersectionOf(piece, *shape.solid);
            if (inside.left < inside.right && inside.bottom < inside.top) {
                parts.push_back(inside);
            }
        } else {
            subtract(piece, *shape.solid, parts);
        }
    };
    if (!shape.isDivided) {
        each(shape.bounds);
        return;
    }
    for (std::size_t piece = 0; piece < shape.pieceCount; ++piece) {
        each(m_pieces[shape.firstPiece + piece]);
    }
}

double Batch::pixelsOf(const Run& run, bool blends, const std::optional<PixelBox>& clip) const {
    const double across = static_cast<double>(m_viewport.right - m_viewport.left) / m_world.width;
    const double up = static_cast<double>(m_viewport.top - m_viewport.bottom) / m_world.height;
    // The result feeds the statistics and does not affect what is drawn. Without a scissor or a
    // clip the viewport is the limit.
    const PixelBox inside = intersection(run.reach.scissor, clip).value_or(m_viewport);
    const auto within = [&](const Box& box) {
        const double width = std::min<double>(m_viewport.left + box.right * across, inside.right) -
                             std::max<double>(m_viewport.left + box.left * across, inside.left);
        const double height = std::min<double>(m_viewport.bottom + box.top * up, inside.top) -
                              std::max<double>(m_viewport.bottom + box.bottom * up, inside.bottom);
        return std::max(width, 0.0) * std::max(height, 0.0);
    };
    double pixels = 0;
    std::vector<Box> parts;
    for (std::size_t index = run.firstShape; index < run.firstShape + run.shapeCount; ++index) {
        const Shape& shape = m_frame.shapes[index];
        if (shape.solid) {
            partsOf(shape, blends, parts);
            for (const Box& part : parts) {
                pixels += within(part);
            }
        } else if (shape.blends != blends) {
            continue;
        } else if (!shape.isQuad || !shape.isDivisible) {
            const auto& corners = shape.corners;
            // Half the cross product of two edges, scaled to pixels: legs of 10 and 20 points at a
            // right angle, with 2 pixels a point both ways, give 200 / 2 * 4 = 400. A quad counts
            // as twice the triangle of its first three corners.
            const double triangle = std::abs((corners[1].position - corners[0].position)
                                                 .cross(corners[2].position - corners[0].position)) /
                                    2 * across * up;
            const double area = shape.isQuad ? 2 * triangle : triangle;
            // Drawn again in part, it is shaded no further than the part.
            pixels += clip ? std::min(area, within(shape.bounds)) : area;
        } else if (!shape.isDivided) {
            pixels += within(shape.bounds);
        } else {
            for (std::size_t piece = 0; piece < shape.pieceCount; ++piece) {
                pixels += within(m_pieces[shape.firstPiece + piece]);
            }
        }
    }
    return pixels;
}

void Batch::noteKind(const Run& run, bool blends, const std::optional<PixelBox>& clip) {
    // A bit of the kind for each choice that the rasteriser compiles for.
    const unsigned kind = (run.reach.alphaThreshold ? 1U : 0U) | (blends ? 2U : 0U) |
                          (intersection(run.reach.scissor, clip) ? 4U : 0U) |
                          (run.reach.stencilBits != 0 ? 8U : 0U) | (run.reach.shapeBit != 0 ? 16U : 0U) |
                          (run.nearest ? 32U : 0U);
    // The six bits make a kind of at most 63, so a 64-bit mask has a place for each: an alpha
    // test, blending and a scissor give 1 + 2 + 4 = 7, the bit of value 128. begin resets the
    // statistics but not this mask, so newKinds counts only kinds that no earlier frame drew.
    const std::uint64_t mask = std::uint64_t{1} << kind;
    if ((m_drawnKinds & mask) == 0) {
        m_drawnKinds |= mask;
        ++m_statistics.newKinds;
    }
}

} // namespace engine
