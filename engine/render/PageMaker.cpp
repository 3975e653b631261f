/*
 * Passes blank textures from a worker thread to the drawing thread through three states, Idle,
 * Making and Made. `order` moves to Making and wakes the worker, which makes the storage in its
 * own context and leaves an image in `m_image`; `take` binds that image to a texture of the
 * drawing context and goes back to Idle. `m_state`, `m_unwanted` and `m_image` are shared under
 * `m_mutex`, and `m_changed` signals both ways. Without an `Egl` no thread starts, and `order`,
 * `take` and `cancel` return at once.
 */
#include "engine/render/PageMaker.h"

#include "engine/core/Log.h"
#include "engine/render/GlSurface.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2ext.h>
#include <array>
#include <cstdint>
#include <dlfcn.h>
#include <utility>

namespace engine {

/// The functions of the EGL that the process has loaded, the display of the drawing context, and the context
/// of the worker's own.
struct PageMaker::Egl {
    // The function pointers below lead into this library, so none may be called once the
    // destructor has closed it.
    void* library = nullptr;
    EGLDisplay display = EGL_NO_DISPLAY;
    EGLConfig config = nullptr;
    /// Made by the worker, since making a context takes the driver some milliseconds.
    EGLContext context = EGL_NO_CONTEXT;
    decltype(&eglCreateContext) createContext = nullptr;
    decltype(&eglMakeCurrent) makeCurrent = nullptr;
    decltype(&eglBindAPI) bindApi = nullptr;
    decltype(&eglReleaseThread) releaseThread = nullptr;
    decltype(&eglDestroyContext) destroyContext = nullptr;
    PFNEGLCREATEIMAGEKHRPROC createImage = nullptr;
    PFNEGLDESTROYIMAGEKHRPROC destroyImage = nullptr;
    PFNGLEGLIMAGETARGETTEXTURE2DOESPROC targetTexture = nullptr;

    Egl() = default;
    Egl(const Egl&) = delete;
    Egl& operator=(const Egl&) = delete;
    ~Egl() {
        if (library) {
            dlclose(library);
        }
    }

    template <class Function>
    Function* function(const char* name) const {
        return reinterpret_cast<Function*>(dlsym(library, name));
    }

