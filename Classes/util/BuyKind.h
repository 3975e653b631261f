#pragma once

#include <string_view>

/// Settings key: the player has bought something, or the support service counts them among the payers.
inline constexpr std::string_view kBoughtSomethingKey = "buy_something_success";

/// What the purchase in progress is for. A buy button stores it in DataCenter before it calls the store, and
/// it chooses the notification that carries the store's answer.
enum class BuyKind {
    None = 0,
    FirstPurchase = 1,
    TimedPromotion = 2,
    CoinStore = 3,
    RepeatFreeSpin = 4,
    StoreOverScreen = 5,
    Enhance = 6,
    TournamentNoRank = 7,
    RemoveAds = 8,
    Sale = 9,
    PiggyBank = 10,
    VipSale = 11,
    Activity = 12,
    NeedMoreCoins = 13,
    InboxOffer = 14,
    LottoCards = 15,
};

/// The notification for a purchase of this kind, whose payload is 1 on success and absent on failure; null
/// for a kind that has none.
constexpr const char* purchaseNotification(BuyKind kind) {
    constexpr const char* kNames[] = {
        nullptr,
        "msg_buy_first_purchase",
        "msg_buy_sale",
        "msg_buy",
        "msg_repeat_free_spin",
        "msg_repeat_state",
        "msg_buy_enhance",
        "msg_no_rank_buy",
        "msg_remove_ads_buy",
        "msg_sale_buy",
        "msg_piggybank_buy",
        "msg_vipSales_buy",
        "msg_activity_buy",
        "msg_buy_need_more_coins",
        "inbox_mode_on_buy_callback",
        "msg_buy_lotto_cards",
    };
    return kind >= BuyKind::None && kind <= BuyKind::LottoCards ? kNames[static_cast<int>(kind)] : nullptr;
}
