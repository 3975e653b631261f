#include "engine/render/GlSurface.h"

#include "engine/core/Log.h"
#include "engine/core/Processors.h"

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>
#include <string>

namespace engine {
namespace {

constexpr const char* kOffscreenDriver = "offscreen";

/// A graphics driver keeps some memory for good. Unloading it with its last context would lose that memory
/// each time, which the leak checker reports, and would make the next surface slow to open: a surface holds
/// every library loaded once more as it closes, rather than as it opens, which the start waits for.
void keepLibrariesLoaded() {
    std::vector<std::string> paths;
    dl_iterate_phdr(
        [](dl_phdr_info* library, std::size_t, void* list) {
            static_cast<std::vector<std::string>*>(list)->emplace_back(library->dlpi_name);
            return 0;
        },
        &paths);
    for (const std::string& path : paths) {
        dlopen(path.c_str(), RTLD_LAZY | RTLD_NOLOAD);
    }
}

/// The software rasteriser starts a thread for each processor of the machine, also those this process may not
/// run on; the threads share the tiles of a frame, which waits for the last of them, so a thread that waits
/// for a processor holds up the frame. One thread for each processor that the process has keeps them all
/// running. A count that was set is left as it is.
void matchRasteriserThreadsToProcessors() {
    setenv("LP_NUM_THREADS", std::to_string(usableProcessors()).c_str(), 0);
}

bool startVideoDriver(GlSurface::Kind kind) {
    if (kind == GlSurface::Kind::Offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, kOffscreenDriver, SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    }
    // Left to itself SDL would fall back on a driver that shows nothing, and the game would run unseen.
    const auto isSet = [](const char* variable) { return SDL_getenv(variable) && *SDL_getenv(variable); };
    const bool driverWasChosen = isSet("SDL_VIDEODRIVER");
    if (!driverWasChosen && !isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY")) {
        return false;
    }
    if (!driverWasChosen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, isSet("WAYLAND_DISPLAY") ? "x11,wayland" : "x11",
                                SDL_HINT_OVERRIDE);
    }
    return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

} // namespace

std::unique_ptr<GlSurface> GlSurface::open(Kind kind, const std::string& title, PixelSize size) {
    if (!startVideo(kind)) {
        return nullptr;
    }
    matchRasteriserThreadsToProcessors();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel :
         {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN;
    if (kind == Kind::Window) {
        flags |= SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    }
    auto surface = std::make_unique<GlSurface>();
    surface->m_window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                         size.width, size.height, flags);
    surface->m_context = surface->m_window ? SDL_GL_CreateContext(surface->m_window) : nullptr;
    if (!surface->m_context) {
        log::error("Cannot draw with OpenGL ES 2.0: {}", SDL_GetError());
        return nullptr;
    }
    return surface;
}

bool GlSurface::startVideo(Kind kind) {
    if (startVideoDriver(kind)) {
        return true;
    }
    if (kind == Kind::Window) {
        log::error("There is no display to open a window on: start the game from a desktop session.");
    } else {
        log::error("Cannot draw offscreen: {}", SDL_GetError());
    }
    return false;
}

void GlSurface::stopVideo() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

GlSurface::~GlSurface() {
    if (m_context) {
        keepLibrariesLoaded();
        SDL_GL_DeleteContext(m_context);
    }
    if (m_window) {
        SDL_DestroyWindow(m_window);
    }
    stopVideo();
}

} // namespace engine
