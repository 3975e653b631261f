#include "engine/render/Batch.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace engine {
namespace {

enum Attribute : GLuint { kPosition, kUv, kColor };

/// Enough for the large layers of a screen; each further one would cost every rectangle a test, so only the
/// largest are kept.
constexpr std::size_t kMostCovers = 32;
/// Smaller opaque rectangles hide too little to be worth the test.
constexpr int kSmallestCover = 32 * 32;
/// A rectangle is cut by no more covers once it is in this many pieces.
constexpr std::size_t kMostPieces = 24;
/// In points: what still counts as upright.
constexpr float kPositionSlack = 1e-3f;
/// In texture coordinates, a small part of a texel of the largest texture.
constexpr float kUvSlack = 1e-6f;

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

void Batch::begin(Size world, const PixelBox& viewport) {
    m_drawCalls = m_triangles = 0;
    m_pixels = 0;
    m_world = world;
    m_viewport = viewport;
    for (const GLuint program : {m_alphaTested, m_plain}) {
        glUseProgram(program);
        glUniform2f(glGetUniformLocation(program, "pointSize"), 2 / world.width, 2 / world.height);
    }
    glBindBuffer(GL_ARRAY_BUFFER, m_buffer);
    describe(kPosition, 2, GL_FLOAT, offsetof(Vertex, position));
    describe(kUv, 2, GL_FLOAT, offsetof(Vertex, uv));
    describe(kColor, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
    glViewport(viewport.left, viewport.bottom, viewport.right - viewport.left,
               viewport.top - viewport.bottom);
}

void Batch::use(GLuint texture, bool blends, const Reach& reach, std::optional<bool> nearest) {
    if (texture != m_texture || blends != m_blends || reach != m_reach ||
        nearest.value_or(m_nearest) != m_nearest) {
        m_isRunOpen = false;
        m_texture = texture;
        m_blends = blends;
        m_reach = reach;
        m_nearest = nearest.value_or(m_nearest);
    }
}

Batch::Run& Batch::currentRun() {
    if (!m_isRunOpen) {
        m_steps.push_back({true, m_runs.size()});
        m_runs.push_back({m_texture, m_blends, m_reach, m_shapes.size(), 0, m_nearest});
        m_isRunOpen = true;
    }
    return m_runs.back();
}

void Batch::add(const Vertex& a, const Vertex& b, const Vertex& c) {
    ++currentRun().shapeCount;
    m_shapes.push_back({{a, b, c, c}});
}

void Batch::addQuad(const std::array<Vertex, 4>& corners, const std::optional<Rect>& opaque) {
    ++currentRun().shapeCount;
    Shape& shape = m_shapes.emplace_back(Shape{corners, true});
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
    const bool isUpright = (isNear(across.y, 0, kPositionSlack) && isNear(up.x, 0, kPositionSlack)) ||
                           (isNear(across.x, 0, kPositionSlack) && isNear(up.y, 0, kPositionSlack));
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
    if (opaque && shape.isDivisible) {
        shape.opaque = Box{opaque->minX(), opaque->minY(), opaque->maxX(), opaque->maxY()};
    }
}

void Batch::command(std::function<void()> change) {
    m_isRunOpen = false;
    m_steps.push_back({false, m_commands.size()});
    m_commands.push_back(std::move(change));
}

void Batch::setAlphaTest(std::optional<float> threshold) {
    command([this, threshold] {
        glUseProgram(threshold ? m_alphaTested : m_plain);
        if (threshold) {
            glUniform1f(glGetUniformLocation(m_alphaTested, "threshold"), *threshold);
        }
    });
}

void Batch::submit() {
    hideCovered();
    for (const Step& step : m_steps) {
        if (step.isRun) {
            draw(m_runs[step.index]);
        } else {
            m_commands[step.index]();
        }
    }
    m_steps.clear();
    m_runs.clear();
    m_shapes.clear();
    m_pieces.clear();
    m_commands.clear();
    m_isRunOpen = false;
}

namespace {

bool overlaps(const auto& a, const auto& b) {
    return a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top;
}

/// Adds to `rest` the parts of `box` outside `hole`: at most four, side strips first.
template <class Box>
void subtract(const Box& box, const Box& hole, std::vector<Box>& rest) {
    if (!overlaps(box, hole)) {
        rest.push_back(box);
        return;
    }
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
    if (covers.size() < kMostCovers || place != covers.end()) {
        covers.insert(place, cover);
    }
    if (covers.size() > kMostCovers) {
        covers.pop_back();
    }
}

} // namespace

// From the last drawn to the first, each opaque rectangle covers what was drawn before it.
void Batch::hideCovered() {
    std::vector<Box> covers;
    for (std::size_t run = m_runs.size(); run-- > 0;) {
        const Run& current = m_runs[run];
        if (!current.reach.writesColor) {
            continue;
        }
        for (std::size_t index = current.firstShape + current.shapeCount; index-- > current.firstShape;) {
            Shape& shape = m_shapes[index];
            if (!shape.isDivisible) {
                continue;
            }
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
    if (isTouched) {
        shape.isDivided = true;
        shape.firstPiece = m_pieces.size();
        shape.pieceCount = pieces.size();
        m_pieces.insert(m_pieces.end(), pieces.begin(), pieces.end());
    }
}

// The whole pixels whose centres the rectangle certainly paints, within its scissor.
std::optional<Batch::Box> Batch::coverOf(const Shape& shape, const Run& run) const {
    if (!shape.opaque || run.reach.stencilled) {
        return std::nullopt;
    }
    const Box& opaque = *shape.opaque;
    const float pixelsAcross = static_cast<float>(m_viewport.right - m_viewport.left) / m_world.width;
    const float pixelsUp = static_cast<float>(m_viewport.top - m_viewport.bottom) / m_world.height;
    PixelBox inner{static_cast<int>(std::ceil(m_viewport.left + opaque.left * pixelsAcross)),
                   static_cast<int>(std::ceil(m_viewport.bottom + opaque.bottom * pixelsUp)),
                   static_cast<int>(std::floor(m_viewport.left + opaque.right * pixelsAcross)),
                   static_cast<int>(std::floor(m_viewport.bottom + opaque.top * pixelsUp))};
    if (run.reach.scissor) {
        inner = {
            std::max(inner.left, run.reach.scissor->left), std::max(inner.bottom, run.reach.scissor->bottom),
            std::min(inner.right, run.reach.scissor->right), std::min(inner.top, run.reach.scissor->top)};
    }
    if (inner.right <= inner.left || inner.top <= inner.bottom ||
        (inner.right - inner.left) * (inner.top - inner.bottom) < kSmallestCover) {
        return std::nullopt;
    }
    const auto toWorld = [](int pixel, int origin, float pixelsPerPoint) {
        return static_cast<float>(pixel - origin) / pixelsPerPoint;
    };
    return Box{toWorld(inner.left, m_viewport.left, pixelsAcross),
               toWorld(inner.bottom, m_viewport.bottom, pixelsUp),
               toWorld(inner.right, m_viewport.left, pixelsAcross),
               toWorld(inner.top, m_viewport.bottom, pixelsUp)};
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

void Batch::draw(const Run& run) {
    m_vertices.clear();
    for (std::size_t index = run.firstShape; index < run.firstShape + run.shapeCount; ++index) {
        const Shape& shape = m_shapes[index];
        const auto& corners = shape.corners;
        if (!shape.isQuad) {
            m_vertices.insert(m_vertices.end(), {corners[0], corners[1], corners[2]});
        } else if (!shape.isDivided) {
            m_vertices.insert(m_vertices.end(),
                              {corners[0], corners[1], corners[2], corners[2], corners[1], corners[3]});
        } else {
            for (std::size_t piece = 0; piece < shape.pieceCount; ++piece) {
                appendPiece(shape, m_pieces[shape.firstPiece + piece]);
            }
        }
    }
    if (m_vertices.empty()) {
        return;
    }
    m_pixels += pixelsOf(run);
    if (run.blends) {
        glEnable(GL_BLEND);
    } else {
        glDisable(GL_BLEND);
    }
    const auto count = static_cast<GLsizei>(m_vertices.size());
    glBindTexture(GL_TEXTURE_2D, run.texture);
    // Textures are made with the linear filter, which every other run keeps.
    if (run.nearest) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    }
    glBufferData(GL_ARRAY_BUFFER, count * GLsizeiptr{sizeof(Vertex)}, m_vertices.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, count);
    if (run.nearest) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    }
    ++m_drawCalls;
    m_triangles += count / 3;
}

double Batch::pixelsOf(const Run& run) const {
    const double across = static_cast<double>(m_viewport.right - m_viewport.left) / m_world.width;
    const double up = static_cast<double>(m_viewport.top - m_viewport.bottom) / m_world.height;
    const PixelBox clip = run.reach.scissor.value_or(m_viewport);
    const auto within = [&](const Box& box) {
        const double width = std::min<double>(m_viewport.left + box.right * across, clip.right) -
                             std::max<double>(m_viewport.left + box.left * across, clip.left);
        const double height = std::min<double>(m_viewport.bottom + box.top * up, clip.top) -
                              std::max<double>(m_viewport.bottom + box.bottom * up, clip.bottom);
        return std::max(width, 0.0) * std::max(height, 0.0);
    };
    double pixels = 0;
    for (std::size_t index = run.firstShape; index < run.firstShape + run.shapeCount; ++index) {
        const Shape& shape = m_shapes[index];
        if (!shape.isQuad || !shape.isDivisible) {
            const auto& corners = shape.corners;
            const double triangle = std::abs((corners[1].position - corners[0].position)
                                                 .cross(corners[2].position - corners[0].position)) /
                                    2 * across * up;
            pixels += shape.isQuad ? 2 * triangle : triangle;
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

} // namespace engine
