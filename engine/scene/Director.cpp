/*
 * Turns requests for scenes into changes made at one point of the frame. Push, replace and pop
 * edit m_stack at once and set a flag; changeScene, late in step, compares the top of the stack
 * with m_running and then swaps, starts an animated change or advances the one under way. Scenes
 * that left the stack wait in m_dropped for their clean-up. A host calls launch first, then step
 * for each frame, and endRun last.
 */
#include "engine/scene/Director.h"

#include "engine/actions/ActionRunner.h"
#include "engine/core/Clock.h"
#include "engine/core/MainQueue.h"
#include "engine/core/Memory.h"
#include "engine/core/Registry.h"
#include "engine/core/ReleasePool.h"
#include "engine/core/Scheduler.h"
#include "engine/layout/TimelinePlayer.h"
#include "engine/scene/Application.h"
#include "engine/scene/InputDispatcher.h"

#include <algorithm>

namespace engine {

Director& Director::get() {
    return Registry::get<Director>();
}

Director::Director() {
    // Worker threads use these two, so they exist before any worker and outlive them all.
    Clock::get();
    MainQueue::get();
}

Director::~Director() = default;

void Director::replaceScene(Scene* scene, const Transition& transition) {
    // What goes is the top of the stack, which need not be running yet. With A running, replacing
    // by B and then by C in one frame drops A and B, and only C ever enters.
    if (scene && !m_stack.empty()) {
        m_dropped.push_back(m_stack.back());
        m_stack.pop_back();
    }
    pushScene(scene, transition);
}

void Director::pushScene(Scene* scene, const Transition& transition) {
    if (scene) {
        m_stack.emplace_back(scene);
        requestChange(transition);
    }
}

void Director::popScene() {
    // The first pop takes the running scene off the stack, so a second one before the change finds
    // nothing to do.
    if (isStacked(m_running)) {
        m_dropped.push_back(m_running);
        std::erase(m_stack, m_running);
        requestChange({});
    }
}

void Director::requestChange(const Transition& transition) {
    m_changeRequested = true;
    m_requestedTransition = transition;
}

bool Director::isStacked(const Scene* scene) const {
    return std::ranges::find(m_stack, scene, &RefPtr<Scene>::get) != m_stack.end();
}

void Director::changeScene() {
    // An empty stack ends the run only after a request, so frames before the first scene do not
    // end it.
    if (m_endRequested || (m_changeRequested && m_stack.empty())) {
        m_ended = true;
    } else if (m_change) {
        m_change->elapsed += kFrameSeconds;
        // The tolerance makes up for rounding in the sum of frame times: a transition of 0.5 s
        // ends after 30 steps, not 31.
        if (m_change->elapsed + kTimeTolerance >= m_change->transition.seconds) {
            // m_change is emptied before the swap, so the hooks of both scenes already see the
            // transition as over. The exchanged value holds the next scene until swapTo returns.
            swapTo(std::exchange(m_change, std::nullopt)->next);
        }
    } else if (std::exchange(m_changeRequested, false)) {
        const RefPtr<Scene> next = m_stack.back();
        const Transition& transition = m_requestedTransition;
        // Replacing the running scene by itself ends here: it neither exits nor enters again.
        if (next == m_running) {
            cleanUpDropped();
        } else if (m_running && transition.kind != Transition::Kind::None && transition.seconds > 0) {
            m_change = Change{next, transition};
            InputDispatcher::get().cancelAll(true);
        } else {
            swapTo(next);
        }
    }
}

void Director::swapTo(Scene* next) {
    if (m_running) {
        m_running->keepForFrame();
        m_running->exit();
    }
    // This comes before the clean-up, which would otherwise take the old scene for the running one
    // and hold it back.
    m_running = next;
    cleanUpDropped();
    next->enter();
}

void Director::cleanUpDropped() {
    // The list is taken out first, so that a scene put back below joins a fresh list and not the
    // one being walked.
    for (const RefPtr<Scene>& scene : std::exchange(m_dropped, {})) {
        // A scene that was dropped and then pushed again is still needed.
        if (isStacked(scene)) {
            continue;
        }
        if (scene == m_running) {
            m_dropped.push_back(scene); // replaced while it was coming in: it has its frame first
        } else {
            scene->keepForFrame();
            scene->cleanup();
        }
    }
}

void Director::setWindowSize(Size pixels) {
    if (!pixels.isEmpty()) {
        // A window of 1920 by 1080 pixels gives 768 * 1920 / 1080 = 1365.3, rounded to 1365
        // points. An empty size keeps the last width.
        m_visibleSize.width = std::round(kDesignSize.height * pixels.width / pixels.height);
    }
}

Node& Director::overlay() {
    if (!m_overlay) {
        m_overlay = create<Node>();
        m_overlay->enter();
    }
    return *m_overlay;
}

bool Director::launch(Application& application) {
    memory::setUpHeaps();
    m_application = &application;
    m_ended = !application.onLaunch();
    return !m_ended;
}

void Director::enterBackground() {
    // The exchange lets a host report the same state repeatedly while the application hears of it
    // once.
    if (!std::exchange(m_inBackground, true)) {
        InputDispatcher::get().cancelAll();
        if (m_application) {
            m_application->onBackground();
        }
    }
}

void Director::enterForeground() {
    if (std::exchange(m_inBackground, false) && m_application) {
        m_application->onForeground();
    }
}

void Director::step(const std::function<void()>& present) {
    if (m_ended) {
        return;
    }
    Clock::get().tick();
    Scheduler::get().beginFrame();
    InputDispatcher::get().deliver(isInTransition());
    MainQueue::get().drain();
    ActionRunner::get().step();
    TimelinePlayer::stepAll();
    Scheduler::get().step(kFrameSeconds);
    // The scene changes before drawing, so a new scene shows in the frame in which it enters. In
    // the frame that ends the run nothing is presented, but the pool is still drained.
    changeScene();
    if (present && !m_ended) {
        present();
    }
    ReleasePool::get().drain();
}

void Director::draw(Renderer& renderer) {
    if (m_change) {
        m_change->transition.draw(renderer, *m_running, *m_change->next,
                                  m_change->elapsed / m_change->transition.seconds);
    } else if (m_running) {
        m_running->visit(renderer, {});
    }
    if (m_overlay) {
        m_overlay->visit(renderer, {});
    }
}

void Director::takeDown() {
    for (Node* root : {m_overlay.get(), static_cast<Node*>(m_running)}) {
        if (root) {
            root->exit();
        }
    }
    if (m_overlay) {
        m_overlay->cleanup();
    }
    // The scenes are cleaned up from the top of the stack down. The stack and m_running must be
    // empty by then, or cleanUpDropped would skip those still stacked and hold back the running
    // one.
    m_dropped.insert(m_dropped.end(), m_stack.rbegin(), m_stack.rend());
    m_stack.clear();
    m_change.reset();
    m_running.reset();
    cleanUpDropped();
    m_overlay.reset();
    m_ended = true;
}

void Director::endRun() {
    if (auto* director = Registry::find<Director>()) {
        director->takeDown();
    }
    // Nodes go before the managers that their destructors may call; pending callbacks may be holding some.
    Registry::erase<ActionRunner>();
    Registry::erase<Scheduler>();
    ReleasePool::get().drain();
    Registry::clear();
}

} // namespace engine
