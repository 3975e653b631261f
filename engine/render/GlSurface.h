#pragma once

#include "engine/render/Image.h"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

struct SDL_Window;

namespace engine {

/// Whether a list of extensions, as a context or its window system gives it, names this one.
bool listsExtension(const char* extensions, std::string_view extension);

/// An SDL window with a current OpenGL ES 2.0 context that has a stencil.
class GlSurface {
public:
    enum class Kind { Window, Offscreen };
    /// How a window's shown buffers keep what was drawn on them, as the context says, best first.
    enum class Keeping {
        /// Swapped, and the context tells what each buffer holds as drawing begins (its age).
        Aged,
        /// Swapped, and preserved: the buffer drawn next holds the frame last shown.
        Preserved,
        /// Copied onto the window where the frame changed, so that it keeps the frame; swapped only as the
        /// window takes a new size.
        CopiedInParts,
        /// Nothing known after a swap.
        Nothing,
    };
    /// A rectangle of the surface, in pixels from its bottom left.
    struct Part {
        int x = 0, y = 0, width = 0, height = 0;
    };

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

    /// For a window: how its buffers keep a frame's pixels. An offscreen surface is never swapped, and keeps
    /// them.
    Keeping keeping() const { return m_keeping; }
    /// Which frame the buffer drawn next holds, as `Renderer::drawOnBufferOfAge` takes it: that many frames
    /// before the next (1, the last one shown), or nothing known (0).
    int bufferAge() const;
    /// Shows what was drawn: swaps the buffers or, for one whose parts are copied, copies the `changed` parts
    /// onto the window (none for all of it).
    void show(const std::optional<std::vector<Part>>& changed);

private:
    struct System;

    SDL_Window* m_window = nullptr;
    void* m_context = nullptr;
    std::unique_ptr<System> m_system;
    Keeping m_keeping = Keeping::Nothing;
};

} // namespace engine
