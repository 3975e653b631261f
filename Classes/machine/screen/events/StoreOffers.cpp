/*
 * Keeps the bar's sale button enabled or disabled as offers come and go, opens the sale and store
 * popups, and shows the piggy bank's effects. Two one-second timers drive the button: one settles
 * its state after loading, the other follows the free-spin sale and repeat times and stops itself
 * once they have run out. Both work on the sale flags and times held by DataCenter, so a change
 * made there shows on the button at a later tick.
 */
#include "machine/screen/events/StoreOffers.h"

#include "machine/MachineServices.h"
#include "machine/freespins/RespinBuyLayer.h"
#include "machine/screen/ScreenNodes.h"
#include "state/RecordBounds.h"
#include "store/CatalogueSaleLayer.h"
#include "store/CoinStoreLayer.h"
#include "store/OutOfCoins.h"
#include "store/PiggyBank.h"
#include "store/PiggyRules.h"
#include "store/SaleDataManager.h"
#include "store/SaleStoreLayer.h"
#include "store/SalesManager.h"

using namespace machine;

namespace {

constexpr int kPiggyFullTag = 137;
constexpr int kPiggyFedTag = 138;
constexpr int kSpecialOfferSeconds = 120;
constexpr const char* kSaleButtonPlace = "salebtn";

SalesManager& sales() {
    return *SalesManager::getInstance();
}

bool hasStandingSale() {
    return sales().getOnlyOneSale() || sales().getHaveLimitSale();
}

// The sales information is refreshed for the trigger first, as the answer is read from the same
// manager afterwards.
bool hasSaleFor(const char* trigger) {
    sales().updateSalesInfoBy(trigger);
    return sales().haveSale();
}

} // namespace

// ---- The sale button.

void StoreOffers::onLoaded() {
    enableSaleButton(DataCenter::getIsFSSale() || gameState().freeSpin.roundEnded || hasStandingSale());
    m_screen.runEvery(&StoreOffers::updateFirstBonusStaus, 1);
}

void StoreOffers::onEnter() {
    m_screen.listen("notification_popup_sale", &StoreOffers::popupSaleLayer);
    if (DataCenter::getIsFSSale() || gameState().freeSpin.roundEnded ||
        gameState().getSaleDataManager()->isSalePromotion(false)) {
        watchSales();
    }
    if (hasPiggyButton()) {
        isPiggyFull();
    }
}

void StoreOffers::onRoundEnded() {
    const FreeSpinFields& round = gameState().freeSpin;
    // A bought repeat with time left, zero included, holds back the enabling here; the watch below
    // starts in either case.
    const bool hasRepeatTime = DataCenter::getIsBuyRepeat() && DataCenter::getRepeatTime() >= 0;
    if (DataCenter::getIsFSSale() && !round.repeatDue && !round.repeatRunning && !hasRepeatTime) {
        enableSaleButton(true);
    }
    watchSales();
}

void StoreOffers::resetSaleButton() {
    enableSaleButton(hasStandingSale());
}

void StoreOffers::enableSaleButton(bool enabled) {
    // A bar without a sale item is left as it is.
    if (engine::MenuItem* button = m_screen.nodes().m_menuSale->item(BarButton::Sale)) {
        button->setEnabled(enabled);
    }
}

void StoreOffers::watchSales() {
    m_screen.runEvery(&StoreOffers::updateSale, 1);
}

void StoreOffers::updateSale() {
    // With a saved time of 1000, the offer counts as over from 1120 on.
    const bool offerOver =
        RecordBounds::savedTime(settings().getInt64(DataCenter::kSaleLeftTimeKey)) + kSpecialOfferSeconds <=
        DataCenter::getCurrSystemTime();
    const bool windowOver = DataCenter::getSaleTime() < 1;
    // Read before the flag is cleared below, so the tick that ends the free-spin sale still counts
    // as one with the sale on. If the 120 seconds are not over and no standing sale runs, the
    // button is reset only on the next tick.
    const bool offersRepeat = DataCenter::getIsFSSale();
    if (offersRepeat && windowOver) {
        DataCenter::setIsFSSale(false);
    }
    if (!offersRepeat || (windowOver && offerOver) || hasStandingSale()) {
        resetSaleButton();
    }
    if (DataCenter::getRepeatTime() < 1) {
        DataCenter::setIsBuyRepeat(false);
        // The watch goes on until the repeat time, the sale time and the offer's 120 seconds have
        // all run out.
        if (windowOver && offerOver) {
            m_screen.cancel(&StoreOffers::updateSale);
        }
    }
}

