/*
 * Keeps the store's price table, draws packages for offers, and grants, books and reports a
 * finished coin purchase. Nearly everything turns on a tier from 0 to 5, which indexes the table
 * and, plus one, ends a product id. A purchase travels through shared state: the `purchase` fields
 * and the pending amounts must be filled before `purchaseCoinSuccess`, which reads them until it
 * returns. Lifetime totals and the day's sale package live in the settings, so they outlast the
 * run.
 */
#include "state/Purchases.h"

#include "engine/core/Notifications.h"
#include "engine/core/Random.h"
#include "engine/io/Settings.h"
#include "state/DataCenter.h"
#include "state/RewardMarks.h"
#include "state/UserDataCenter.h"
#include "tables/VipInfoManager.h"
#include "util/Draw.h"
#include "util/FeatureCalls.h"
#include "util/GlobalConstants.h"
#include "util/JniGameForAndroidNS.h"

namespace {

// `cents` is the whole price, not a remainder beside `dollars`: 2 and 199 both describe a price of
// 1.99.
struct Tier {
    int dollars;
    int cents;
    std::int64_t coins;
    std::int64_t gems;
    int vipPoints;
    int offerWeight;
};

// The index is the tier, so rows stay in rising order of price: the offers treat a higher index as
// a larger package. The offer weights add up to 100 over the full table.
constexpr std::array<Tier, Purchases::kTierCount> kTiers{{
    {2, 199, 3'000'000, 5, 200, 20},
    {5, 499, 15'000'000, 18, 500, 20},
    {10, 999, 60'000'000, 40, 1'000, 20},
    {20, 1'999, 180'000'000, 90, 2'000, 20},
    {50, 4'999, 650'000'000, 350, 5'000, 10},
    {100, 9'999, 2'000'000'000, 1'000, 10'000, 10},
}};

/// Reaching each of these takes one more of the smallest packages off an offer.
constexpr std::int64_t kBalanceFloors[] = {30'000'000, 100'000'000, 200'000'000, 1'000'000'000,
                                           4'000'000'001};
// In cents, like the stored total: 4'900 spent drops tier 0 from the respin offer, 9'900 drops
// tier 1 too.
constexpr std::int64_t kSpentCentsFloors[] = {4'900, 9'900};

constexpr int kTopTier = Purchases::kTierCount - 1;
constexpr int kTierOfEmptyId = 2;

constexpr std::string_view kPurchaseTotalKey = "inapp_purchase_total";
constexpr std::string_view kPurchaseCountKey = "inapp_purchase_count";

engine::Settings& settings() {
    return engine::Settings::shared();
}

bool isTier(int tier) {
    return tier >= 0 && tier <= kTopTier;
}

// Counts the floors at or below the amount, and the count serves as the lowest tier to offer. The
// floors must rise, and there may be at most `kTopTier` of them. A balance of exactly 100'000'000
// reaches two floors, so tier 2 is the smallest.
int floorsReached(std::span<const std::int64_t> floors, std::int64_t amount) {
    return static_cast<int>(std::ranges::upper_bound(floors, amount) - floors.begin());
}

// Tiers below `lowest` keep weight 0 rather than being left out, so that the drawn index is still
// the tier. From 4 the weights are {0, 0, 0, 0, 10, 10}. `lowest` must not pass `kTopTier`, or no
// weight is left.
int drawTierFrom(int lowest, engine::Random& from = engine::rng()) {
    std::array<int, Purchases::kTierCount> weights{};
    for (int tier = lowest; tier <= kTopTier; ++tier) {
        weights[tier] = kTiers[tier].offerWeight;
    }
    return Draw::weighted(from, weights);
}

// The texts stand in the order of the enum's values. A value outside them, even a negative one,
// which turns into a huge index, gives an empty text.
std::string_view reasonText(_INAPP_TYPE reason) {
    constexpr std::string_view kTexts[] = {"respin",      "respinAfter", "bigWin",    "50times",
                                           "tourEnhance", "tourFail",    "removeads", "bonus"};
    const auto index = static_cast<std::size_t>(reason);
    return index < std::size(kTexts) ? kTexts[index] : "";
}

/// With the coins of the purchase, when they are being stored.
void addToSetting(std::string_view key, int amount) {
    // The sum starts from the written setting, not from a mark still staged, so a key takes one
    // addition per transaction: a second would replace the first.
    RewardMarks::shared().store({std::string(key), std::int64_t{settings().getInt(key)} + amount});
}

} // namespace

_INAPP_INFO Purchases::getInappInfo(std::string_view productId) const {
    const auto product = [&](std::int64_t amount, int tier) {
        return getInappInfoToIapNum({.amount = amount, .productId = std::string(productId), .tier = tier},
                                    tier);
    };
    for (int tier = 0; tier <= kTopTier; ++tier) {
        // An empty id is answered as the coin package of tier 2, but the result keeps the empty
        // id.
        if (productId == getBuyType(tier) || (productId.empty() && tier == kTierOfEmptyId)) {
            return product(kTiers[tier].coins, tier);
        }
        // Ids count from 1: gem package 3 is tier 2, with 40 gems at 999 cents.
        if (productId == "reelhaven_gem_package_" + std::to_string(tier + 1)) {
            return product(kTiers[tier].gems, tier);
        }
    }
    if (std::ranges::find(g_piggyProductIds, productId) != g_piggyProductIds.end()) {
        // Needs `buyPackageIndex` set beforehand, since a piggy id does not tell its price.
        return product(0, purchase.buyPackageIndex);
    }
    // The tier stays 0 here, as for the smallest package; a price of 0 cents tells the two apart.
    return {.productId = std::string(productId)};
}

// Changes the price alone: amount, id and `info.tier` stay, and a number that is no tier leaves
// the price as it came.
_INAPP_INFO Purchases::getInappInfoToIapNum(_INAPP_INFO info, int tier) {
    if (isTier(tier)) {
        info.dollars = kTiers[tier].dollars;
        info.cents = kTiers[tier].cents;
    }
    return info;
}

// Out-of-range tiers give the nearest package: -1 gives package 1 and 9 gives package 6.
std::string Purchases::getBuyType(int tier) {
    return "reelhaven_coin_package_" + std::to_string(std::clamp(tier, 0, kTopTier) + 1);
}

int Purchases::getTierVipPoints(int tier) {
    return isTier(tier) ? kTiers[tier].vipPoints : 0;
}

std::string Purchases::getRandomBuyType() const {
    return offerPackage(drawTierFrom(0));
}

std::string Purchases::getRandomBuyType(engine::Random& from) const {
    return offerPackage(drawTierFrom(0, from));
}

std::string Purchases::getRandomBuyType(std::int64_t balance) const {
    return offerPackage(drawTierFrom(floorsReached(kBalanceFloors, balance)));
}

std::string Purchases::getRandomRespinBuyType() const {
    // Drawn without the table's offer weights. With 5'000 cents spent one floor is reached, so the
    // draw runs from tier 1 to 5.
    return offerPackage(Draw::between(floorsReached(kSpentCentsFloors, getInappPurchaseTotal()), kTopTier));
}

std::string Purchases::offerPackage(int tier) const {
    // The repeat offers keep showing the package that they first drew.
    if (purchase.buyKind == BuyKind::RepeatFreeSpin || purchase.buyKind == BuyKind::StoreOverScreen) {
        // Stores the tier, counted from 0, not the number in the id. `buyKind` must therefore be
        // set before a package is drawn.
        settings().setInt(kSaleBuyTypeKey, tier);
    }
    return getBuyType(tier);
}

int Purchases::getInappPurchaseTotal() {
    return settings().getInt(kPurchaseTotalKey);
}

void Purchases::setInappPurchaseTotal(int cents) {
    addToSetting(kPurchaseTotalKey, cents);
}

int Purchases::getInappPurchaseCount() {
    return settings().getInt(kPurchaseCountKey);
}

void Purchases::setInappPurchaseCount() {
    addToSetting(kPurchaseCountKey, 1);
}

void Purchases::setBuyCoinNum(std::int64_t coins) {
    m_pendingCoins = coins;
    m_pendingGems = 0;
}

void Purchases::setBuyDiamondNum(std::int64_t gems) {
    m_pendingGems = gems;
    m_pendingCoins = 0;
}

// Leaves the whole-dollar price and the `purchase` fields as they are.
void Purchases::resetCoinDiamondData() {
    m_succeeded = false;
    m_pendingCoins = 0;
    m_pendingGems = 0;
}

void Purchases::purchaseCoinSuccess(_INAPP_TYPE reason) {
    // Flushed ahead of the payment, so the settings file has it even if the game ends during the
    // grant.
    settings().setBool(kBoughtSomethingKey, true);
    settings().flush();

    {
        // The coins, the purchase's books and its VIP points in one transaction: a kill between them would
        // keep some and lose the rest. That the player has bought goes with them, which the database keeps
        // for a settings file that cannot be read: without it, one who paid would be offered videos again.
        const RewardMarks::Paying paying({{std::string(kBoughtSomethingKey), true}});
        PlayerEconomy& economy = *DataCenter::SharedDataCenter();
        // The pending coins are not cleared after the grant, because `reportPurchase` still reads
        // them.
        economy.addTotalCoinNum(m_pendingCoins);
        economy.saveTotalCoinNumToXml();

        // With `paying` open, both counts are only staged; they are stored with the payment when
        // the scope closes.
        setInappPurchaseTotal(purchase.buyPriceCents);
        setInappPurchaseCount();

        // The receipt is for the VIP level that the purchase was made at, so the new one is set after it.
        UserDataCenter& user = *UserDataCenter::ShareUserDataCenter();
        const VipStanding vip = VipInfoManager::getInstance()->addPoints(
            {user.getVipLevel(), user.getVipPoints()}, getTierVipPoints(purchase.buyPackageIndex));
        // Compared before the new level is set. The `|=` keeps a level-up flagged earlier that
        // this purchase would otherwise wipe out.
        economy.vipLevelUpFlag |= vip.level > user.getVipLevel();
        engine::post(kMsgShowReceipt);
        user.setVipLevel(vip.level);
        user.setVipPoints(vip.points);
    }

    // Runs after the scope has closed, so the payment has been carried out before anything is
    // reported.
    reportPurchase(reason);
    advanceSales();
}

void Purchases::reportPurchase(_INAPP_TYPE reason) const {
    if (reason == _INAPP_TYPE::Respin || reason == _INAPP_TYPE::RespinAfter) {
        JniGameForAndroidNS::sendFirebaseSuccessRespin("success_respin");
    } else if (reason == _INAPP_TYPE::RemoveAds) {
        JniGameForAndroidNS::sendFirebaseSuccessRemove("success_removeads");
    }
    JniGameForAndroidNS::sendFirebaseIapType("iap_buytype", reasonText(reason),
                                             getBuyType(purchase.buyPackageIndex));

    // Read after the grant: `coins` is the balance afterwards, while `coinsBought` is this
    // purchase's share.
    const PlayerEconomy& economy = *DataCenter::SharedDataCenter();
    FeatureCalls::ask(FeatureCalls::shared().verifyPurchase,
                      PurchaseReport{.buyType = std::string(reasonText(reason)),
                                     .productId = purchase.buyProductId,
                                     .receipt = purchase.iapReceipt,
                                     .signature = purchase.iapSignature,
                                     .transactionId = purchase.iapTransactionId,
                                     .priceCents = purchase.buyPriceCents,
                                     .dollars = m_dollars,
                                     .coinsBought = std::to_string(m_pendingCoins),
                                     .coins = economy.getTotalCoinNum(),
                                     .gems = economy.getTotalDiamondNum(),
                                     .level = economy.getCurrLevelIdx()});
}

void Purchases::advanceSales() const {
    FeatureCalls::ask(FeatureCalls::shared().purchaseMade, purchase.buyPriceCents, purchase.buyPackageIndex);
}

bool Purchases::hasSalePackage() {
    // -1 means no package is recorded; either key is enough.
    return settings().getBool(kFirstBuySaleBonusKey) && (settings().getInt(kNowSaleProductKey, -1) != -1 ||
                                                         settings().getInt(kLastSaleProductKey, -1) != -1);
}

void Purchases::updateSaleBetIdx() {
    if (!hasSalePackage()) {
        return;
    }
    const std::int64_t now = GameCalendar::getCurrSystemTime();
    // A difference of zero or less counts as the same day and keeps the package.
    const bool isNewDay = GameCalendar::GetDiffDays(settings().getInt64(kSaleRandomTimeKey), now) > 0;
    if (isNewDay) {
        settings().setInt64(kSaleRandomTimeKey, now);
    }
    // One that no store holds came from a damaged file, and is drawn again.
    const int drawnToday = isNewDay ? -1 : settings().getInt(kLastSaleProductKey, -1);
    // On a new day this is -1, which fails the check and leads to a draw.
    if (drawnToday >= 0 && drawnToday <= kTopTier) {
        purchase.storeSaleIndex = drawnToday;
    } else {
        // With no package recorded, -1 is passed on and `randomSaleBetIdx` raises it to 0.
        randomSaleBetIdx(settings().getInt(kNowSaleProductKey, -1));
    }
}

void Purchases::randomSaleBetIdx(int lowest) {
    // Whoever bought the largest package still gets a choice of two.
    purchase.storeSaleIndex = Draw::between(std::clamp(lowest, 0, kTopTier - 1), kTopTier);
    settings().setInt(kLastSaleProductKey, purchase.storeSaleIndex);
    // Also writes out the day's time set by `updateSaleBetIdx`, so a restart on the same day finds
    // the same package.
    settings().flush();
}
