/*
 * Runs a two-picture popup whose names and switches come from the subclass through `sides`.
 * Loading may raise a shield, and entering arranges its removal at the end of the opening
 * timeline. The first touch inside a picture then goes through `answer`, which starts that side's
 * timeline and reports the choice. The timeline-end callback is shared by the opening and the
 * answer, so each use replaces the one before.
 */
#include "themes/common/TwoWayChoice.h"

#include "dialogs/SwallowTouchLayer.h"
#include "engine/scene/Sprite.h"

void TwoWayChoice::bind(engine::LayoutBinder& layout) {
    const Sides names = sides();
    layout.member(names.firstArea, m_first);
    layout.member(names.secondArea, m_second);
}

void TwoWayChoice::onNodeLoaded() {
    if (sides().shieldsWhileOpening) {
        SwallowTouchLayer::raise(this, 1);
    }
}

void TwoWayChoice::onEnter() {
    CustomerLayer::onEnter();
    if (sides().shieldsWhileOpening) {
        onTimelineEnd([this] { removeSwallowTouchLayer(); });
        // A layout without an opening timeline has nothing to wait for.
        if (runningTimeline().empty()) {
            removeSwallowTouchLayer();
        }
    }
}

void TwoWayChoice::onExit() {
    onTimelineEnd(nullptr);
    CustomerLayer::onExit();
}

void TwoWayChoice::removeSwallowTouchLayer() {
    SwallowTouchLayer::lift(this);
}

bool TwoWayChoice::onTouchBegan(const engine::Touch& touch) {
    const Sides names = sides();
    if (m_answered) {
        return !names.passesAfterAnswer;
    }
    if (isContainsTouchPoint(m_first, touch)) {
        answer(Side::First);
    } else if (isContainsTouchPoint(m_second, touch)) {
        answer(Side::Second);
    } else {
        return !names.passesMisses;
    }
    return true;
}

void TwoWayChoice::answer(Side side) {
    m_answered = true;
    const Sides names = sides();
    playTimeline(side == Side::First ? names.firstTimeline : names.secondTimeline);
    if (names.closesItself) {
        onTimelineEnd([this] {
            onTimelineEnd(nullptr);
            closed();
            removeFromParent();
        });
    } else {
        // Drops the callback set in `onEnter`, which would otherwise run again when the answer's
        // timeline ends.
        onTimelineEnd(nullptr);
    }
    answered(side);
}
