// An action is a value: build it with engine/actions/Actions.h, copy it freely, and give it to `Node::run`.
// It takes its first step in the next frame.
#pragma once

#include <memory>
#include <utility>

namespace engine {

class Action;
class Node;

/// What an action does. The game's own derive from `CustomAction`.
class Motion {
public:
    explicit Motion(float seconds) : m_duration(seconds > 0 ? seconds : 0) {}
    virtual ~Motion() = default;

    /// Infinite for one that never ends.
    float duration() const { return m_duration; }

    virtual std::unique_ptr<Motion> clone() const = 0;
    /// Called before the first update, and again for every repeat.
    virtual void start(Node&) {}
    /// `t` runs to 1 (easing may overshoot on the way), and the last call has exactly 1.
    virtual void update(Node& node, float t) = 0;
    /// The way back; by default the action itself.
    virtual Action reversed() const;

    /// Brings the action to `seconds` after its start. Only actions made of others override it.
    virtual void seek(Node& node, double seconds);

private:
    float m_duration;
};

/// `class Shake : public engine::CustomAction<Shake> {...};` then `node->run(Shake(0.5f, 8))`.
template <class Derived>
class CustomAction : public Motion {
public:
    explicit CustomAction(float seconds) : Motion(seconds) {}
    std::unique_ptr<Motion> clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

class Action {
public:
    /// Does nothing, at once.
    Action();
    template <class M>
    requires std::is_base_of_v<Motion, M> Action(M motion) : m_motion(new M(std::move(motion))) {}
    explicit Action(std::unique_ptr<Motion> motion);
    Action(const Action& other);
    Action(Action&& other) noexcept;
    Action& operator=(Action other) noexcept;
    ~Action();

    float duration() const { return m_motion->duration(); }
    /// Undoes a relative action (`moveBy`, `fadeIn`, `show`, a sequence of such).
    Action reversed() const { return m_motion->reversed(); }

    Motion* operator->() const { return m_motion.get(); }

private:
    std::unique_ptr<Motion> m_motion;
};

} // namespace engine
