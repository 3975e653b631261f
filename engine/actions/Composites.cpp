// The actions that are made of others.
#include "engine/actions/ActionRunner.h"
#include "engine/actions/Actions.h"
#include "engine/core/Clock.h"

#include <algorithm>
#include <limits>

namespace engine::act {
namespace {

// The duration of an endless sequence. No elapsed time reaches it, so the runner never ends such
// an action by itself.
constexpr float kEndless = std::numeric_limits<float>::infinity();

/// Once an action has been stopped from within, only its instant parts still run.
bool isCutOff(const Action& part) {
    // Instant parts are let through, so a call placed right after removeSelf still happens.
    return part.duration() > 0 && ActionRunner::get().isInterrupted();
}

bool isOver(const Action& part, double seconds) {
    // The tolerance absorbs rounding in the elapsed time, which could otherwise cost a step one
    // extra frame.
    return seconds + kTimeTolerance >= part.duration();
}

// Base for actions that pass time on in seconds, not as progress. The default seek calls update
// and this update calls seek, so a derived class must override seek or the two would call each
// other without end.
template <class Derived>
class Composite : public CustomAction<Derived> {
public:
    explicit Composite(float seconds) : CustomAction<Derived>(seconds) {}
    void update(Node& node, float t) final { this->seek(node, t * this->duration()); }
};

/// Plays its steps in order, for a number of rounds.
class Sequence : public Composite<Sequence> {
public:
    Sequence(std::vector<Action> steps, int rounds)
        : Composite(rounds == kForever ? kEndless : total(steps, rounds)), m_steps(std::move(steps)),
          m_rounds(rounds) {}

    void start(Node&) override { m_cursor = {}; }

    // Plays forward from the cursor to `seconds`, and may pass several steps in one call; each is
    // started and brought to its exact end on the way. With a delay of 0.3, a call and a move of
    // 0.4, seeking to 0.5 ends the delay, makes the call and puts the move at 0.2.
    void seek(Node& node, double seconds) override {
        // At the end every remaining step is completed, even if the summed step times differ from
        // the float duration by a rounding error.
        const bool finishing = seconds >= duration();
        while (m_cursor.round != m_rounds && !m_steps.empty()) {
            const Action& step = m_steps[m_cursor.step];
            if (isCutOff(step)) {
                return;
            }
            // The flag makes start run once per step and round, though seek comes back to the step
            // in every frame.
            if (!std::exchange(m_cursor.started, true)) {
                step->start(node);
            }
            const double local = seconds - m_cursor.stepStart;
            if (!finishing && !isOver(step, local)) {
                // The local time can be below 0 when the step before ended within the tolerance,
                // or when an easing swings back. Finished steps are not revisited, so the current
                // one waits at its beginning.
                step->seek(node, std::max(local, 0.0));
                return;
            }
            step->seek(node, step.duration());
            if (!moveOn()) {
                return;
            }
        }
    }

    // Reverses both the order and the steps: moveBy then fadeIn becomes fadeOut then the move
    // back.
    Action reversed() const override {
        std::vector<Action> back;
        for (auto step = m_steps.rbegin(); step != m_steps.rend(); ++step) {
            back.push_back(step->reversed());
        }
        return Sequence(std::move(back), m_rounds);
    }

private:
    struct Cursor {
        std::size_t step = 0;
        int round = 0;
        double stepStart = 0;
        bool started = false;
    };

    static float total(const std::vector<Action>& steps, int rounds) {
        double seconds = 0;
        for (const Action& step : steps) {
            seconds += step.duration();
        }
        return static_cast<float>(seconds * rounds);
    }

    /// Goes to the next step, and tells whether that may start in this frame.
    bool moveOn() {
        // Advances by the step's own length, not to the current time, so lateness within a frame
        // passes to the next step and does not add up over many rounds.
        m_cursor.stepStart += m_steps[m_cursor.step].duration();
        m_cursor.started = false;
        if (++m_cursor.step < m_steps.size()) {
            return true;
        }
        m_cursor.step = 0;
        // An endless sequence leaves the round at 0, so the counter cannot overflow.
        if (m_rounds != kForever) {
            ++m_cursor.round;
        }
        // An endless sequence of instant steps would never leave the loop in seek, so it plays one
        // round per call. An interrupted sequence begins no new round either.
        const bool wouldSpin = m_rounds == kForever && total(m_steps, 1) <= kTimeTolerance;
        return !wouldSpin && !ActionRunner::get().isInterrupted();
    }