    /// Null unless the drawing context is EGL's, can hand a texture over as an image, and a context of the
    /// worker's own can be made without a surface.
    static std::unique_ptr<Egl> find() {
        auto egl = std::make_unique<Egl>();
        // RTLD_NOLOAD finds the library only if the process has it loaded already, and still
        // counts a reference, which the destructor gives back.
        egl->library = dlopen("libEGL.so.1", RTLD_LAZY | RTLD_NOLOAD);
        if (!egl->library) {
            return nullptr;
        }
        const auto currentContext = egl->function<decltype(eglGetCurrentContext)>("eglGetCurrentContext");
        const auto currentDisplay = egl->function<decltype(eglGetCurrentDisplay)>("eglGetCurrentDisplay");
        const auto query = egl->function<decltype(eglQueryString)>("eglQueryString");
        const auto queryContext = egl->function<decltype(eglQueryContext)>("eglQueryContext");
        const auto chooseConfig = egl->function<decltype(eglChooseConfig)>("eglChooseConfig");
        egl->createContext = egl->function<decltype(eglCreateContext)>("eglCreateContext");
        const auto address = egl->function<decltype(eglGetProcAddress)>("eglGetProcAddress");
        egl->makeCurrent = egl->function<decltype(eglMakeCurrent)>("eglMakeCurrent");
        egl->bindApi = egl->function<decltype(eglBindAPI)>("eglBindAPI");
        egl->releaseThread = egl->function<decltype(eglReleaseThread)>("eglReleaseThread");
        egl->destroyContext = egl->function<decltype(eglDestroyContext)>("eglDestroyContext");
        // `currentContext` is called last, once its pointer is known not to be null.
        if (!currentContext || !currentDisplay || !query || !queryContext || !chooseConfig ||
            !egl->createContext || !address || !egl->makeCurrent || !egl->bindApi || !egl->releaseThread ||
            !egl->destroyContext || currentContext() == EGL_NO_CONTEXT) {
            return nullptr;
        }
        egl->display = currentDisplay();
        const char* extensions = query(egl->display, EGL_EXTENSIONS);
        const auto* glExtensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
        if (!listsExtension(extensions, "EGL_KHR_surfaceless_context") ||
            !listsExtension(extensions, "EGL_KHR_gl_texture_2D_image") ||
            !listsExtension(glExtensions, "GL_OES_EGL_image")) {
            return nullptr;
        }
        // Extension functions come from eglGetProcAddress, which may give an address for one that
        // is not supported; hence the extension lists are checked first.
        egl->createImage = reinterpret_cast<PFNEGLCREATEIMAGEKHRPROC>(address("eglCreateImageKHR"));
        egl->destroyImage = reinterpret_cast<PFNEGLDESTROYIMAGEKHRPROC>(address("eglDestroyImageKHR"));
        egl->targetTexture =
            reinterpret_cast<PFNGLEGLIMAGETARGETTEXTURE2DOESPROC>(address("glEGLImageTargetTexture2DOES"));
        EGLint configId = 0;
        EGLint configs = 0;
        // Asks by id for the very config of the drawing context; the zero is filled in below.
        std::array<EGLint, 3> chosen{EGL_CONFIG_ID, 0, EGL_NONE};
        if (!egl->createImage || !egl->destroyImage || !egl->targetTexture ||
            queryContext(egl->display, currentContext(), EGL_CONFIG_ID, &configId) != EGL_TRUE) {
            return nullptr;
        }
        chosen[1] = configId;
        if (chooseConfig(egl->display, chosen.data(), &egl->config, 1, &configs) != EGL_TRUE ||
            configs != 1) {
            return nullptr;
        }
        return egl;
    }
};

// `Egl::find` runs on the calling thread, since a context is current for one thread only. The
// worker starts last, when what `run` reads is in place.
PageMaker::PageMaker(int side) : m_side(side), m_egl(Egl::find()) {
    if (!m_egl) {
        log::debug("Atlas pages are made on the frame's thread: the context cannot hand images over");
        return;
    }
    m_worker = std::jthread([this](const std::stop_token& stop) { run(stop); });
}

// The worker is joined before the image is looked at, since until then it may still store one.
PageMaker::~PageMaker() {
    if (!m_egl) {
        return;
    }
    m_worker.request_stop();
    m_worker.join();
    if (m_image) {
        m_egl->destroyImage(m_egl->display, m_image);
    }
}

void PageMaker::run(const std::stop_token& stop) {
    // The bound API belongs to the thread, and decides what kind of context eglCreateContext
    // makes.
    m_egl->bindApi(EGL_OPENGL_ES_API);
    const std::array<EGLint, 3> version{EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    // Shares nothing with the drawing context, whose drawing would otherwise wait for the clearing.
    m_egl->context = m_egl->createContext(m_egl->display, m_egl->config, EGL_NO_CONTEXT, version.data());
    const bool current =
        m_egl->context != EGL_NO_CONTEXT &&
        m_egl->makeCurrent(m_egl->display, EGL_NO_SURFACE, EGL_NO_SURFACE, m_egl->context) == EGL_TRUE;
    // The worker goes on without a context: each order then ends as Made with no image, so that
    // `take` gives 0 instead of waiting for ever.
    if (!current) {
        log::warning("Atlas pages are made on the frame's thread: no context of their own");
    }
    std::unique_lock lock(m_mutex);
    // After a stop request the wait still gives the predicate's value, so a page ordered just
    // before is made before the loop ends.
    while (m_changed.wait(lock, stop, [this] { return m_state == State::Making; })) {
        // Unlocked while the driver works, so that `order`, `hasOrdered` and `cancel` do not wait
        // for it.
        lock.unlock();
        EGLImage image = EGL_NO_IMAGE;
        if (current) {
            GLuint texture = 0;
            glGenTextures(1, &texture);
            glBindTexture(GL_TEXTURE_2D, texture);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, m_side, m_side, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
            image = m_egl->createImage(
                m_egl->display, m_egl->context, EGL_GL_TEXTURE_2D_KHR,
                reinterpret_cast<EGLClientBuffer>(static_cast<std::uintptr_t>(texture)), nullptr);
            // The image keeps the storage.
            glDeleteTextures(1, &texture);
            // Completes the commands of this context before the page is announced to the other.
            glFinish();
        }
        lock.lock();
        // A cancel during the making left the image to the worker to destroy.
        if (std::exchange(m_unwanted, false)) {
            if (image != EGL_NO_IMAGE) {
                m_egl->destroyImage(m_egl->display, image);
            }
            m_state = State::Idle;
        } else {
            m_image = image;
            m_state = State::Made;
        }
        m_changed.notify_all();
    }
    lock.unlock();
    if (m_egl->context != EGL_NO_CONTEXT) {
        // A context still current would only be marked for destruction, so it is let go first.
        m_egl->makeCurrent(m_egl->display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        m_egl->destroyContext(m_egl->display, m_egl->context);
    }
    m_egl->releaseThread();
}

void PageMaker::order() {
    if (!m_egl) {
        return;
    }
    const std::scoped_lock lock(m_mutex);
    // Takes back a cancel whose page is still being made: that page then serves this order, and no
    // second one is started.
    m_unwanted = false;
    if (m_state == State::Idle) {
        m_state = State::Making;
        m_changed.notify_all();
    }
}

bool PageMaker::hasOrdered() const {
    const std::scoped_lock lock(m_mutex);
    return m_state != State::Idle && !m_unwanted;
}

// Needs the drawing context current, and changes what is bound to GL_TEXTURE_2D there.
GLuint PageMaker::take() {
    if (!m_egl) {
        return 0;
    }
    std::unique_lock lock(m_mutex);
    // The worker will destroy a cancelled page, so there is nothing to wait for.
    if (m_unwanted) {
        return 0;
    }
    m_changed.wait(lock, [this] { return m_state != State::Making; });
    if (m_state != State::Made) {
        return 0;
    }
    // Taken out under the lock, so that the GL calls below run without it and a new order may
    // begin.
    void* image = std::exchange(m_image, nullptr);
    m_state = State::Idle;
    lock.unlock();
    if (image == EGL_NO_IMAGE) {
        return 0;
    }
    // Whatever went wrong before is not this one's fault.
    while (glGetError() != GL_NO_ERROR) {
    }
    GLuint handle = 0;
    glGenTextures(1, &handle);
    glBindTexture(GL_TEXTURE_2D, handle);
    m_egl->targetTexture(GL_TEXTURE_2D, image);
    // The texture keeps the storage.
    m_egl->destroyImage(m_egl->display, image);
    // The error flags were emptied above, so an error here comes from this texture.
    if (glGetError() != GL_NO_ERROR) {
        glDeleteTextures(1, &handle);
        return 0;
    }
    return handle;
}

void PageMaker::cancel() {
    if (!m_egl) {
        return;
    }
    const std::scoped_lock lock(m_mutex);
    // An image in the making cannot be destroyed yet, so it is marked for the worker.
    if (m_state == State::Making) {
        m_unwanted = true;
    } else if (m_state == State::Made) {
        if (m_image) {
            m_egl->destroyImage(m_egl->display, std::exchange(m_image, nullptr));
        }
        m_state = State::Idle;
    }
}

} // namespace engine
