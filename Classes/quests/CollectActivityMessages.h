// The notifications by which the collect event's screens, its counter and the machine screen keep in step.
#pragma once

namespace CollectMessage {

/// The item in flight has reached the counter, which counts up.
inline constexpr const char* kCounterUpdate = "collectact_gamefixitem_update";
/// Enables the roulette's button with a non-null object, and disables it with none.
inline constexpr const char* kRouletteButton = "collect_act_roulette_menuitem_status";
/// The roulette stands; the object is the result's `CollectRouletteKind`.
inline constexpr const char* kRouletteStopped = "collectact_roulette_rollingend_anima";
/// A step was paid: its popup opens.
inline constexpr const char* kShowStepReward = "collectact_show_collectlayer";
/// The step's popup has closed.
inline constexpr const char* kStepRewardClosed = "collectact_collectlayer_close";
/// The track was completed and starts again.
inline constexpr const char* kTrackRestarted = "collectact_progressfull_resetdata";
/// The roulette gave double experience; a machine screen shows its time.
inline constexpr const char* kDoubleExpWon = "collectact_collect_doubleexp";

} // namespace CollectMessage
