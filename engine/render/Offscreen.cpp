/*
 * Renders frames into a surface that is never shown, by pairing an offscreen `GlSurface` with a
 * `Renderer` of the same size.
 */
#include "engine/render/Offscreen.h"

#include "engine/render/GlSurface.h"

namespace engine {

std::unique_ptr<Offscreen> Offscreen::open(PixelSize size) {
    auto surface = GlSurface::open(GlSurface::Kind::Offscreen, "", size);
    if (!surface) {
        return nullptr;
    }
    auto offscreen = std::make_unique<Offscreen>(std::move(surface), size);
    // A renderer that is not ready gives null too, so a caller has one failure to test for.
    return offscreen->renderer().isReady() ? std::move(offscreen) : nullptr;
}

Offscreen::Offscreen(std::unique_ptr<GlSurface> surface, PixelSize size)
    : m_size(size), m_surface(std::move(surface)), m_renderer(std::make_unique<Renderer>()) {
    // Never swapped, its pixels stay as the last frame left them.
    m_renderer->setSurfaceKeepsPixels(true);
}

Offscreen::~Offscreen() = default;

// `draw` runs between the frame's begin and end, and must not keep the renderer.
void Offscreen::render(const std::function<void(Renderer&)>& draw) {
    m_renderer->beginFrame({m_size.width, m_size.height}, {0, 0, m_size.width, m_size.height});
    draw(*m_renderer);
    m_renderer->endFrame();
    m_renderer->finish();
}

void Offscreen::render(Node& root) {
    // Capturing `root` by reference is enough, as the call runs the function before it returns.
    render([&root](Renderer& renderer) { root.visit(renderer, {}); });
}

} // namespace engine
