// The store's twelve packages, and the bonuses on them.
#pragma once

#include "store/PurchaseOffer.h"

enum class Currency { Coins, Gems };

struct Package {
    Currency currency = Currency::Coins;
    int tier = 0;

    /// Sale tables and buy buttons name a package by a code: 101 to 199 for coins, 201 to 299 for gems.
    static std::optional<Package> fromCode(int code);
    /// The package that the store sells under this product, if it is one of the twelve.
    static std::optional<Package> fromProduct(std::string_view productId);
    int code() const;
    _INAPP_INFO product() const;

    /// The package with `percent` more.
    PurchaseOffer offer(BuyKind kind, int percent) const;
};

/// The amount with `percent` more. A bonus of gems is rounded up, one of coins down.
std::int64_t withBonus(Currency currency, std::int64_t amount, int percent);

/// The whole percentage that a VIP level adds to a purchase; by default the player's level.
int vipBonusPercent(Currency currency, int vipLevel);
int vipBonusPercent(Currency currency = Currency::Coins);

/// What the first-purchase bonus adds to coins, in place of the VIP bonus.
inline constexpr int kFirstPurchasePercent = 200;
/// What the special offer adds to its package.
inline constexpr int kSpecialOfferPercent = 30;

/// "$4.99".
std::string priceText(int cents);
/// The reverse, without the sign; 0 for a text that is no price.
int priceInCents(std::string_view price);
