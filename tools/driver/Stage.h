#pragma once

#include "engine/scene/Director.h"
#include "tools/driver/LogRecorder.h"

namespace engine {
class Label;
class Random;
class Offscreen;
} // namespace engine

/// The pack that was built with this program, ending in '/': it holds resources/ and server/.
std::string packFolder();

/// Plays whatever the director shows, headless and on a virtual clock: steps time, looks at the screen and
/// touches it as a player would. It knows nothing of the game; `Driver` adds that.
class Stage : public LogRecorder {
public:
    /// A place where a tap may do something.
    struct Tappable {
        engine::Node* node;
        engine::Vec2 point;
    };

    Stage();
    virtual ~Stage();

    // Time. Worker threads are let finish before every frame.

    void step(int frames = 1);
    /// When set, each frame is drawn through it, as a window draws: it sets up a renderer and draws the
    /// director. Headless when empty.
    std::function<void()> present;
    void wait(float seconds);
    /// Steps until the condition holds; false when `seconds` of game time pass first.
    bool waitUntil(const std::function<bool()>& condition, float seconds = 30);
    /// Until `done` holds, taps one of the things that take touches, drawn by `whim`, every nine frames, and
    /// between taps lets the host answer what the game asked of it; false when `seconds` of game time pass
    /// first.
    bool tapAtRandomUntil(engine::Random& whim, const std::function<bool()>& done, float seconds = 30);
    /// Steps until a T is on stage, and gives it; null when time runs out.
    template <class T>
    T* waitFor(float seconds = 30) {
        waitUntil([this] { return find<T>() != nullptr; }, seconds);
        return find<T>();
    }
    /// Waits, in real time, for HTTP, downloads and saving.
    void settle();

    /// The next results of the game's random source.
    void scriptDraws(const std::vector<std::uint32_t>& draws);
    /// Moves the wall clock without stepping frames. It settles first, as the driver's other changes to what
    /// the game's work meets do (the background, the stand-in's mood in random play): game code that ran
    /// outside a frame, as the host's answers do, may have sent a request that is still on its way.
    void setTime(std::int64_t secondsSince1970);
    void skipTime(std::int64_t seconds);

    // Looking. Pointers are good until the next step, unless the node stays on stage.

    engine::Scene* scene() const { return engine::director().runningScene(); }
    /// Replaces the running scene by one that holds `content`, and steps to it.
    engine::Scene* show(engine::Node* content = nullptr);
    /// Every node on stage (or from `root` down), hidden ones too; later ones are drawn later.
    std::vector<engine::Node*> nodes(engine::Node* root = nullptr) const;
    /// Those that are a T and, when a name is given, have that member name.
    template <class T = engine::Node>
    std::vector<T*> findAll(std::string_view name = {}, engine::Node* root = nullptr) const {
        std::vector<T*> found;
        for (engine::Node* node : nodes(root)) {
            if (T* typed = dynamic_cast<T*>(node); typed && (name.empty() || node->name() == name)) {
                found.push_back(typed);
            }
        }
        return found;
    }
    /// The front-most of them, or null.
    template <class T = engine::Node>
    T* find(std::string_view name = {}, engine::Node* root = nullptr) const {
        const std::vector<T*> found = findAll<T>(name, root);
        return found.empty() ? nullptr : found.back();
    }
    /// The front-most visible label with exactly this text or, failing that, containing it.
    engine::Label* findLabel(std::string_view text) const;
    bool shows(std::string_view text) const { return findLabel(text) != nullptr; }
    /// The text of the label with that member name; empty when there is none.
    std::string textOf(std::string_view name, engine::Node* root = nullptr) const;
    /// Of all visible labels.
    std::vector<std::string> texts(engine::Node* root = nullptr) const;
    /// Enabled buttons on screen, and the middle of other nodes that take touches, in the order they are
    /// served. The list ends at the first layer that swallows, as a popup does, unless `pastLayers`.
    std::vector<Tappable> tappables(bool pastLayers = false) const;
    /// The tree as indented text, to see why a test fails.
    std::string describe(engine::Node* root = nullptr) const;
    /// Draws the screen into a PNG; false when that cannot be done.
    bool screenshot(const std::string& path);

    // Touching. All of it goes through the touch dispatcher, so a covered button stays unpressed. The result
    // tells only whether there was something visible on screen to aim at.

    void tap(engine::Vec2 point) { hold(point, 0); }
    bool tap(const engine::Node* node);
    /// The front-most visible node with that member name, or its child with the tag. A menu stands for its
    /// first item.
    bool tapMember(std::string_view name, engine::Number tag = engine::kNoTag);
    bool tapLabel(std::string_view text);
    void hold(engine::Vec2 point, float seconds);
    void drag(engine::Vec2 from, engine::Vec2 to, float seconds = 0.25f);
    void pressBack();
    void type(std::string text);
    void pressReturn();

protected:
    /// Makes the run repeatable: a seeded random source, a virtual clock in UTC, and a window's shape.
    void beginRun(std::uint64_t seed, std::int64_t now, engine::Size window);
    void endRun();
    /// The marks of the requests that a test holds back on purpose, which waiting for the workers would wait
    /// for in vain.
    virtual std::vector<std::uint64_t> heldRequests() const { return {}; }
    /// Answers what the game asked of its host since the last tap, as a player's host would: a game that
    /// waits behind a shield for the store's answer takes no tap until it comes. Yes or no are drawn from
    /// `whim`. A stage without a host has nothing to answer.
    virtual void answerHost(engine::Random& whim) { (void)whim; }

private:
    std::unique_ptr<engine::Offscreen> m_offscreen;
};

/// Wednesday 15 January 2025, noon UTC: when a run begins unless told otherwise.
constexpr std::int64_t kDefaultStartTime = 1'736'942'400;
