#include "engine/render/GlSurface.h"

#include "engine/core/Log.h"
#include "engine/core/Processors.h"

#include <SDL.h>
#include <algorithm>
#include <dlfcn.h>
#include <link.h>
#include <string>
#include <string_view>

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

/// A function of a library that the process has loaded, or null.
template <class Function>
Function* loaded(void* library, const char* name) {
    return library ? reinterpret_cast<Function*>(dlsym(library, name)) : nullptr;
}

// The window systems' names of what is asked here, the same in each of their versions.
constexpr int kEglExtensions = 0x3055;
constexpr int kEglDraw = 0x3059;
constexpr int kEglSwapBehaviour = 0x3093;
constexpr int kEglBufferPreserved = 0x3094;
constexpr int kEglBufferAge = 0x313D;
constexpr int kGlxScreen = 0x800C;
constexpr int kGlxBackBufferAge = 0x20F4;
constexpr int kGlxWidth = 0x801D;
constexpr int kGlxHeight = 0x801E;

} // namespace

/// The window system's side of the context, EGL's or GLX's, whichever SDL made it with: the functions that
/// tell a buffer's age, preserve it, or copy a part of it onto the window.
struct GlSurface::System {
    void* library = nullptr;
    void* display = nullptr;
    void* eglSurface = nullptr;
    unsigned long glxDrawable = 0;
    unsigned (*eglQuerySurface)(void*, void*, int, int*) = nullptr;
    void (*glXQueryDrawable)(void*, unsigned long, int, unsigned*) = nullptr;
    void (*glXCopySubBufferMESA)(void*, unsigned long, int, int, int, int) = nullptr;
    /// For a window whose parts are copied: the size it had when last shown, and whether it was swapped
    /// then, which leaves its buffer holding nothing known.
    PixelSize shownSize;
    bool isSwapped = true;

    System() = default;
    System(const System&) = delete;
    System& operator=(const System&) = delete;
    ~System() {
        if (library) {
            dlclose(library);
        }
    }

    /// Finds the library whose context is current, and how its buffers keep what is drawn.
    Keeping find() {
        if (void* egl = dlopen("libEGL.so.1", RTLD_LAZY | RTLD_NOLOAD)) {
            const auto current = loaded<void*()>(egl, "eglGetCurrentContext");
            if (current && current()) {
                library = egl;
                return findEgl();
            }
            dlclose(egl);
        }
        for (const char* name : {"libGLX.so.0", "libGL.so.1"}) {
            if (void* glx = dlopen(name, RTLD_LAZY | RTLD_NOLOAD)) {
                const auto current = loaded<void*()>(glx, "glXGetCurrentContext");
                if (current && current()) {
                    library = glx;
                    return findGlx(current());
                }
                dlclose(glx);
            }
        }
        return Keeping::Nothing;
    }

    Keeping findEgl() {
        const auto currentDisplay = loaded<void*()>(library, "eglGetCurrentDisplay");
        const auto currentSurface = loaded<void*(int)>(library, "eglGetCurrentSurface");
        const auto query = loaded<const char*(void*, int)>(library, "eglQueryString");
        const auto setAttribute = loaded<unsigned(void*, void*, int, int)>(library, "eglSurfaceAttrib");
        eglQuerySurface = loaded<unsigned(void*, void*, int, int*)>(library, "eglQuerySurface");
        if (!currentDisplay || !currentSurface || !query || !setAttribute || !eglQuerySurface) {
            return Keeping::Nothing;
        }
        display = currentDisplay();
        eglSurface = currentSurface(kEglDraw);
        if (listsExtension(query(display, kEglExtensions), "EGL_EXT_buffer_age")) {
            return Keeping::Aged;
        }
        int behaviour = 0;
        if (setAttribute(display, eglSurface, kEglSwapBehaviour, kEglBufferPreserved) != 0 &&
            eglQuerySurface(display, eglSurface, kEglSwapBehaviour, &behaviour) != 0 &&
            behaviour == kEglBufferPreserved) {
            return Keeping::Preserved;
        }
        return Keeping::Nothing;
    }