    std::vector<Action> m_steps;
    int m_rounds;
    Cursor m_cursor;
};

// Runs its parts side by side on one clock; shorter parts are ended once and then left alone.
class Spawn : public Composite<Spawn> {
public:
    explicit Spawn(std::vector<Action> parts) : Composite(longest(parts)), m_parts(std::move(parts)) {}

    void start(Node& node) override {
        // Also clears the marks of the round before when the spawn is repeated.
        m_finished.assign(m_parts.size(), false);
        for (const Action& part : m_parts) {
            part->start(node);
        }
    }

    void seek(Node& node, double seconds) override {
        for (std::size_t i = 0; i < m_parts.size(); ++i) {
            const Action& part = m_parts[i];
            // Without the mark, a call beside a 2-second move would be made again in every frame.
            if (m_finished[i] || isCutOff(part)) {
                continue;
            }
            // The longest parts follow an easing past their end and back.
            m_finished[i] = part.duration() < duration() && isOver(part, seconds);
            part->seek(node, m_finished[i] ? part.duration() : seconds);
        }
    }

    Action reversed() const override {
        std::vector<Action> back;
        for (const Action& part : m_parts) {
            // Shorter parts ended early on the way out, so they must start late on the way back:
            // in a spawn of 3 seconds, a part of 1 second waits 2.
            back.push_back(after(duration() - part.duration(), part.reversed()));
        }
        return Spawn(std::move(back));
    }

private:
    static float longest(const std::vector<Action>& parts) {
        // An empty list has no largest element to read, and its spawn is instant.
        return parts.empty() ? 0 : std::ranges::max_element(parts, {}, &Action::duration)->duration();
    }

    std::vector<Action> m_parts;
    std::vector<bool> m_finished;
};

// Bends the time of the inner action, which itself knows nothing of the curve.
class Eased : public CustomAction<Eased> {
public:
    Eased(Ease curve, Action inner, float rate, bool mirrored = false)
        : CustomAction(inner.duration()), m_inner(std::move(inner)), m_curve(curve), m_rate(rate),
          m_mirrored(mirrored) {}

    void start(Node& node) override { m_inner->start(node); }

    void update(Node& node, float t) override {
        // The way back must retrace the curve, not apply it afresh. With a squaring curve, forward
        // progress at 0.75 is 0.5625; mirrored, t = 0.25 gives 1 - 0.5625 = 0.4375 of the way
        // back, which is the same spot.
        const double progress = m_mirrored ? 1 - ease(m_curve, 1 - t, m_rate) : ease(m_curve, t, m_rate);
        // Uses seek and not update, so an inner sequence or spawn receives seconds. An
        // overshooting curve may pass more than the duration.
        m_inner->seek(node, progress * duration());
    }

    Action reversed() const override { return Eased(m_curve, m_inner.reversed(), m_rate, !m_mirrored); }

private:
    Action m_inner;
    Ease m_curve;
    float m_rate;
    bool m_mirrored;
};

// Ignores the node it is run on and drives another. Pausing and stopping still follow the node
// that runs it. With a null target it only lets the time pass.
class OnTarget : public Composite<OnTarget> {
public:
    OnTarget(Node* target, Action inner)
        : Composite(inner.duration()), m_target(target), m_inner(std::move(inner)) {}

    void start(Node&) override {
        if (m_target) {
            m_inner->start(*m_target);
        }
    }

    void seek(Node&, double seconds) override {
        if (m_target) {
            m_inner->seek(*m_target, seconds);
        }
    }

    Action reversed() const override { return OnTarget(m_target, m_inner.reversed()); }

private:
    // The reference keeps the target alive for as long as this action or a copy of it exists.
    RefPtr<Node> m_target;
    Action m_inner;
};

} // namespace

Action sequence(std::vector<Action> steps) {
    return Sequence(std::move(steps), 1);
}

Action spawn(std::vector<Action> parts) {
    return Spawn(std::move(parts));
}

Action after(float seconds, Action action) {
    return sequence(delay(seconds), std::move(action));
}

Action after(float seconds, std::function<void()> function) {
    return after(seconds, call(std::move(function)));
}

Action repeat(Action action, int times) {
    // A negative count becomes 0 rounds; the round counter climbs from 0 and would not meet it.
    return Sequence({std::move(action)}, std::max(times, 0));
}

Action forever(Action action) {
    return Sequence({std::move(action)}, kForever);
}

Action eased(Ease curve, Action action, float rate) {
    // Easing needs a fraction of the whole duration, which an endless action does not have, so
    // that one is returned as it is.
    return action.duration() == kEndless ? action : Eased(curve, std::move(action), rate);
}

Action on(Node* target, Action action) {
    return OnTarget(target, std::move(action));
}

} // namespace engine::act
