#pragma once

/// The notifications by which the popups of free spins, respins and bonus games hand control back.
namespace FeatureMessage {
/// A bonus is paid and its result dismissed: a bonus scene pops itself, the machine plays its next effect.
inline constexpr const char* kBonusOver = "bonusover";
inline constexpr const char* kCustomBannerClosed = "show_free_spin_custom_layer_remove";
inline constexpr const char* kRespinWinClosed = "show_reward_spin_custom_win_layer_remove";
/// A link machine is to start its own round again, as a bought repeat.
inline constexpr const char* kRepeatOwnRound = "special_mode_respin_resetdata";
/// Carries the index of the chosen option.
inline constexpr const char* kFreeSpinsChosen = "addfreespin_num";
inline constexpr const char* kFreeSpinChoiceOver = "remove_fsnumlayer";
inline constexpr const char* kStayWithCollected = "closeLeaveLayer";
} // namespace FeatureMessage
