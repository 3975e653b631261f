#pragma once

/// The notifications that the rewards post for the screens beneath them. Those that the store posts too are
/// in store/StoreMessages.h.
namespace RewardMessage {
/// The lobby goes on with its chain of popups.
inline constexpr const char* kShowFirstPurchaseSale = "show_sale_first_purchase";
inline constexpr const char* kShowRateSale = "show_rate_sale";
inline constexpr const char* kNewUserGuide = "new_user_guide";
inline constexpr const char* kAfterDailyReward = "after_daily_reward";

inline constexpr const char* kPlayRewardVideo = "play_reward_video";
inline constexpr const char* kReloadVideoMail = "msg_reward_video_reload_table";
inline constexpr const char* kDownloadVideoAnswered = "msg_download_video_callback";

/// No cross-promotion reward is waiting; with 1, every listed app has been paid.
inline constexpr const char* kExciteRewardsTaken = "excite_reward_rednode";
inline constexpr const char* kTimedOfferBought = "saled_buy_callback";
inline constexpr const char* kPromotionClosed = "prom_view_close";

/// The win multiplier wheel starts and stops, with its NODE_ROULETTE_TYPE. The lobby's wheel posts the second
/// too, with nothing.
inline constexpr const char* kWheelStarted = "run_rolutte";
inline constexpr const char* kWheelStopped = "updata_date";
} // namespace RewardMessage
