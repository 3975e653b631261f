#pragma once

/// The notifications that the store and its offers post, and the screens beneath them answer.
namespace StoreMessage {
inline constexpr const char* kBought = "buy_success";
/// An offer closed without a purchase: the screen shows its next pending sale.
inline constexpr const char* kShowNextSale = "notification_popup_sale";
inline constexpr const char* kShowRemindBox = "notification_remind_box";
inline constexpr const char* kShowGamePromotion = "notification_game_promotion";
inline constexpr const char* kShowRewardVideo = "reward_video_layer";
inline constexpr const char* kShowDailyRate = "notification_daily_rate";

/// A bar's balance has risen. Nothing stands for coins, `kGems` for gems. `kCountBalanceUp` follows it.
inline constexpr const char* kBalanceEffect = "update_coin_diamond_effect";
inline constexpr int kGems = 1;
inline constexpr const char* kCountBalanceUp = "update_coin_or_diamond_anima";
inline constexpr const char* kFillWheelVipBar = "update_viproulette_progress";

/// The receipt of a store purchase closed; and, from the screen, its balance has finished counting.
inline constexpr const char* kReceiptClosed = "show_coinsotrelayer";
inline constexpr const char* kReplayStore = "coin_store_send_notifi";
inline constexpr const char* kFreeGiftTaken = "msg_free_coin_in_store";
inline constexpr const char* kFirstPurchaseDone = "first_purchase_callbak";
} // namespace StoreMessage

inline constexpr const char* kRewardSound = "Orchard_sound_daily_reward.mp3";
