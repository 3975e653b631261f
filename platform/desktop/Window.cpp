/*
 * Drives the game's director from an SDL window. Video is started first, then the window is
 * opened, and then the loop runs until the director has ended: it takes the waiting events, steps
 * the game by as many frames as the clock asks for, and draws the last of them. Touches and
 * drawing share one fitting of the world to the surface, so a press lands on what is seen under
 * it. When timings are asked for, the processor time of the frames is printed as well.
 */
#include "platform/desktop/Window.h"

#include "engine/core/Clock.h"
#include "engine/render/GlSurface.h"
#include "engine/scene/Director.h"
#include "engine/scene/InputDispatcher.h"
#include "engine/scene/TextLabel.h"

#include <SDL.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fmt/core.h>
#include <fstream>
#include <sstream>
#include <thread>
#include <unistd.h>

using engine::director;
using engine::InputDispatcher;
using engine::PixelSize;

namespace {

using Ticker = std::chrono::steady_clock;

constexpr auto kFrame = Ticker::duration(std::chrono::seconds(1)) / engine::kFramesPerSecond;
/// A slow display is made up for by stepping more than once a picture; a longer gap is a stall, and is
/// dropped.
constexpr int kMostStepsAtOnce = 6;
constexpr PixelSize kSmallestWindow{480, 270};
constexpr float kMostOfDisplay = 0.9f;
constexpr int kMouseTouch = 0;
constexpr std::uint64_t kStatisticsMilliseconds = 500;

// Needs SDL's video to be running. When the display gives no bounds, the empty size makes sizeFor
// answer with the design's own.
PixelSize sizeForDisplay() {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) {
        return Window::sizeFor({});
    }
    return Window::sizeFor({usable.w, usable.h});
}

/// The user and system time of a process or thread in clock ticks, from its `stat`, and its name; none when
/// the file cannot be read, as for a thread that has just ended.
std::optional<std::pair<double, std::string>> ticksOf(const std::filesystem::path& stat) {
    std::ifstream file(stat);
    const std::string text((std::istreambuf_iterator<char>(file)), {});
    const std::size_t nameStart = text.find('(');
    // The last ')' is the one that ends the name, since a name may hold brackets and spaces
    // itself, as in "12 (a) b) S 1".
    const std::size_t nameEnd = text.rfind(')');
    if (nameStart == std::string::npos || nameEnd == std::string::npos || nameEnd < nameStart ||
        nameEnd + 2 > text.size()) {
        return std::nullopt;
    }
    // After the name: the state, then fields 4 to 13, then the user and system time.
    std::istringstream fields(text.substr(nameEnd + 2));
    std::string field;
    double spent = 0;
    // The state is field 3. Reading fields 3 to 15 leaves the index at 16; a text that ends early
    // leaves it at 15 or less, which is how the check below tells a short line.
    int index = 3;
    for (; index <= 15 && fields >> field; ++index) {
        if (index >= 14) {
            spent += std::strtod(field.c_str(), nullptr);
        }
    }
    if (index <= 15) {
        return std::nullopt;
    }
    return std::pair{spent, text.substr(nameStart + 1, nameEnd - nameStart - 1)};
}

} // namespace

// The shape is held between 4:3 and the design's, and the height is the least of the design's,
// nine tenths of the display's, and what nine tenths of its width allow. A display of 1024 by 768
// gives 922 by 691, if the design is at least that high. An upright display counts as 4:3, and
// there the width sets the limit.
PixelSize Window::sizeFor(PixelSize display) {
    constexpr engine::Size kDesign = engine::kDesignSize;
    constexpr float kNarrowest = 4.0f / 3;
    // A 16:9 display, or one a shade narrower than the design, takes the design's shape.
    constexpr float kWide = 16.0f / 9 - 0.01f;
    if (display.width <= 0 || display.height <= 0) {
        return {static_cast<int>(kDesign.width), static_cast<int>(kDesign.height)};
    }
    const auto width = static_cast<float>(display.width);
    const auto height = static_cast<float>(display.height);
    const float shape =
        width / height >= kWide ? kDesign.width / kDesign.height : std::max(width / height, kNarrowest);
    const float tall = std::min({kDesign.height, kMostOfDisplay * height, kMostOfDisplay * width / shape});
    return {static_cast<int>(std::ceil(tall * shape)), static_cast<int>(tall)};
}

