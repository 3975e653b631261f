#pragma once

// What the application tells every feature, through the settings store and by notification.

/// Settings key: the time of the first start, in seconds since the epoch.
inline constexpr const char* kFirstInstallTimeKey = "first_install_app";
/// Settings key: a day has passed since then, or the player came with progress.
inline constexpr const char* kNoLongerNewKey = "pass_three_day";
/// Settings key: the lobby may show its promotions.
inline constexpr const char* kPromotionsAllowedKey = "timed_promotion_limit";

/// Posted when the game returns to the foreground, so that every countdown on screen catches up.
inline constexpr const char* kMsgUpdateWaitTime = "update_wait_time";
