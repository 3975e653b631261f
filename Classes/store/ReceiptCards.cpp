/*
 * Works out which lotto cards come with a purchase and adds them to those held in the settings.
 * The package's tier indexes parallel tables for the count, the settings key and the picture. An
 * offer passed through grantedWith() carries its cards along in its grant callback, so they are
 * added when the offer is granted and not when it is built.
 */
#include "store/ReceiptCards.h"

#include "engine/io/Settings.h"
#include "state/DataCenter.h"
#include "store/PiggyRules.h"
#include "util/GlobalConstants.h"

#include <algorithm>
#include <array>
#include <limits>

namespace {

constexpr std::array<int, Purchases::kTierCount> kCardsByTier = {0, 1, 2, 4, 2, 4};
constexpr std::array<const char*, Purchases::kTierCount> kPictureByTier = {
    "receipt_card_silver.png", "receipt_card_silver.png", "receipt_card_silver.png",
    "receipt_card_silver.png", "receipt_card_gold.png",   "receipt_card_gold.png"};
static_assert(g_lottoLevelTicketKeys.size() == Purchases::kTierCount);

} // namespace

ReceiptCards ReceiptCards::of(BuyKind kind, std::string_view productId) {
    // A sale takes tier 0, whose count is 0, without a look at its product; the clamp keeps other
    // tiers inside the tables.
    const int tier = kind == BuyKind::Sale
                         ? 0
                         : std::clamp(DataCenter::SharedDataCenter()->getInappInfo(productId).tier, 0,
                                      Purchases::kTierCount - 1);
    const auto at = static_cast<std::size_t>(tier);
    const int count = PiggyRules::isPiggyProduct(productId) ? 0 : kCardsByTier.at(at);
    return {count, g_lottoLevelTicketKeys.at(at), kPictureByTier.at(at)};
}

PurchaseOffer ReceiptCards::grantedWith(PurchaseOffer offer) {
    const ReceiptCards cards = of(offer.kind, offer.productId);
    if (cards.count == 0) {
        return offer;
    }
    // The earlier callback moves into the capture before the new one replaces it, and is skipped
    // if empty.
    offer.onGranted = [cards, before = std::move(offer.onGranted)] {
        if (before) {
            before();
        }
        cards.addToHand();
    };
    return offer;
}

void ReceiptCards::addToHand() const {
    engine::Settings& settings = engine::Settings::shared();
    // A negative stored count is taken as none. The room left is compared before adding, because
    // the sum itself could overflow an int; a full hand stays at the maximum.
    const int held = std::max(settings.getInt(key, 0), 0);
    settings.setInt(key, held > std::numeric_limits<int>::max() - count ? std::numeric_limits<int>::max()
                                                                        : held + count);
}