// While a standing sale runs, the timer lives on and keeps the button enabled. The first tick
// without one disables the button, unless a free-spin sale still has time left, and then ends the
// timer.
void StoreOffers::updateFirstBonusStaus() {
    if (hasStandingSale()) {
        enableSaleButton(true);
        return;
    }
    if (DataCenter::getSaleTime() < 1 || !DataCenter::getIsFSSale()) {
        enableSaleButton(false);
    }
    m_screen.cancel(&StoreOffers::updateFirstBonusStaus);
}

// ---- Popups.

void StoreOffers::openSale() {
    SaleDataManager& promotions = *gameState().getSaleDataManager();
    // Promotions come before the free-spin sale, and that before the standing sales. The promotion
    // is asked about again after the layer is set to 0; if that second answer is no, nothing opens
    // and the other sales are not tried.
    if (promotions.isSalePromotion(false)) {
        promotions.setCurrLayerID(0);
        if (promotions.isSalePromotion(true)) {
            SaleStoreLayer::open(&rootLayer());
        }
    } else if (DataCenter::getIsFSSale()) {
        RespinBuyLayer::open(&rootLayer());
    } else if (hasStandingSale() && hasSaleFor(kSaleButtonPlace)) {
        CatalogueSaleLayer::openPendingSale(&rootLayer());
    }
}

void StoreOffers::popupSaleLayer() {
    // The store asks for it as it closes without a purchase: it takes the store's place at once, whatever the
    // player's hands are doing.
    CatalogueSaleLayer::openPendingSale(&rootLayer());
}

void StoreOffers::openStore(bool onGemTab) {
    CoinStoreLayer::openOn(onGemTab ? Currency::Gems : Currency::Coins, &rootLayer());
}

void StoreOffers::openOutOfCoinsOffer() {
    OutOfCoins::begin(&rootLayer());
}

// ---- The piggy bank.

void StoreOffers::openPiggyBank() {
    PiggyBank::open(&rootLayer());
}

bool StoreOffers::hasPiggyButton() const {
    return m_screen.nodes().m_menuSale->item(BarButton::PiggyBank) != nullptr;
}

// Brings the effect in line with the bank, despite the name, and returns nothing. It can be called
// repeatedly: an effect already in place is neither loaded nor started again.
void StoreOffers::isPiggyFull() {
    engine::Node& holder = *m_screen.nodes().m_nodePiggyEffect;
    if (!PiggyRules::isFull()) {
        holder.removeChildByTag(kPiggyFullTag);
    } else if (engine::Node* effect =
                   holder.child(kPiggyFullTag) ? nullptr : engine::loadLayout("Orchard_PiggyFullEffcet")) {
        holder.addChild(effect, 0, kPiggyFullTag);
        effect->playTimeline("game");
    }
}

void StoreOffers::showPiggyFed() {
    if (!hasPiggyButton()) {
        return;
    }
    // Run first, so that the tag check below sees the bank's present state: a full bank's effect
    // takes precedence over the feeding one.
    isPiggyFull();
    engine::Node& holder = *m_screen.nodes().m_nodePiggyEffect;
    if (!holder.child(kPiggyFullTag)) {
        // Feeding again replaces the earlier effect, so that they don't pile up under the tag.
        holder.removeChildByTag(kPiggyFedTag);
        holder.addChild(engine::loadLayout("Orchard_PiggyCollectEffcet"), 0, kPiggyFedTag);
    }
}
