#pragma once

#include "engine/render/Renderer.h"

namespace engine {

class GlSurface;

/// A surface to draw on without a display, for screenshots, pixel tests and measuring. One at a time, and not
/// beside a window.
class Offscreen {
public:
    /// Null, with a log line, when the machine has no OpenGL ES.
    static std::unique_ptr<Offscreen> open(PixelSize size);
    Offscreen(std::unique_ptr<GlSurface> surface, PixelSize size);
    ~Offscreen();

    Renderer& renderer() { return *m_renderer; }
    PixelSize size() const { return m_size; }

    /// Draws one frame, a point to the pixel, and waits for it.
    void render(const std::function<void(Renderer&)>& draw);
    void render(Node& root);
    /// The frame drawn last.
    Image pixels() { return m_renderer->readPixels(); }
    bool savePng(const std::string& path) { return pixels().savePng(path); }

private:
    PixelSize m_size;
    std::unique_ptr<GlSurface> m_surface;
    std::unique_ptr<Renderer> m_renderer;
};

} // namespace engine
