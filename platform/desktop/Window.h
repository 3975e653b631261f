#pragma once

#include "engine/render/Renderer.h"

#include <array>
#include <filesystem>
#include <functional>
#include <optional>

union SDL_Event;

namespace engine {
class GlSurface;
class TextLabel;
} // namespace engine

/// The game's window and frame loop: mouse, touch and keys go in, frames come out at a fixed 1/60 s.
///
///     if (const auto window = Window::open("Reelhaven"); window && engine::director().launch(app))
///     window->run();
///
/// The world is 768 points high and takes its width from the window as it opens. Screens are laid out for
/// that width, so a later resize scales the picture and fills the rest with black bars.
///
/// The game itself launches between starting the display and opening the window, whose graphics driver takes
/// longer to start than anything else before the first frame: meanwhile the first scene's pictures decode.
///
///     const auto display = Window::startDisplay();
///     if (display && engine::director().launch(app)) {
///         engine::TextureCache::get().decodePreloadsNow();
///         if (const auto window = Window::open("Reelhaven", display->windowSize)) window->run();
///     }
class Window {
public:
    /// The display, started ahead of the window.
    struct Display {
        Display() = default;
        Display(const Display&) = delete;
        Display& operator=(const Display&) = delete;
        ~Display();
        /// What the window opens at: the director has it as its visible size.
        engine::PixelSize windowSize;
    };

    /// Null, with one clear line in the log, when there is no display. Takes a window size that suits the
    /// display unless one is given, and sets the director's visible size, so it comes before the launch.
    static std::unique_ptr<Display> startDisplay(engine::PixelSize size = {});
    /// Null, with one clear line in the log, when there is no display or no OpenGL ES. Sets the director's
    /// visible size, so it comes before the launch unless `startDisplay` set it. Without a size it takes one
    /// that suits the display.
    static std::unique_ptr<Window> open(const std::string& title, engine::PixelSize size = {});
    explicit Window(std::unique_ptr<engine::GlSurface> surface);
    ~Window();

    /// Returns when the director has ended. Minimising is going to the background; closing is going to the
    /// background, then ending. Esc is the back key. `afterFirstFrame` runs once the first frame is shown.
    void run(const std::function<void()>& afterFirstFrame = {});

    /// The window that suits a display of this usable size: most of it, no bigger than the design, of the
    /// design's shape on a wide display and of the display's own on a narrower one, down to 4:3, so that the
    /// game lays itself out for that shape rather than draw the design's small within a band of the screen.
    static engine::PixelSize sizeFor(engine::PixelSize display);

    /// The largest part of a surface that has the world's shape, centred.
    static engine::Renderer::Viewport fit(engine::Size world, engine::PixelSize surface);

    /// With this variable set in its environment, the game writes `kFirstFrameLine` to its standard error
    /// once its first frame is shown, for `./dev bench` to time its start.
    static constexpr const char* kTimingsVariable = "REELHAVEN_TIMINGS";
    static constexpr const char* kFirstFrameLine = "reelhaven: the first frame is shown\n";
    /// With it set, the game also writes, every `kTimedFrames` frames shown, the processor time that a frame
    /// took on average of the main thread, of the software rasteriser's threads and of the others, which
    /// other work on the machine does not change: `kFrameTimesLine` with the four numbers.
    static constexpr int kTimedFrames = 300;
    /// The processor time of a process (a folder such as /proc/self) so far, in clock ticks: of its main
    /// thread, of the software rasteriser's threads (which it names after itself), and of the others, the
    /// threads that have ended among them; zeros when it cannot be read.
    static std::array<double, 3> processorTicks(const std::filesystem::path& process = "/proc/self");
    static constexpr const char* kFrameTimesLine = "reelhaven: {} frames shown: a frame took {:.2f} ms of "
                                                   "processor time on the main thread, {:.2f} ms on "
                                                   "the rasteriser's threads, {:.2f} ms on the others\n";

private:
    void handle(const SDL_Event& event);
    void handleWindowEvent(const SDL_Event& event);
    void handlePointer(const SDL_Event& event);
    void handleKey(const SDL_Event& event);
    void syncTextInput();
    void present();
    void drawStatistics();
    void timeFrames();

    engine::PixelSize windowSize() const;
    engine::PixelSize surfaceSize() const;
    /// From fractions of the window, counted from its top left.
    engine::Vec2 toWorld(float across, float down) const;

    std::unique_ptr<engine::GlSurface> m_surface;
    engine::Renderer m_renderer;
    engine::RefPtr<engine::TextLabel> m_statistics;
    std::uint64_t m_countedSince = 0;
    int m_framesCounted = 0;
    bool m_minimised = false;
    bool m_closing = false;
    bool m_hasShownAFrame = false;
    /// The window system asked for the window to be shown again: the next frame is shown whole.
    bool m_isExposed = false;
    /// The size of the surface that the last frame was drawn on.
    engine::PixelSize m_drawnSize;
    /// The processor time of the main thread, the rasteriser's threads and the others, in clock ticks, when
    /// the frames now counted began; none unless `kTimingsVariable` is set.
    std::optional<std::array<double, 3>> m_timedSince;
    int m_framesTimed = 0;
};
