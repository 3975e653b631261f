#pragma once

#include "engine/render/Image.h"

#include <memory>

struct SDL_Window;

namespace engine {

/// An SDL window with a current OpenGL ES 2.0 context that has a stencil.
class GlSurface {
public:
    enum class Kind { Window, Offscreen };

    /// Null, with one line in the log, when there is no display (for a window) or no OpenGL ES. A window
    /// starts hidden.
    static std::unique_ptr<GlSurface> open(Kind kind, const std::string& title, PixelSize size);
    /// Starts the video system for surfaces of this kind, as `open` does, so that the display can be asked
    /// about before the surface, whose graphics driver takes long to start, is made. False, with one line in
    /// the log, when there is no display. Each start that succeeds is ended by `stopVideo`; a surface ends
    /// its own.
    static bool startVideo(Kind kind);
    static void stopVideo();

    GlSurface() = default;
    GlSurface(const GlSurface&) = delete;
    GlSurface& operator=(const GlSurface&) = delete;
    ~GlSurface();

    SDL_Window* window() const { return m_window; }

private:
    SDL_Window* m_window = nullptr;
    void* m_context = nullptr;
};

} // namespace engine
