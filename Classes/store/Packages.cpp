/*
 * Translates between a package, its numeric code and its store product, and works out what a
 * purchase pays. Both lookups build each tier in both currencies and compare the result of `code`
 * or `product`, so the mapping is written down once for both directions. `offer` combines the
 * product's data with `withBonus`; the price helpers turn cents into text and back.
 */
#include "store/Packages.h"

#include "state/DataCenter.h"
#include "state/UserDataCenter.h"
#include "tables/VipInfoManager.h"

#include <algorithm>

namespace {

// Indexed by tier, so the order must follow the store's tiers.
constexpr std::array<int, Purchases::kTierCount> kCoinCodes{101, 104, 109, 119, 149, 199};
constexpr int kGemCodeOffset = 100;

} // namespace

std::optional<Package> Package::fromCode(int code) {
    for (int tier = 0; tier < Purchases::kTierCount; ++tier) {
        for (const Package package : {Package{Currency::Coins, tier}, Package{Currency::Gems, tier}}) {
            if (package.code() == code) {
                return package;
            }
        }
    }
    return std::nullopt;
}

std::optional<Package> Package::fromProduct(std::string_view productId) {
    for (int tier = 0; tier < Purchases::kTierCount; ++tier) {
        for (const Package package : {Package{Currency::Coins, tier}, Package{Currency::Gems, tier}}) {
            // An empty id matches nothing, even against a product whose own id is empty.
            if (!productId.empty() && package.product().productId == productId) {
                return package;
            }
        }
    }
    return std::nullopt;
}

int Package::code() const {
    // Tier 2 is 109 in coins and 209 in gems.
    return kCoinCodes[tier] + (currency == Currency::Gems ? kGemCodeOffset : 0);
}

_INAPP_INFO Package::product() const {
    const bool coins = currency == Currency::Coins;
    return DataCenter::SharedDataCenter()->getInappInfo(
        coins ? Purchases::getBuyType(tier) : fmt::format("reelhaven_gem_package_{}", tier + 1));
}

// Only the package's own currency is filled; the other amount stays 0, while `baseAmount` keeps
// the amount before the bonus.
PurchaseOffer Package::offer(BuyKind kind, int percent) const {
    const _INAPP_INFO info = product();
    PurchaseOffer offer{.kind = kind,
                        .productId = info.productId,
                        .cents = info.cents,
                        .tier = tier,
                        .baseAmount = info.amount,
                        .vipPoints = Purchases::getTierVipPoints(tier)};
    (currency == Currency::Coins ? offer.coins : offer.gems) = withBonus(currency, info.amount, percent);
    return offer;
}

std::int64_t withBonus(Currency currency, std::int64_t amount, int percent) {
    // Adding 99 before the division rounds a started gem up: 30 percent on 25 gems is 849 / 100 =
    // 8, giving 33, where 25 coins would become 32.
    return amount + (amount * percent + (currency == Currency::Gems ? 99 : 0)) / 100;
}

int vipBonusPercent(Currency currency, int vipLevel) {
    const VipInfoManager* levels = VipInfoManager::getInstance();
    return static_cast<int>(currency == Currency::Coins ? levels->getVipLevelCoinBonus(vipLevel)
                                                        : levels->getVipLevelDiamondBonus(vipLevel));
}

int vipBonusPercent(Currency currency) {
    return vipBonusPercent(currency, UserDataCenter::ShareUserDataCenter()->getVipLevel());
}

std::string priceText(int cents) {
    return fmt::sprintf("$%.2f", cents / 100.0);
}

int priceInCents(std::string_view price) {
    // Read on the text, dollars then at most two decimals, so that no rounding or exponent can change a
    // price.
    constexpr std::size_t kMostDollarDigits = 6;
    constexpr std::size_t kDecimals = 2;
    const std::size_t point = price.find('.');
    const std::string_view dollars = price.substr(0, point);
    std::string cents(point == std::string_view::npos ? "" : price.substr(point + 1));
    const auto isDigits = [](std::string_view text) {
        return std::ranges::all_of(text, [](char digit) { return digit >= '0' && digit <= '9'; });
    };
    // At most six and two digits, so the value tops out at 99'999'999 and fits an `int`. A sign, a
    // second point or a lone "." gives 0.
    if (dollars.size() > kMostDollarDigits || cents.size() > kDecimals || !isDigits(dollars) ||
        !isDigits(cents) || dollars.size() + cents.size() == 0) {
        return 0;
    }
    // Pads on the right, so that "4.9" is read as 490 cents and not as 49.
    cents.resize(kDecimals, '0');
    int value = 0;
    for (const char digit : std::string(dollars) + cents) {
        value = value * 10 + (digit - '0');
    }
    return value;
}
