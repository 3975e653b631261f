// The actions that change one property, and the instant ones.
#include "engine/actions/Actions.h"

#include "engine/scene/Sprite.h"

#include <algorithm>

namespace engine::act {
namespace {

// To aims at an absolute value; By is relative to what the node has when the action starts.
enum class Aim { To, By };

/// Exact at both ends.
float between(float from, float to, float t) {
    // The weighted sum yields `to` itself at t = 1, where from + (to - from) * t could miss it by
    // a rounding error.
    return from * (1 - t) + to * t;
}

Vec2 between(Vec2 from, Vec2 to, float t) {
    return from * (1 - t) + to * t;
}

/// An action without state of its own.
class Simple : public CustomAction<Simple> {
public:
    using Update = std::function<void(Node&, float)>;

    // `reverse` is a builder that is called with this action's duration. Without one, reversed()
    // returns a copy, so a delay keeps its length inside a reversed sequence.
    Simple(float seconds, Update update, Action (*reverse)(float) = nullptr)
        : CustomAction(seconds), m_update(std::move(update)), m_reverse(reverse) {}

    void update(Node& node, float t) override { m_update(node, t); }
    Action reversed() const override { return m_reverse ? m_reverse(duration()) : Action(*this); }

private:
    Update m_update;
    Action (*m_reverse)(float);
};

/// A straight line, with or without hops, or a cubic curve.
struct Path {
    Vec2 end;
    float hopHeight = 0;
    int hops = 0;
    bool isCurve = false;
    Vec2 control1;
    Vec2 control2;

    // Gives the point at progress t for a path that leads from `start` to `end`; both must be in
    // the same coordinates, which is why a relative path is shifted first.
    Vec2 at(Vec2 start, float t) const {
        if (isCurve) {
            const float u = 1 - t;
            return start * (u * u * u) + control1 * (3 * u * u * t) + control2 * (3 * u * t * t) +
                   end * (t * t * t);
        }
        // The fraction of the current hop, 0 on landing. With 2 hops of height 80, t = 0.25 gives
        // 0.5 and a lift of 4 * 80 * 0.5 * 0.5 = 80, the peak; t = 0.5 is back on the line. Zero
        // hops leave it at 0 throughout.
        const float hop = std::fmod(t * static_cast<float>(hops), 1.0f);
        return (t == 1 ? end : mix(start, end, t)) + Vec2{0, 4 * hopHeight * hop * (1 - hop)};
    }

    Path shifted(Vec2 by) const { return {end + by, hopHeight, hops, isCurve, control1 + by, control2 + by}; }
};

// Moves a node along a path while letting other movers act on it too. Each update measures how far
// the node has strayed from where this action last put it, and carries that distance along instead
// of overwriting it.
class Travel : public CustomAction<Travel> {
public:
    Travel(float seconds, Aim aim, const Path& path) : CustomAction(seconds), m_aim(aim), m_given(path) {}

    void start(Node& node) override {
        m_start = m_last = node.position();
        // The given path stays untouched, because a repeat starts again from it and reversed()
        // needs the offsets. A relative path is laid out from the present position, so moveBy (10,
        // 0) repeated three times ends 30 further on.
        m_path = m_aim == Aim::By ? m_given.shifted(m_start) : m_given;
        // The same object is started again for every repeat; old drift would otherwise be added
        // twice, as the new start position already contains it.
        m_drift = {};
    }

    void update(Node& node, float t) override {
        // Must be read before the position is set below. If another move has shifted the node by
        // (0, 5) since the last update, that 5 stays in every later position, and also in the end
        // point of a moveTo.
        m_drift += node.position() - m_last; // what others moved the node by
        m_last = m_path.at(m_start, t) + m_drift;
        node.setPosition(m_last);
    }

    // An absolute move does not know where it will start, so it has no way back and returns
    // itself.
    Action reversed() const override {
        if (m_aim == Aim::To) {
            return *this;
        }
        // Seen from the far end, the old start lies at -end and the control points come in the
        // opposite order. A curve with controls (20, 50) and (80, 50) and end (100, 0) becomes
        // (-20, 50), (-80, 50) and (-100, 0).
        Path back = m_given.shifted(-m_given.end);
        back.end = -m_given.end;
        std::swap(back.control1, back.control2);
        return Travel(duration(), Aim::By, back);
    }

private:
    Aim m_aim;
    Path m_given;
    Path m_path;
    Vec2 m_start;
    Vec2 m_last;
    Vec2 m_drift;
};

// Scales from the values found at the start. Unlike Travel it writes the result outright, so of
// two scalings running at once the later one in each frame wins.
class Scale : public CustomAction<Scale> {
public:
    Scale(float seconds, Aim aim, Vec2 value) : CustomAction(seconds), m_aim(aim), m_value(value) {}

