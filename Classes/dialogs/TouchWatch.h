#pragma once

#include "engine/scene/Node.h"

#include <cstdint>
#include <optional>
#include <utility>

/// Sees every touch on the stage before anything else and takes none from the nodes after it: it knows
/// whether a finger is down and how long ago the last one lifted. A screen's popups that come by themselves
/// wait on it, so that one never comes up under a finger on its way to a button.
class TouchWatch : public engine::Node {
public:
    /// How long the player's hands are left alone after a touch ends.
    static constexpr float kQuietSeconds = 1.0f;
    /// How often something that waits for the hands asks again.
    static constexpr float kWaitStep = 0.2f;

    /// What a popup that comes up by itself on the screen does with the touches of its first moment: on a
    /// screen that greets the player with offers, it lets them through to what they were aimed at
    /// (`CustomerLayer`).
    enum class Arrivals { TakeTouches, LetTouchesThrough };

    /// The watch of `host`, added to it under `tag` when it has none yet.
    static TouchWatch* on(engine::Node& host, int tag, Arrivals arrivals = Arrivals::TakeTouches);
    /// The watch of the screen that `node` stands on, or null when that screen keeps none.
    static const TouchWatch* of(const engine::Node& node);
    static TouchWatch* of(engine::Node& node) { return const_cast<TouchWatch*>(of(std::as_const(node))); }
    /// Something over the screen takes touches before its bars: a popup, or a game shown over it, whose
    /// touch priorities put it ahead of the bars' menus, or a layer that blocks every touch while a purchase
    /// runs. A menu alone is none: screens give some of their own such a priority, to stand above a list.
    static bool popupIsUp();

    void onEnter() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

    /// No finger is down, and none was for the last `seconds` of game time.
    bool isIdleFor(float seconds = kQuietSeconds) const;
    /// No finger is down or lifted in the last `seconds`, and a mouse, if there is one, has not moved for as
    /// long: a hand on its way to a button is not still. What comes up by itself waits for this.
    bool handsAreStill(float seconds = kQuietSeconds) const;
    /// A popup that comes up now, while the hands are still, came by itself and lets its first touches
    /// through.
    bool letsArrivalThrough() const {
        return m_arrivals == Arrivals::LetTouchesThrough && (m_nextComesUnasked || isIdleFor());
    }
    /// Until it is called again with false, a popup that enters came by itself though the hands were busy a
    /// moment ago: one that takes the place of a popup that the player has just closed, and was not what the
    /// closing tap was aimed at.
    void setNextComesUnasked(bool unasked) { m_nextComesUnasked = unasked; }
    /// A popup over the screen lets the touch that begins now through to what lies beneath: one aimed before
    /// the popup was seen, or beside the panel of one that has just come. Such a touch may press a button
    /// there, but drags no list: the player's hand is on the popup's screen.
    void letThrough(const engine::Touch& touch) { m_letThrough = touch.id; }
    bool wasLetThrough(const engine::Touch& touch) const { return m_letThrough == touch.id; }
    /// The screen came on stage under a tap made on the screen before it, which this watch could not see: the
    /// hands count as busy from now, and what waits for them waits a quiet moment on this screen. A still
    /// mouse during a loading screen is no rest.
    void arriveByTap();

private:
    void lift();

    Arrivals m_arrivals = Arrivals::TakeTouches;
    bool m_nextComesUnasked = false;
    /// The touch, of those that began in this dispatch, that a popup let through.
    std::optional<int> m_letThrough;
    int m_fingersDown = 0;
    /// The frame of the last touch's end; the watch counts as idle from its start.
    std::int64_t m_lastLift = -1'000'000;
};