// Gives the ticks of the main thread, of the threads whose name starts with "llvmpipe", and of all
// the rest, in that order; all are zero when the process cannot be read. The whole is read before
// the threads, whose sum may have overtaken it by then, so the rest is held at 0 or more.
std::array<double, 3> Window::processorTicks(const std::filesystem::path& process) {
    std::array<double, 3> ticks{};
    const auto whole = ticksOf(process / "stat");
    if (!whole) {
        return ticks;
    }
    // The main thread's id is the process's number. It is taken from the file, as the path may be
    // a link such as /proc/self that does not name it.
    std::ifstream stat(process / "stat");
    std::string main;
    stat >> main;
    std::error_code ignored;
    for (const auto& task : std::filesystem::directory_iterator(process / "task", ignored)) {
        if (const auto thread = ticksOf(task.path() / "stat")) {
            const bool isMain = task.path().filename() == main;
            if (isMain || thread->second.starts_with("llvmpipe")) {
                ticks.at(isMain ? 0 : 1) += thread->first;
            }
        }
    }
    // The process's own count keeps the time of the threads that have ended, as decoding workers do.
    ticks[2] = std::max(0.0, whole->first - ticks[0] - ticks[1]);
    return ticks;
}

Window::Display::~Display() {
    engine::GlSurface::stopVideo();
}

// Video comes first, because the display can be measured only while it runs. The director gets its
// size here, before there is a window. A size counts as given only when both sides are above zero,
// so 800 by 0 is measured from the display instead.
std::unique_ptr<Window::Display> Window::startDisplay(PixelSize size) {
    if (!engine::GlSurface::startVideo(engine::GlSurface::Kind::Window)) {
        return nullptr;
    }
    auto display = std::make_unique<Display>();
    display->windowSize = size.width > 0 && size.height > 0 ? size : sizeForDisplay();
    director().setWindowSize({display->windowSize.width, display->windowSize.height});
    return display;
}

