#pragma once

#include "state/Purchases.h"

#include <functional>
#include <map>
#include <optional>

/// Tells the receipt what was bought. The values are those of `PurchaseFields::buyGoodsType`.
enum class GoodsType {
    StoreGems = 0,
    StoreCoins = 1,
    SaleCoins = 3,
    SaleGems = 4,
    OfferCoins = 5,
    MailGems = 6
};

/// Everything that a buy button sells. It must hold no node: it is granted whatever is on screen by then.
struct PurchaseOffer {
    using Pairs = std::map<std::string, std::string>;

    BuyKind kind = BuyKind::None;
    std::string productId;
    int cents = 0;
    int tier = 0;

    std::int64_t baseAmount = 0; ///< Without the bonus, for the receipt.
    std::int64_t coins = 0;      ///< What is granted, with the bonus.
    std::int64_t gems = 0;
    int vipPoints = 0;
    std::optional<GoodsType> goodsType;

    /// What else the purchase changes; it runs once, after the goods are granted, and the marks it stores
    /// through `RewardMarks` are saved with them.
    std::function<void()> onGranted;
    /// For a coin package that is sold around the machines: `Purchases::purchaseCoinSuccess` then does the
    /// whole grant and its reports, under this reason.
    std::optional<_INAPP_TYPE> coinPurchaseReason;

    std::string buyType = "storeBuy"; ///< Names the offer in the purchase record.
    bool recordsGoods = false;        ///< The record also says what was granted.
    bool keepsBooks = true; ///< Posts the purchase record, and counts towards the totals and the sale ladder.
    bool announces = true;  ///< Posts StoreMessage::kBought, and tells the host's analytics.
    /// The behaviour event that follows success and failure alike; its result is added to it.
    std::function<Pairs()> event;

    /// Whether the revenue report counts a started dollar as a whole one; the lost draw's offer reports only
    /// the dollars paid in full.
    bool revenueRoundsUp = true;

    int dollars() const { return (cents + 99) / 100; }
    /// The whole dollars of the revenue report.
    int revenueDollars() const { return revenueRoundsUp ? dollars() : cents / 100; }
    /// Sets the usual event: the price, the product and this name.
    void reportAs(const std::string& purchaseType, Pairs more = {});
};