    void start(Node& node) override { m_from = {node.scaleX(), node.scaleY()}; }

    void update(Node& node, float t) override {
        // By multiplies each axis: a node at 0.5 scaled by 3 ends at 1.5.
        const Vec2 to = m_aim == Aim::To ? m_value : Vec2{m_from.x * m_value.x, m_from.y * m_value.y};
        const Vec2 scale = between(m_from, to, t);
        node.setScale(scale.x, scale.y);
    }

    Action reversed() const override {
        return m_aim == Aim::To ? *this : Scale(duration(), Aim::By, {1 / m_value.x, 1 / m_value.y});
    }

private:
    Aim m_aim;
    Vec2 m_value;
    Vec2 m_from;
};

class Rotate : public CustomAction<Rotate> {
public:
    Rotate(float seconds, Aim aim, float degrees) : CustomAction(seconds), m_aim(aim), m_degrees(degrees) {}

    void start(Node& node) override { m_from = node.rotation(); }

    void update(Node& node, float t) override {
        if (m_aim == Aim::By) {
            node.setRotation(m_from + m_degrees * t);
        } else {
            // Counts back from the target, so the last update sets exactly the angle asked for.
            // The remainder lies within half a turn either way: from 350 to 10 it is 20, so the
            // node goes from -10, the same direction as 350, up to 10.
            node.setRotation(m_degrees - std::remainder(m_degrees - m_from, kFullTurn) * (1 - t));
        }
    }

    Action reversed() const override {
        return m_aim == Aim::To ? *this : Rotate(duration(), Aim::By, -m_degrees);
    }

private:
    static constexpr float kFullTurn = 360;

    Aim m_aim;
    float m_degrees;
    float m_from = 0;
};

class FadeTo : public CustomAction<FadeTo> {
public:
    FadeTo(float seconds, int opacity) : CustomAction(seconds), m_to(static_cast<float>(opacity)) {}

    void start(Node& node) override { m_from = static_cast<float>(node.opacity()); }
    void update(Node& node, float t) override {
        // Rounds to the nearest step, since a plain cast would cut every value down and could
        // leave the end one short.
        node.setOpacity(static_cast<int>(std::lround(between(m_from, m_to, t))));
    }

private:
    float m_to;
    float m_from = 0;
};

class TintTo : public CustomAction<TintTo> {
public:
    TintTo(float seconds, Color color) : CustomAction(seconds), m_to(color) {}

    void start(Node& node) override { m_from = node.color(); }
    void update(Node& node, float t) override { node.setColor(mix(m_from, m_to, t)); }

private:
    Color m_to;
    Color m_from;
};

// Divides the time into equal cycles, each hidden in its first half and shown in its second.
class Blink : public CustomAction<Blink> {
public:
    Blink(float seconds, int times) : CustomAction(seconds), m_times(static_cast<float>(times)) {}

    void start(Node& node) override { m_wasVisible = node.isVisible(); }
    void update(Node& node, float t) override {
        // With 3 blinks, t = 0.1 gives 0.3, hidden, and t = 0.25 gives 0.75, shown. The last
        // update restores the visibility found at the start, so a hidden node ends hidden.
        node.setVisible(t == 1 ? m_wasVisible : std::fmod(t * m_times, 1.0f) > 0.5f);
    }

private:
    float m_times;
    bool m_wasVisible = true;
};

class Animate : public CustomAction<Animate> {
public:
    // The base is initialised before the members, so the size is read while the list is still
    // full.
    Animate(float secondsPerFrame, std::vector<std::string> pictures)
        : CustomAction(secondsPerFrame * static_cast<float>(pictures.size())),
          m_pictures(std::move(pictures)) {}

    // No picture counts as shown, so a repeat sets its first one again even if the last round
    // ended on the same index.
    void start(Node&) override { m_shown = -1; }

    void update(Node& node, float t) override {
        auto* sprite = dynamic_cast<Sprite*>(&node);
        const int count = static_cast<int>(m_pictures.size());
        // On a node that is not a sprite, or with no pictures, the action does nothing.
        if (!sprite || count == 0) {
            return;
        }
        // The clamp is needed at the end: with 4 pictures, t = 0.5 picks index 2, but t = 1 gives
        // 4 and must stay at 3. It also holds an easing that overshoots.
        const int index = std::clamp(static_cast<int>(t * static_cast<float>(count)), 0, count - 1);
        // Sets a picture only when the index changes, not in every frame.
        if (std::exchange(m_shown, index) != index) {
            sprite->setPicture(m_pictures[static_cast<std::size_t>(index)]);
        }
    }