std::unique_ptr<Window> Window::open(const std::string& title, PixelSize size) {
    const bool sizeIsGiven = size.width > 0 && size.height > 0;
    auto surface = engine::GlSurface::open(engine::GlSurface::Kind::Window, title, kSmallestWindow);
    if (!surface) {
        return nullptr;
    }
    if (!sizeIsGiven) {
        size = sizeForDisplay();
    }
    // Moving the surface into the Window below moves only its owner, so this handle stays good.
    SDL_Window* handle = surface->window();
    SDL_SetWindowMinimumSize(handle, kSmallestWindow.width, kSmallestWindow.height);
    // The size is set before the position, as SDL centres a window by the size it has at that
    // moment.
    SDL_SetWindowSize(handle, size.width, size.height);
    SDL_SetWindowPosition(handle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    auto window = std::make_unique<Window>(std::move(surface));
    // Returning here destroys the Window, and with it the surface it owns.
    if (!window->m_renderer.isReady()) {
        return nullptr;
    }
    director().setWindowSize({size.width, size.height});
    SDL_ShowWindow(handle);
    return window;
}

Window::Window(std::unique_ptr<engine::GlSurface> surface) : m_surface(std::move(surface)) {
    if (std::getenv(kTimingsVariable) != nullptr) {
        m_timedSince = processorTicks();
        using Keeping = engine::GlSurface::Keeping;
        const Keeping keeping = m_surface->keeping();
        fmt::print(stderr, "reelhaven: frames are kept {}\n",
                   keeping == Keeping::Aged        ? "on the window's buffers, as old as the context says"
                   : keeping == Keeping::Preserved ? "on the window's preserved buffers"
                   : keeping == Keeping::CopiedInParts
                       ? "on the window's buffer, copied onto it where changed"
                       : "on a buffer of their own, copied onto the window");
    }
    // SDL would otherwise make mouse events out of touches too, and each finger would arrive
    // twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front also reaches the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_GL_SetSwapInterval(1);
}

Window::~Window() = default;

// Keeps the game's time by `due`, the moment at which the next frame should start.
// `afterFirstFrame` may be empty, and is called at most once.
void Window::run(const std::function<void()>& afterFirstFrame) {
    auto due = Ticker::now();
    while (!director().hasEnded()) {
        std::this_thread::sleep_until(due);
        for (SDL_Event event; SDL_PollEvent(&event);) {
            handle(event);
        }
        // Without an event to fetch it into, SDL_WaitEvent leaves the event in the queue for the
        // poll of the next pass. No steps are made meanwhile, and a long absence is then dropped
        // as a stall. A closing window does not wait, as no further event may come to wake it.
        if (m_minimised && !m_closing) {
            SDL_WaitEvent(nullptr);
            continue;
        }
        // With frames of about 16.7 ms, waking 40 ms late gives 1 + 2 = 3 steps, and `due` moves
        // on by 50 ms, to 10 ms ahead. Waking 200 ms late would give 12, so one step is made and
        // the clock starts afresh from now.
        auto steps = 1 + (Ticker::now() - due) / kFrame;
        if (steps > kMostStepsAtOnce) {
            steps = 1;
            due = Ticker::now();
        }
        due += steps * kFrame;
        // The steps made to catch up draw nothing; only the last one is handed `present`. Any step
        // may end the game, so that is asked again before each.
        for (; steps > 1 && !director().hasEnded(); --steps) {
            director().step();
        }
        if (!director().hasEnded()) {
            // Read before the step, since presenting sets the flag.
            const bool isFirst = !m_hasShownAFrame;
            director().step([this] { present(); });
            if (isFirst && afterFirstFrame) {
                afterFirstFrame();
            }
        }
        syncTextInput();
    }
    m_statistics.reset();
}

// Scales the world as large as it fits with its shape kept, and centres it. A world of 1280 by 720
// on a surface of 1024 by 768 is scaled by 0.8 to 1024 by 576, with 96 left free below and above.
// The floor of 1 keeps toWorld from dividing by zero.
engine::Renderer::Viewport Window::fit(engine::Size world, PixelSize surface) {
    const float scale = std::min(static_cast<float>(surface.width) / world.width,
                                 static_cast<float>(surface.height) / world.height);
    const int width = std::max(1, static_cast<int>(std::lround(world.width * scale)));
    const int height = std::max(1, static_cast<int>(std::lround(world.height * scale)));
    return {(surface.width - width) / 2, (surface.height - height) / 2, width, height};
}

void Window::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        // Set first, so that window events still to come cannot bring the game back to the
        // foreground. The game is sent to the background before it ends, unless minimising has
        // already done so.
        m_closing = true;
        if (!director().isInBackground()) {
            director().enterBackground();
        }
        director().end();
        break;
    case SDL_WINDOWEVENT:
        handleWindowEvent(event);
        break;
    case SDL_KEYDOWN:
        handleKey(event);
        break;
    case SDL_TEXTINPUT:
        InputDispatcher::get().typeText(event.text.text);
        break;
    default:
        handlePointer(event);
        break;
    }
}

// SDL may report one change by several events; `m_minimised` lets only the first of them through,
// so that calls to background and foreground come in pairs.
void Window::handleWindowEvent(const SDL_Event& event) {
    const Uint8 change = event.window.event;
    const bool returned = change == SDL_WINDOWEVENT_RESTORED || change == SDL_WINDOWEVENT_MAXIMIZED ||
                          change == SDL_WINDOWEVENT_SHOWN;
    if (m_closing) {
        return;
    }
    if (change == SDL_WINDOWEVENT_EXPOSED) {
        // The window system may have lost what the window showed: the next frame is shown whole.
        m_isExposed = true;
    }
    if (change == SDL_WINDOWEVENT_MINIMIZED && !m_minimised) {
        m_minimised = true;
        // The release of a held button or finger may not reach a minimised window, so open touches
        // are ended here.
        InputDispatcher::get().cancelTouches();
        director().enterBackground();
    } else if (returned && m_minimised) {
        m_minimised = false;
        // What the window showed may have been lost while it was away.
        m_renderer.redrawWhole();
        director().enterForeground();
    }
}

