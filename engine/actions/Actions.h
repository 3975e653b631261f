// The builders of actions. Times are in seconds and come first.
//
//     coin->run(act::sequence(act::delay(1), act::eased(Ease::BackOut, act::moveTo(0.4f, purse)),
//                             act::call(this, &Shop::onLanded), act::removeSelf()));
//
// Moves, jumps and curves add to the position, so several may run at once. A call that holds `this` must run
// on that node or one of its descendants, or be stopped before `this` goes.
#pragma once

#include "engine/actions/Action.h"
#include "engine/actions/Easing.h"
#include "engine/scene/Node.h"

namespace engine::act {

Action moveTo(float seconds, Vec2 position);
Action moveBy(float seconds, Vec2 offset);
Action jumpTo(float seconds, Vec2 position, float height, int jumps = 1);
Action jumpBy(float seconds, Vec2 offset, float height, int jumps = 1);
Action bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 end);
Action bezierBy(float seconds, Vec2 control1, Vec2 control2, Vec2 end);

Action scaleTo(float seconds, float scale);
Action scaleTo(float seconds, float x, float y);
Action scaleBy(float seconds, float factor);
Action scaleBy(float seconds, float x, float y);
/// Takes the shorter way round.
Action rotateTo(float seconds, float degrees);
Action rotateBy(float seconds, float degrees);
/// Turns like a card about the vertical axis, from an angle by an angle; at 90 and 270 it is edge on.
Action cardTurn(float seconds, float fromDegrees, float byDegrees);

/// From 0 to 255, and from 255 to 0, whatever the opacity was.
Action fadeIn(float seconds);
Action fadeOut(float seconds);
Action fadeTo(float seconds, int opacity);
Action tintTo(float seconds, Color color);
Action blink(float seconds, int times);
/// Shows a sprite's pictures (files or cached frames) one after another.
Action animate(float secondsPerFrame, std::vector<std::string> pictures);
/// Calls `step` every frame with the progress, 0 to 1.
Action tween(float seconds, std::function<void(float)> step);

Action delay(float seconds);
Action show();
Action hide();
Action place(Vec2 position);
Action removeSelf();

Action call(std::function<void()> function);
/// The function is given the node that runs the action.
Action call(std::function<void(Node*)> function);
/// A member that takes `()` or `(Node*)`.
template <class C, class F>
Action call(std::type_identity_t<C>* target, F C::*method) {
    return call(detail::handler<Node*>(target, method));
}

/// One after another. When a step removes the node or stops its actions, the instant steps right after it
/// still run.
Action sequence(std::vector<Action> steps);
/// All at once, for as long as the longest.
Action spawn(std::vector<Action> parts);

template <class... More>
Action sequence(Action first, More... more) {
    std::vector<Action> steps;
    steps.push_back(std::move(first));
    (steps.push_back(std::move(more)), ...);
    return sequence(std::move(steps));
}

template <class... More>
Action spawn(Action first, More... more) {
    std::vector<Action> parts;
    parts.push_back(std::move(first));
    (parts.push_back(std::move(more)), ...);
    return spawn(std::move(parts));
}

/// Short for a delay and then the action, or the call.
Action after(float seconds, Action action);
Action after(float seconds, std::function<void()> function);
Action repeat(Action action, int times);
Action forever(Action action);
Action eased(Ease curve, Action action, float rate = kDefaultEaseRate);
/// Runs the action on another node, in the time of the one that is given it.
Action on(Node* target, Action action);

} // namespace engine::act

// Actions are so common in game code that these two names stand in the global namespace.
namespace act = engine::act;
using engine::Ease;