    Action reversed() const override {
        Animate back = *this;
        std::ranges::reverse(back.m_pictures);
        return back;
    }

private:
    std::vector<std::string> m_pictures;
    int m_shown = -1;
};

} // namespace

Action moveTo(float seconds, Vec2 position) {
    return Travel(seconds, Aim::To, {position});
}

Action moveBy(float seconds, Vec2 offset) {
    return Travel(seconds, Aim::By, {offset});
}

Action jumpTo(float seconds, Vec2 position, float height, int jumps) {
    // The braces fill Path by position, so end, hopHeight and hops must remain its first fields in
    // this order.
    return Travel(seconds, Aim::To, {position, height, jumps});
}

Action jumpBy(float seconds, Vec2 offset, float height, int jumps) {
    return Travel(seconds, Aim::By, {offset, height, jumps});
}

Action bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 end) {
    return Travel(seconds, Aim::To,
                  {.end = end, .isCurve = true, .control1 = control1, .control2 = control2});
}

// The control points, like the end, are offsets from where the node stands at the start.
Action bezierBy(float seconds, Vec2 control1, Vec2 control2, Vec2 end) {
    return Travel(seconds, Aim::By,
                  {.end = end, .isCurve = true, .control1 = control1, .control2 = control2});
}

Action scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

Action scaleTo(float seconds, float x, float y) {
    return Scale(seconds, Aim::To, {x, y});
}

Action scaleBy(float seconds, float factor) {
    return scaleBy(seconds, factor, factor);
}

Action scaleBy(float seconds, float x, float y) {
    return Scale(seconds, Aim::By, {x, y});
}

Action rotateTo(float seconds, float degrees) {
    return Rotate(seconds, Aim::To, degrees);
}

Action rotateBy(float seconds, float degrees) {
    return Rotate(seconds, Aim::By, degrees);
}

Action cardTurn(float seconds, float fromDegrees, float byDegrees) {
    return Simple(seconds, [=](Node& node, float t) { node.setTurn({fromDegrees + byDegrees * t, 0}); });
}

Action fadeIn(float seconds) {
    // fadeIn and fadeOut name each other as their way back, so either one reversed is the other
    // with the same duration.
    return Simple(
        seconds, [](Node& node, float t) { node.setOpacity(mix(0, kOpaque, t)); }, fadeOut);
}

Action fadeOut(float seconds) {
    return Simple(
        seconds, [](Node& node, float t) { node.setOpacity(mix(kOpaque, 0, t)); }, fadeIn);
}

Action fadeTo(float seconds, int opacity) {
    return FadeTo(seconds, opacity);
}

Action tintTo(float seconds, Color color) {
    return TintTo(seconds, color);
}

Action blink(float seconds, int times) {
    return Blink(seconds, times);
}

Action animate(float secondsPerFrame, std::vector<std::string> pictures) {
    return Animate(secondsPerFrame, std::move(pictures));
}

Action tween(float seconds, std::function<void(float)> step) {
    return Simple(seconds, [step = std::move(step)](Node&, float t) { step(t); });
}

Action delay(float seconds) {
    return Simple(seconds, [](Node&, float) {});
}

Action show() {
    // The reverse builder must take a duration, which an instant action has no use for; the lambda
    // drops it.
    return Simple(
        0, [](Node& node, float) { node.setVisible(true); }, [](float) { return hide(); });
}

Action hide() {
    return Simple(
        0, [](Node& node, float) { node.setVisible(false); }, [](float) { return show(); });
}

Action place(Vec2 position) {
    // A move running at the same time takes this jump for drift and carries on from the new place.
    return Simple(0, [position](Node& node, float) { node.setPosition(position); });
}

Action removeSelf() {
    // The runner holds a reference to its node for the whole step, so that node outlives its own
    // removal here.
    return Simple(0, [](Node& node, float) { node.removeFromParent(); });
}

Action call(std::function<void()> function) {
    // Calling an empty std::function throws, so an empty one becomes the action that does nothing.
    return function ? Action(Simple(0, [function = std::move(function)](Node&, float) { function(); }))
                    : Action();
}

Action call(std::function<void(Node*)> function) {
    return function
               ? Action(Simple(0, [function = std::move(function)](Node& node, float) { function(&node); }))
               : Action();
}

} // namespace engine::act
