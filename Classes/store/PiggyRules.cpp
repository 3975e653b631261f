#include "store/PiggyRules.h"

#include "engine/io/Settings.h"
#include "state/PiggySizes.h"
#include "state/RecordBounds.h"
#include "state/TimedOffers.h"
#include "store/Packages.h"
#include "store/PurchaseRoad.h"
#include "util/NumAddAndSub.h"

#include <algorithm>

namespace PiggyRules {
namespace {

/// The stored level counts on past the last size.
constexpr int kLastRawSize = 4;

/// From each of the store's packages upwards: its coins, its price, and the coins for each further dollar.
struct Rate {
    std::int64_t coins;
    int dollars;
    std::int64_t coinsPerDollar;
};

constexpr Rate kRates[] = {{650'000'000, 50, 27'000'000},
                           {180'000'000, 20, 15'600'000},
                           {60'000'000, 10, 12'000'000},
                           {15'000'000, 5, 9'000'000}};

engine::Settings& settings() {
    return engine::Settings::shared();
}

const PiggySize& size() {
    return kPiggySizes[TimedOffers::getPiggyBreakTimes()];
}

/// The bank grows at every second break: at each that follows an odd count of them, which a count held at its
/// most stays.
void breakOpen() {
    const int before = std::max(settings().getInt(TimedOffers::kPiggyBreakTotalKey), 0);
    const int rawSize = settings().getInt(TimedOffers::kPiggyBreakNumKey);
    settings().setInt(TimedOffers::kPiggyBreakTotalKey, RecordBounds::countedOnce(before));
    if (before % 2 == 1 && rawSize < kLastRawSize) {
        settings().setInt(TimedOffers::kPiggyBreakNumKey, rawSize + 1);
    }
    PurchaseRoad::useUpFirstPurchaseBonus();
    settings().setString(TimedOffers::kPiggyCoinsKey, std::to_string(restartCoins()));
}

} // namespace

std::int64_t savedCoins() {
    // Spins never fill the bank past its capacity: more came from a damaged settings file, and is not sold.
    return std::clamp<std::int64_t>(NumAddAndSub::toInt64(settings().getString(TimedOffers::kPiggyCoinsKey)),
                                    0, TimedOffers::getPiggyCapacity());
}

bool isFull() {
    return savedCoins() >= TimedOffers::getPiggyCapacity();
}

std::int64_t restartCoins() {
    return size().restart;
}

std::optional<std::int64_t> dollarValue() {
    const std::int64_t coins = savedCoins();
    if (coins <= size().worthItsPrice) {
        return std::nullopt;
    }
    const Rate& rate = *std::ranges::find_if(kRates, [coins](const Rate& row) { return coins >= row.coins; });
    return rate.dollars + (coins - rate.coins) / rate.coinsPerDollar;
}

PurchaseOffer offer() {
    PurchaseOffer piggy = Package{Currency::Coins, size().tier}.offer(BuyKind::PiggyBank, 0);
    piggy.productId = size().productId;
    piggy.baseAmount = savedCoins();
    piggy.coins = piggy.baseAmount + piggy.baseAmount * vipBonusPercent() / 100;
    piggy.onGranted = breakOpen;
    piggy.buyType = "pigBank";
    piggy.recordsGoods = true;
    piggy.announces = false;
    piggy.reportAs("PiggyBank", {{"full", "No"}});
    return piggy;
}

bool isPiggyProduct(std::string_view productId) {
    return std::ranges::find(kPiggySizes, productId, &PiggySize::productId) != std::end(kPiggySizes);
}

} // namespace PiggyRules
