#pragma once

#include "engine/render/Image.h"

#include <GLES2/gl2.h>

namespace engine {

/// A colour buffer with a stencil, of the surface's size, that frames are drawn into and that keeps their
/// pixels from one to the next, for a surface that does not: a window's buffers are swapped, and hold
/// nothing known when drawing begins. Each frame ends copied onto the surface. Private to `Renderer`.
class KeptBuffer {
public:
    /// One that `isReady` says cannot be used, with a log line, when the context cannot make it.
    explicit KeptBuffer(PixelSize size);
    KeptBuffer(const KeptBuffer&) = delete;
    KeptBuffer& operator=(const KeptBuffer&) = delete;
    ~KeptBuffer();

    bool isReady() const { return m_isReady; }
    PixelSize size() const { return m_size; }
    /// Has what is drawn from now on go into it.
    void bind() const;
    /// Copies all of it onto the surface, pixel for pixel, and has drawing go there again. Its first copy is
    /// drawn, where a blit is offered too: the software rasteriser compiles the blit's own shaders as it is
    /// first used, at each start, twice the work of the rest of the first frame, which is shown sooner
    /// without them. The second frame pays for them, once.
    void show();

private:
    PixelSize m_size;
    GLuint m_framebuffer = 0;
    GLuint m_color = 0;
    GLuint m_stencil = 0;
    GLuint m_copy = 0;
    /// Copies between framebuffers as memory is copied, where the context has it; else `m_copy` draws.
    void (*m_blit)(GLint, GLint, GLint, GLint, GLint, GLint, GLint, GLint, GLbitfield, GLenum) = nullptr;
    bool m_hasShown = false;
    bool m_isReady = false;
};

} // namespace engine
