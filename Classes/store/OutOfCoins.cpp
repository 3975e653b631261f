/*
 * Picks which offer a player without coins sees, and moves on to the next when one is declined.
 * `begin` marks the chain in `NoCoinProcessManager` as running and opens the first offer;
 * `handOver` then opens another or finishes the chain. The state lives in that manager, so a popup
 * such as the piggy bank can also ask `isRunning` and end the chain itself.
 */
#include "store/OutOfCoins.h"

#include "rewards/LuckyVideoLayer.h"
#include "state/DataCenter.h"
#include "store/CoinSaleLayer.h"
#include "store/CoinStoreLayer.h"
#include "store/NoCoinProcessManager.h"
#include "store/PiggyBank.h"
#include "store/SaleDataManager.h"
#include "store/SaleLayer.h"
#include "store/SaleStoreLayer.h"
#include "store/SalesManager.h"

namespace OutOfCoins {
namespace {

NoCoinProcessManager& chain() {
    return *DataCenter::SharedDataCenter()->getNoCoinProcessManager();
}

/// Gives the offer's name for the report.
const char* openFirstOffer(engine::Node* parent) {
    DataCenter* data = DataCenter::SharedDataCenter();
    // Checked before the chain's own choice, so a gem-betting machine gets the gem store whatever
    // `getCurrLayerType` says.
    if (data->machine.gemBetMode) {
        CoinStoreLayer::openOn(Currency::Gems, parent);
        return "gem";
    }
    switch (chain().getCurrLayerType()) {
    case NoCionDialgType::SaleOrStore:
        SalesManager::getInstance()->updateSalesInfoBy(SaleTrigger::kNoCoin);
        if (SalesManager::getInstance()->haveSale() && SaleLayer::open(parent)) {
            return "random_sale";
        }
        // Without a sale to show, the break leads to the coin store below rather than to no offer
        // at all.
        break;
    case NoCionDialgType::PiggyBank:
        PiggyBank::open(parent);
        return "pig";
    case NoCionDialgType::OfferAbove20:
        CoinSaleLayer::open(parent);
        return ">20";
    case NoCionDialgType::OfferBelow20:
        CoinSaleLayer::open(parent);
        return "<20";
    case NoCionDialgType::PromotedSale:
        data->getSaleDataManager()->setCurrLayerID(0);
        if (data->getSaleDataManager()->isSalePromotion(true) && SaleStoreLayer::open(parent)) {
            return "fp";
        }
        break;
    }
    CoinStoreLayer::openOn(Currency::Coins, parent);
    return "coin";
}

} // namespace

void begin(engine::Node* parent) {
    // Set before the offer opens, so that the popup already finds the chain running.
    chain().setInNoCoinPrecess(true);
    NoCoinProcessManager::noteStep("dialog", openFirstOffer(parent));
}

NextOffer handOver(engine::Node* parent) {
    if (chain().getPiggyFull()) {
        NoCoinProcessManager::noteStep("pig", "yes");
        PiggyBank::open(parent);
        return NextOffer::PiggyBank;
    }
    if (chain().getHasVideo()) {
        LuckyVideoLayer::open(parent);
        return NextOffer::Video;
    }
    chain().finish();
    return NextOffer::None;
}

bool isRunning() {
    return chain().getInNoCoinPrecess();
}

} // namespace OutOfCoins
