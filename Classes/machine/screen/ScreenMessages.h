#pragma once

/// The notifications of the spin button and the bars.
namespace ScreenMessage {
inline constexpr const char* kSpinPressed = "touch_spin_btn";
inline constexpr const char* kAutoSpinStarted = "auto_spin_star";
/// Anyone may post it to end auto spin.
inline constexpr const char* kAutoSpinOver = "auto_spin_over";
inline constexpr const char* kStartAutoSpinTimer = "star_auto_spin_generator";
inline constexpr const char* kStopAutoSpinTimer = "over_auto_spin_generator";
inline constexpr const char* kShowFreeSpins = "show_free_spin_num";
inline constexpr const char* kShowRewardSpins = "show_reward_spin_num";
/// The reward spins have stopped with some left, which no feature renews.
inline constexpr const char* kRewardSpinsOver = "reward_spins_over";
/// Counts the balance up. Nothing stands for a gain of coins, `kGemGain` for one of gems.
inline constexpr const char* kBalanceGained = "update_gamescene_num";
inline constexpr int kGemGain = 1;
inline constexpr const char* kLowerTheBet = "lower_the_bet";

// For tools that follow the play.
/// A grid's lines have been priced and credited; carries their win. A cascade has one for each step.
inline constexpr const char* kGridPriced = "grid_priced";
/// A paid spin, free spin or respin has been rated, and its effects are about to play.
inline constexpr const char* kSpinSettled = "spin_settled";
/// Carries the effect: one that the queue plays, or a set piece that another effect starts in its stead.
inline constexpr const char* kEffectStarted = "effect_started";
/// A win paid and reported in the visit's feature total alone, not in its wins total; carries the win.
inline constexpr const char* kFeatureWinReported = "feature_win_reported";
} // namespace ScreenMessage