// SDL gives the mouse in window units and fingers as fractions of the window, so the mouse is
// divided by the window's size, and both go through toWorld as fractions.
void Window::handlePointer(const SDL_Event& event) {
    InputDispatcher& input = InputDispatcher::get();
    const auto mouseAt = [this](int x, int y) {
        const PixelSize size = windowSize();
        return toWorld(static_cast<float>(x) / static_cast<float>(size.width),
                       static_cast<float>(y) / static_cast<float>(size.height));
    };
    const auto fingerAt = [&] { return toWorld(event.tfinger.x, event.tfinger.y); };
    // Finger 0 becomes touch 1, so that no finger takes the mouse's 0.
    const auto fingerId = [&] { return kMouseTouch + 1 + static_cast<int>(event.tfinger.fingerId & 0xffff); };

    if (event.type == SDL_MOUSEBUTTONDOWN && event.button.button == SDL_BUTTON_LEFT) {
        input.touchBegan(mouseAt(event.button.x, event.button.y), kMouseTouch);
    } else if (event.type == SDL_MOUSEBUTTONUP && event.button.button == SDL_BUTTON_LEFT) {
        input.touchEnded(mouseAt(event.button.x, event.button.y), kMouseTouch);
    } else if (event.type == SDL_MOUSEMOTION && (event.motion.state & SDL_BUTTON_LMASK)) {
        // Motion with the left button held is a drag; this has to be asked before the plain motion
        // below, which would match it too.
        input.touchMoved(mouseAt(event.motion.x, event.motion.y), kMouseTouch);
    } else if (event.type == SDL_MOUSEMOTION && event.motion.which != SDL_TOUCH_MOUSEID) {
        input.pointerMoved();
    } else if (event.type == SDL_FINGERDOWN) {
        input.touchBegan(fingerAt(), fingerId());
    } else if (event.type == SDL_FINGERUP) {
        input.touchEnded(fingerAt(), fingerId());
    } else if (event.type == SDL_FINGERMOTION) {
        input.touchMoved(fingerAt(), fingerId());
    }
}

void Window::handleKey(const SDL_Event& event) {
    InputDispatcher& input = InputDispatcher::get();
    const SDL_Keycode key = event.key.keysym.sym;
    // Comes before the check for repeats, so that a held backspace goes on deleting, while the
    // other keys act once a press.
    if (key == SDLK_BACKSPACE) {
        input.backspace();
    }
    if (event.key.repeat) {
        return;
    }
    if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) {
        input.backKey();
    } else if (key == SDLK_RETURN || key == SDLK_KP_ENTER) {
        input.returnKey();
    }
}

// Called once each pass of the loop. SDL's own state is compared, so text input is switched only
// when the wish has changed.
void Window::syncTextInput() {
    const bool wanted = InputDispatcher::get().wantsText();
    if (wanted && !SDL_IsTextInputActive()) {
        SDL_StartTextInput();
    } else if (!wanted && SDL_IsTextInputActive()) {
        SDL_StopTextInput();
    }
}

