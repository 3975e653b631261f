#pragma once

#include <GLES2/gl2.h>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace engine {

/// Makes a blank atlas page ahead of its need on a thread of its own, in a context of its own, so that the
/// frame's thread does not wait while the driver clears it: the software rasteriser zeroes the 16 MB of every
/// texture that it makes, in the call that makes it, and a context that shares textures with the one that
/// draws would hold that context's drawing until it is done. So the page is made in a context that shares
/// nothing, and handed over as an EGL image, whose storage the drawing context binds to a texture of its own
/// at once. Where the drawing context is not EGL's (a window drawn through GLX) or lacks those images,
/// `isAvailable` is false and pages are made where they are needed. Private to `TextureStore`.
class PageMaker {
public:
    /// Made with the drawing context current, for pages of `side` by `side` pixels.
    explicit PageMaker(int side);
    PageMaker(const PageMaker&) = delete;
    PageMaker& operator=(const PageMaker&) = delete;
    ~PageMaker();

    bool isAvailable() const { return m_egl != nullptr; }
    /// Starts making a page, unless one is being made or waits to be taken.
    void order();
    /// A page is being made or waits to be taken.
    bool hasOrdered() const;
    /// The page ordered, as a texture of the drawing context, once it is made: waits for that. 0 when none
    /// was ordered or it could not be made.
    GLuint take();
    /// Lets go of the page ordered, made or not.
    void cancel();

private:
    struct Egl;
    enum class State { Idle, Making, Made };

    void run(const std::stop_token& stop);

    int m_side;
    std::unique_ptr<Egl> m_egl;
    mutable std::mutex m_mutex;
    std::condition_variable_any m_changed;
    State m_state = State::Idle;
    /// Cancelled while it was being made: its image goes as soon as it is made.
    bool m_unwanted = false;
    /// The image of the page made, an `EGLImage`.
    void* m_image = nullptr;
    std::jthread m_worker;
};

} // namespace engine
