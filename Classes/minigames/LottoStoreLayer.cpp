/*
 * Sells card packs for the tier that LottoManager holds as its store type, which must therefore be
 * set before the shop is shown. A button's tag becomes a pack, and buy turns tier and pack into an
 * offer for PurchaseRoad. Two callbacks carry on from there: the offer's own one stores the cards,
 * and the layer's one leads to the tip and closes the shop.
 */
#include "minigames/LottoStoreLayer.h"

#include "dialogs/SwallowTouchLayer.h"
#include "minigames/LottoBuyTip.h"
#include "minigames/LottoManager.h"
#include "net/UserBehaviorAnalyze.h"
#include "rewards/RewardServices.h"
#include "state/RewardMarks.h"
#include "store/PurchaseRoad.h"
#include "util/GlobalConstants.h"

using namespace rewards;

namespace {

/// By tier and pack, as the product ids go.
constexpr std::array kPriceCents = {199, 399, 499, 499, 899, 1199, 899, 1699, 2399};
constexpr int kCloseTag = 0;
constexpr float kTipDelay = 1;

LottoManager& lotto() {
    return *LottoManager::getInstance();
}

int currentTier() {
    return static_cast<int>(lotto().getLottoStoreType());
}

} // namespace

// Three prices in a row for each tier: tier 1 with pack 2 is place 5, so 1199 cents. The range is
// not checked here, so tier and pack must both be 0 to 2.
int LottoStoreLayer::priceCents(int tier, int pack) {
    return kPriceCents[static_cast<std::size_t>(tier * kPacks + pack)];
}

void LottoStoreLayer::bind(engine::LayoutBinder& layout) {
    bindControl(layout, "menu", m_menu);
    layout.callback("button", this, &LottoStoreLayer::onPress);
}

void LottoStoreLayer::onEnter() {
    CustomerLayer::onEnter();
    fitNarrowScreen(kRoomyFit);
}

std::string LottoStoreLayer::tierName() const {
    return LottoManager::tierName(lotto().getLottoStoreType());
}

void LottoStoreLayer::showShopByName(const std::string& name) {
    playTimeline(name);
    gameState().getUserBehaviorAnalyze()->sendBehaviorInfo("purchase", "Lotto_" + tierName(), "Open");
}

void LottoStoreLayer::onPress(engine::Node* button) {
    // Once the close button has disabled the menu, further presses end here and cannot start a
    // second removal or a purchase.
    if (m_menu && !m_menu->isEnabled()) {
        return;
    }
    if (button->tag() == kCloseTag) {
        setEnabled(m_menu, false);
        remove();
    } else if (button->tag() >= 1 && button->tag() <= kPacks) {
        // Tags 1 to 3 stand for packs 0 to 2.
        buy(button->tag() - 1);
    }
    playClickSound();
}

void LottoStoreLayer::remove() {
    gameState().getUserBehaviorAnalyze()->sendBehaviorInfo("purchase", "Lotto" + tierName(), "Close", true);
    gameState().popups.currentStoreKind = 0;
    CustomerLayer::remove();
}

void LottoStoreLayer::buy(int pack) {
    const int tier = currentTier();
    // With no tier chosen the number is -1, which would give a place before the start of the
    // product ids.
    if (tier < 0 || tier >= LottoManager::kTierCount) {
        return;
    }
    lotto().setProductID(pack);
    // The offer's tier field carries the pack; the card tier goes into the product id, the price
    // and the grant below.
    PurchaseOffer offer{.kind = BuyKind::LottoCards,
                        .productId = g_lottoTicketProductIds[static_cast<std::size_t>(tier * kPacks + pack)],
                        .cents = priceCents(tier, pack),
                        .tier = pack};
    offer.buyType = "lotto";
    offer.announces = false;
    // Captures values and not the layer, so the grant does not need the shop to be still there.
    // The held counts are read when this runs, not when the button is pressed.
    offer.onGranted = [type = static_cast<LottoStoreType>(tier), cards = cardsOf(pack),
                       id = offer.productId] {
        // With the purchase's payment, as the cards that an opened card gives are.
        RewardMarks::shared().keep(LottoManager::cardCountsWith(type, cards));
        JniGameForAndroidNS::sendFirebaseIapType("iap_buytype", "lottoBuy", id);
    };
    offer.reportAs("Lotto_" + tierName());
    PurchaseRoad::get().buy(std::move(offer), this, [this](bool paid) {
        if (paid) {
            after(kTipDelay, [this] { scheduleOnce("tip", 0, [this] { showBuyTip(); }); });
        }
    });
}

void LottoStoreLayer::showBuyTip() {
    SwallowTouchLayer::lift(this);
    // The tip is added to the parent, because this layer is about to go and a child would go with
    // it. The removal comes last, while the parent is still needed above.
    if (parent()) {
        if (auto* tip = LottoBuyTip::create(parent())) {
            parent()->addChild(tip);
        }
    }
    remove();
}