void Window::present() {
    const engine::Size world = director().visibleSize();
    const PixelSize surface = surfaceSize();
    // A frame draws only what changed since the buffer it is drawn on was drawn: on the window's own buffers
    // where they keep their pixels, else on a buffer of the renderer's own, copied onto the window.
    if (m_surface->keeping() == engine::GlSurface::Keeping::Nothing) {
        m_renderer.keepPixelsFor(surface);
    } else {
        // Pixels kept at another size cannot be built on, so a change of size draws everything
        // anew.
        if (surface != std::exchange(m_drawnSize, surface)) {
            m_renderer.redrawWhole();
        }
        m_renderer.drawOnBufferOfAge(m_surface->bufferAge());
    }
    m_renderer.beginFrame(world, fit(world, surface));
    director().draw(m_renderer);
    if (director().showsStats()) {
        drawStatistics();
    }
    m_renderer.endFrame();
    // Left without a value, this has the whole window shown. A list, even an empty one, names just
    // the parts that changed.
    std::optional<std::vector<engine::GlSurface::Part>> changed;
    const bool isExposed = std::exchange(m_isExposed, false);
    if (const auto drawnIn = m_renderer.drawnIn(); drawnIn && !isExposed) {
        changed.emplace();
        for (const auto& box : *drawnIn) {
            changed->push_back({box.x, box.y, box.width, box.height});
        }
    }
    m_surface->show(changed);
    // `./dev bench` times the start from the exec to this line.
    if (!std::exchange(m_hasShownAFrame, true) && std::getenv(kTimingsVariable) != nullptr) {
        std::fputs(kFirstFrameLine, stderr);
        std::fflush(stderr);
    }
    timeFrames();
}

// Returns at once when timings are off, and then counts no frames. Otherwise the ticks since the
// last report are shared out over the frames: at 100 ticks a second, 30 ticks over 60 frames are 5
// ms a frame.
void Window::timeFrames() {
    if (!m_timedSince || ++m_framesTimed < kTimedFrames) {
        return;
    }
    const std::array<double, 3> now = processorTicks();
    const double millisecondsATick = 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
    const auto aFrame = [&](std::size_t which) {
        return (now.at(which) - m_timedSince->at(which)) * millisecondsATick / m_framesTimed;
    };
    fmt::print(stderr, fmt::runtime(kFrameTimesLine), m_framesTimed, aFrame(0), aFrame(1), aFrame(2));
    std::fflush(stderr);
    m_timedSince = now;
    m_framesTimed = 0;
}

void Window::drawStatistics() {
    if (!m_statistics) {
        m_statistics = engine::create<engine::TextLabel>();
        m_statistics->setAnchor({});
        m_statistics->setOutline(2);
    }
    ++m_framesCounted;
    // The text changes at most twice a second, so that it can be read: 30 frames in 500 ms make 60
    // fps. The count and its starting time are reset together.
    if (const std::uint64_t elapsed = SDL_GetTicks64() - m_countedSince; elapsed >= kStatisticsMilliseconds) {
        const double perSecond = 1000.0 * std::exchange(m_framesCounted, 0) / static_cast<double>(elapsed);
        m_statistics->setText(
            fmt::format("{:.0f} fps, {} draw calls", perSecond, m_renderer.statistics().drawCalls));
        m_countedSince += elapsed;
    }
    // The label belongs to no scene, so it is drawn by hand, over what the director has drawn.
    m_statistics->visit(m_renderer, {});
}

PixelSize Window::windowSize() const {
    PixelSize size;
    SDL_GetWindowSize(m_surface->window(), &size.width, &size.height);
    return size;
}

// In pixels, where windowSize is in the system's units: on a display of double density a window of
// 800 by 450 may have a surface of 1600 by 900.
PixelSize Window::surfaceSize() const {
    PixelSize size;
    SDL_GL_GetDrawableSize(m_surface->window(), &size.width, &size.height);
    return size;
}

// Undoes `fit`, and turns `down` over, since the world counts upwards. With the 1280 by 720 world
// on 1024 by 768, 0.5 across and 0.25 down is pixel 512, 576 - 96 = 480 of the view, and so 640,
// 600 in the world. A point on the bars beside the view falls outside the world's bounds.
engine::Vec2 Window::toWorld(float across, float down) const {
    const engine::Size world = director().visibleSize();
    const PixelSize surface = surfaceSize();
    const auto view = fit(world, surface);
    const engine::Vec2 pixel{across * static_cast<float>(surface.width) - static_cast<float>(view.x),
                             (1 - down) * static_cast<float>(surface.height) - static_cast<float>(view.y)};
    return {pixel.x * world.width / static_cast<float>(view.width),
            pixel.y * world.height / static_cast<float>(view.height)};
}