    Keeping findGlx(void* context) {
        const auto currentDisplay = loaded<void*()>(library, "glXGetCurrentDisplay");
        const auto currentDrawable = loaded<unsigned long()>(library, "glXGetCurrentDrawable");
        const auto queryContext = loaded<int(void*, void*, int, int*)>(library, "glXQueryContext");
        const auto query = loaded<const char*(void*, int)>(library, "glXQueryExtensionsString");
        glXQueryDrawable = loaded<void(void*, unsigned long, int, unsigned*)>(library, "glXQueryDrawable");
        // An extension's functions are not among the library's own.
        if (const auto address = loaded<void*(const unsigned char*)>(library, "glXGetProcAddressARB")) {
            glXCopySubBufferMESA = reinterpret_cast<void (*)(void*, unsigned long, int, int, int, int)>(
                address(reinterpret_cast<const unsigned char*>("glXCopySubBufferMESA")));
        }
        int screen = 0;
        if (!currentDisplay || !currentDrawable || !queryContext || !query ||
            queryContext(display = currentDisplay(), context, kGlxScreen, &screen) != 0) {
            return Keeping::Nothing;
        }
        glxDrawable = currentDrawable();
        const char* extensions = query(display, screen);
        if (glXQueryDrawable && listsExtension(extensions, "GLX_EXT_buffer_age")) {
            return Keeping::Aged;
        }
        if (glXCopySubBufferMESA && glXQueryDrawable &&
            listsExtension(extensions, "GLX_MESA_copy_sub_buffer")) {
            return Keeping::CopiedInParts;
        }
        return Keeping::Nothing;
    }

    /// The window's size as the window system has it now; for GLX.
    PixelSize glxSize() const {
        unsigned width = 0;
        unsigned height = 0;
        glXQueryDrawable(display, glxDrawable, kGlxWidth, &width);
        glXQueryDrawable(display, glxDrawable, kGlxHeight, &height);
        return {static_cast<int>(width), static_cast<int>(height)};
    }

    int age() const {
        if (eglQuerySurface) {
            int age = 0;
            return eglQuerySurface(display, eglSurface, kEglBufferAge, &age) != 0 ? age : 0;
        }
        unsigned age = 0;
        glXQueryDrawable(display, glxDrawable, kGlxBackBufferAge, &age);
        return static_cast<int>(age);
    }
};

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
    if (kind == Kind::Window) {
        surface->m_system = std::make_unique<System>();
        surface->m_keeping = surface->m_system->find();
    }
    return surface;
}

int GlSurface::bufferAge() const {
    switch (m_keeping) {
    case Keeping::Aged:
        return m_system->age();
    case Keeping::Preserved:
        return 1;
    case Keeping::CopiedInParts:
        return m_system->isSwapped ? 0 : 1;
    case Keeping::Nothing:
        break;
    }
    return 0;
}

void GlSurface::show(const std::optional<std::vector<Part>>& changed) {
    if (m_keeping != Keeping::CopiedInParts) {
        SDL_GL_SwapWindow(m_window);
        return;
    }
    // The buffer takes a new size of the window only as it is swapped: copying past its edge would fail.
    System& system = *m_system;
    const PixelSize size = system.glxSize();
    system.isSwapped = size != std::exchange(system.shownSize, size);
    if (system.isSwapped) {
        SDL_GL_SwapWindow(m_window);
        return;
    }
    const auto copy = [&](const Part& part) {
        const int left = std::max(part.x, 0);
        const int bottom = std::max(part.y, 0);
        const int right = std::min(part.x + part.width, size.width);
        const int top = std::min(part.y + part.height, size.height);
        if (left < right && bottom < top) {
            system.glXCopySubBufferMESA(system.display, system.glxDrawable, left, bottom, right - left,
                                        top - bottom);
        }
    };
    if (!changed) {
        copy({0, 0, size.width, size.height});
        return;
    }
    for (const Part& part : *changed) {
        copy(part);
    }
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
    m_system.reset();
    if (m_context) {
        keepLibrariesLoaded();
        SDL_GL_DeleteContext(m_context);
    }
    if (m_window) {
        SDL_DestroyWindow(m_window);
    }
    stopVideo();
}

bool listsExtension(const char* extensions, std::string_view extension) {
    for (std::string_view rest = extensions ? extensions : ""; !rest.empty();) {
        const std::size_t end = std::min(rest.find(' '), rest.size());
        if (rest.substr(0, end) == extension) {
            return true;
        }
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    return false;
}

} // namespace engine
