// Runs the frames and the stack of scenes.
//
// A frame is: input, main-thread queue, actions and timelines, updates, timers, scene change, drawing,
// release. Replace, push, pop and end take effect at the scene change; a request made during a change waits
// for the next.
#pragma once

#include "engine/scene/Scene.h"
#include "engine/scene/Transition.h"

#include <optional>

namespace engine {

class Application;

constexpr Size kDesignSize{1370, 768};

class Director {
public:
    static Director& get();
    Director();
    ~Director();

    /// Also runs the first scene. The old scene exits and is cleaned up before the new one enters.
    void replaceScene(Scene* scene, const Transition& transition = {});
    /// The covered scene exits without clean-up, and enters again when this one is popped.
    void pushScene(Scene* scene, const Transition& transition = {});
    /// Pops the running scene, once however often it is asked. Popping the last scene ends the run.
    void popScene();
    /// Stops the loop.
    void end() { m_endRequested = true; }

    /// During a transition, the old scene.
    Scene* runningScene() const { return m_running; }
    int sceneCount() const { return static_cast<int>(m_stack.size()); }
    bool isInTransition() const { return m_change.has_value(); }
    /// Whether a change is asked for or under way.
    bool isChangingScene() const { return isInTransition() || m_changeRequested; }
    bool hasEnded() const { return m_ended; }

    Size visibleSize() const { return m_visibleSize; }
    /// Takes the shape of a window in pixels; the height stays 768 points.
    void setWindowSize(Size pixels);

    /// A node that is drawn over every scene and stays across scene changes; message boxes live here.
    Node& overlay();

    /// Whether the host shows frame statistics.
    void setShowsStats(bool shows) { m_showsStats = shows; }
    bool showsStats() const { return m_showsStats; }

    // For hosts.

    /// Calls `onLaunch`. The application must outlive `endRun`.
    bool launch(Application& application);
    void enterBackground();
    void enterForeground();
    bool isInBackground() const { return m_inBackground; }
    /// One frame of 1/60 s. `present` is its drawing step, which sets up a renderer and calls `draw`.
    void step(const std::function<void()>& present = {});
    void draw(Renderer& renderer);
    /// Takes the scenes down, then destroys everything in the Registry. A new run can follow.
    static void endRun();

private:
    /// A scene change that is being animated.
    struct Change {
        RefPtr<Scene> next;
        Transition transition;
        float elapsed = 0;
    };

    void requestChange(const Transition& transition);
    void changeScene();
    void swapTo(Scene* next);
    void cleanUpDropped();
    bool isStacked(const Scene* scene) const;
    void takeDown();

    /// As it will be once the requests are carried out.
    std::vector<RefPtr<Scene>> m_stack;
    /// Left the stack, and await their clean-up.
    std::vector<RefPtr<Scene>> m_dropped;
    RefPtr<Scene> m_running;
    RefPtr<Node> m_overlay;
    std::optional<Change> m_change;
    Transition m_requestedTransition;
    Application* m_application = nullptr;
    Size m_visibleSize = kDesignSize;
    bool m_changeRequested = false;
    bool m_endRequested = false;
    bool m_ended = false;
    bool m_inBackground = false;
    bool m_showsStats = false;
};

inline Director& director() {
    return Director::get();
}

} // namespace engine
