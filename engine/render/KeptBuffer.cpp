/*
 * Keeps a frame's pixels in a texture behind a framebuffer and copies them to the surface when the
 * frame ends. The constructor builds the buffers and the copy program and looks for a blit; `bind`
 * sends drawing into the texture, and `show` copies it out and leaves the surface bound.
 * Everything here, the destructor included, needs the same context current. `show` changes GL
 * state and does not restore it, so whoever draws next must set what it relies on.
 */
#include "engine/render/KeptBuffer.h"

#include "engine/core/Log.h"

#include <GLES2/gl2ext.h>
#include <SDL.h>
#include <array>
#include <string_view>
#include <utility>

namespace engine {
namespace {

// These slots tie the shader's attributes, bound by name in `makeCopyProgram`, to the arrays that
// `show` sets.
enum Attribute : GLuint { kPosition, kUv };

bool has(std::string_view extension) {
    // The string is null when no context is current, which counts as not having the extension.
    const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    return extensions && std::string_view(extensions).find(extension) != std::string_view::npos;
}

constexpr const char* kVertexShader = R"(
    attribute vec2 position;
    attribute vec2 uv;
    varying vec2 texel;
    void main() {
        gl_Position = vec4(position, 0.0, 1.0);
        texel = uv;
    }
)";

constexpr const char* kFragmentShader = R"(
    precision mediump float;
    uniform sampler2D picture;
    varying vec2 texel;
    void main() {
        gl_FragColor = texture2D(picture, texel);
    }
)";

// Gives 0 on failure. Compile results are not asked for, since a shader that did not compile makes
// the link fail, and that is tested.
GLuint makeCopyProgram() {
    const GLuint program = glCreateProgram();
    for (const auto& [kind, source] :
         {std::pair{GL_VERTEX_SHADER, kVertexShader}, std::pair{GL_FRAGMENT_SHADER, kFragmentShader}}) {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
        // Only marks the shader for deletion: attached, it lives as long as the program.
        glDeleteShader(shader);
    }
    // Locations take effect at the next link, so they must be bound before it.
    glBindAttribLocation(program, kPosition, "position");
    glBindAttribLocation(program, kUv, "uv");
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE) {
        glDeleteProgram(program);
        return 0;
    }
    return program;
}

/// A stencil of eight bits, packed with a depth where only that is offered.
GLenum stencilFormat() {
    const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    return extensions && std::strstr(extensions, "GL_OES_packed_depth_stencil") ? GL_DEPTH24_STENCIL8_OES
                                                                                : GL_STENCIL_INDEX8;
}

/// The names of a framebuffer's two bindings, the same in every version that has them.
constexpr GLenum kReadFramebuffer = 0x8CA8;
constexpr GLenum kDrawFramebuffer = 0x8CA9;

/// A software rasteriser shades a copy drawn as a picture at the cost of any other picture, a frame's worth
/// of work, and copies a blit with the memory's own.
void* findBlit() {
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    const char* name = version && std::string_view(version).starts_with("OpenGL ES 3") ? "glBlitFramebuffer"
                       : has("GL_NV_framebuffer_blit")                                 ? "glBlitFramebufferNV"
                       : has("GL_ANGLE_framebuffer_blit") ? "glBlitFramebufferANGLE"
                                                          : nullptr;
    // The lookup may itself give null, and `show` then draws every copy.
    return name ? SDL_GL_GetProcAddress(name) : nullptr;
}

} // namespace

KeptBuffer::KeptBuffer(PixelSize size)
    : m_size(size), m_copy(makeCopyProgram()), m_blit(reinterpret_cast<decltype(m_blit)>(findBlit())) {
    glGenTextures(1, &m_color);
    glBindTexture(GL_TEXTURE_2D, m_color);
    // The default minifying filter wants mipmaps, and without them the texture would sample as
    // black. OpenGL ES 2.0 also demands clamping for sides that are not powers of two, such as
    // 1280x720.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Reserves the memory only: the pixels are undefined until a frame has been drawn over all of
    // them.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size.width, size.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glGenRenderbuffers(1, &m_stencil);
    glBindRenderbuffer(GL_RENDERBUFFER, m_stencil);
    const GLenum format = stencilFormat();
    glRenderbufferStorage(GL_RENDERBUFFER, format, size.width, size.height);
    glGenFramebuffers(1, &m_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_color, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, m_stencil);
    // ES 2.0 has no joint attachment point for depth and stencil, so the packed buffer is attached
    // to each of the two.
    if (format == GL_DEPTH24_STENCIL8_OES) {
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, m_stencil);
    }
    // On failure the object still exists and frees its names as usual, but must not be drawn into.
    m_isReady = m_copy != 0 && glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!m_isReady) {
        log::warning("Cannot keep a frame's pixels of {}x{}: every frame is drawn whole", size.width,
                     size.height);
    }
}

KeptBuffer::~KeptBuffer() {
    // GL ignores the name 0, so a copy program that failed to link needs no test here.
    glDeleteFramebuffers(1, &m_framebuffer);
    glDeleteRenderbuffers(1, &m_stencil);
    glDeleteTextures(1, &m_color);
    glDeleteProgram(m_copy);
}

void KeptBuffer::bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
}

// A texel to a pixel, on whole pixels, sampled nearest and not blended: each pixel as it was drawn.
void KeptBuffer::show() {
    // The scissor would clip the blit as well as the draw, so it goes off before either.
    glDisable(GL_SCISSOR_TEST);
    // The exchange returns the old value: false on the first call, which falls through to the
    // draw, and true from then on. Without a blit it is not reached, and every copy is drawn.
    if (m_blit && std::exchange(m_hasShown, true)) {
        glBindFramebuffer(kReadFramebuffer, m_framebuffer);
        glBindFramebuffer(kDrawFramebuffer, 0);
        m_blit(0, 0, m_size.width, m_size.height, 0, 0, m_size.width, m_size.height, GL_COLOR_BUFFER_BIT,
               GL_NEAREST);
        // Binds both the reading and the drawing side to the surface again.
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        return;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, m_size.width, m_size.height);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_BLEND);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glUseProgram(m_copy);
    // The sampler `picture` is never set and so reads texture unit 0, which must be the active
    // unit here.
    glBindTexture(GL_TEXTURE_2D, m_color);
    // With no buffer bound, the pointers below are addresses in memory; with one, they would be
    // taken as offsets into it. The corners are static, so the addresses stay valid after the
    // call.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    // Two triangles over the surface: x, y, then u, v.
    static constexpr std::array<GLfloat, 16> kCorners{-1, -1, 0, 0, 1, -1, 1, 0, -1, 1, 0, 1, 1, 1, 1, 1};
    constexpr GLsizei kStride = 4 * sizeof(GLfloat);
    glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, kStride, kCorners.data());
    glVertexAttribPointer(kUv, 2, GL_FLOAT, GL_FALSE, kStride, kCorners.data() + 2);
    glEnableVertexAttribArray(kPosition);
    glEnableVertexAttribArray(kUv);
    // The copy program reads slots 0 and 1 only; an array left enabled in slot 2 would keep a
    // pointer that is not set here.
    glDisableVertexAttribArray(2);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

} // namespace engine
