/*
 * Registers the store's screens: its shelves, sales, receipts and offers. The helper functions
 * return open functions that put the sale or purchase state in place first and then open the
 * layer, since these layers take little or nothing as arguments. Plain popups with no state to
 * prepare are registered by their type alone.
 */
#include "engine/io/Settings.h"
#include "engine/scene/Scene.h"
#include "state/DataCenter.h"
#include "store/BuyTip.h"
#include "store/CatalogueSaleLayer.h"
#include "store/CoinSaleLayer.h"
#include "store/CoinStoreLayer.h"
#include "store/FirstPurchase.h"
#include "store/LimitTimeSaleLayer.h"
#include "store/PiggyBank.h"
#include "store/PurchaseRoad.h"
#include "store/RemoveADSBuy.h"
#include "store/SaleDataManager.h"
#include "store/SaleNotices.h"
#include "store/SaleStoreLayer.h"
#include "store/SalesManager.h"
#include "tools/dev/ScreenTable.h"

namespace {

// Tells the sales manager what happened, then opens whichever sale that left pending. Only the
// pointer is captured, so the trigger must be text that lasts, as a constant does.
auto pendingSale(const char* trigger) {
    return [trigger](Driver& game) {
        SalesManager::getInstance()->updateSalesInfoBy(trigger);
        CatalogueSaleLayer::openPendingSale(game.scene());
    };
}

// The position is set before isSalePromotion is asked. When the sale is not on, no layer opens and
// the scene stays as it was.
auto promotedSale(int position) {
    return [position](Driver& game) {
        SaleDataManager* sales = DataCenter::SharedDataCenter()->getSaleDataManager();
        sales->setCurrLayerID(position);
        if (sales->isSalePromotion(true)) {
            SaleStoreLayer::open(game.scene());
        }
    };
}

// Makes a purchase before opening the receipt, because the receipt is told only its type and not
// the offer. The normal and the VIP room receipts therefore follow the same coin purchase.
auto receipt(BuyTip_ShowTypeTag type) {
    return [type](Driver& game) {
        PurchaseOffer offer = Package{Currency::Coins, 3}.offer(BuyKind::CoinStore, 50);
        offer.goodsType = GoodsType::StoreCoins;
        PurchaseRoad::get().buy(offer);
        BuyTip::open(game.scene())->setShowType(type);
    };
}

} // namespace

void addStoreScreens(ScreenTable& screens) {
    screens.add("store/coins", [](Driver& game) { CoinStoreLayer::openOn(Currency::Coins, game.scene()); });
    screens.add("store/gems", [](Driver& game) { CoinStoreLayer::openOn(Currency::Gems, game.scene()); });
    screens.add("store/receipt", receipt(BuyTip_ShowTypeTag::Normal));
    screens.add("store/vip-room-receipt", receipt(BuyTip_ShowTypeTag::VipRoom));
    screens.add("store/sale", pendingSale(SaleTrigger::kNoCoin));
    screens.add("store/theme-sale", pendingSale(SaleTrigger::kLogin));
    screens.add("store/limited-time-sale", pendingSale(SaleTrigger::kSaleButton));
    screens.add("store/one-time-sale", pendingSale(SaleTrigger::kStore));
    screens.add("store/first-purchase-sale", promotedSale(0));
    screens.add("store/happy-hour", promotedSale(1));
    screens.popup<CoinSaleLayer>("store/out-of-coins");
    screens.popup<NeedMoreCoinsStoreLayer>("store/need-more-coins");
    screens.popup<FirstPurchase>("store/starter-pack");
    screens.popup<SaleFirstPurchase>("store/first-purchase-notice");
    screens.popup<RemoveADSBuy>("store/remove-ads");
    screens.add("store/special-offer", [](Driver& game) {
        // Both the sale's index and its saved time, here the current system time, are written
        // before the offer opens.
        DataCenter::SharedDataCenter()->purchase.storeSaleIndex = 2;
        engine::Settings::shared().setInt64(TimedOffers::kSaleLeftTimeKey, DataCenter::getCurrSystemTime());
        SaleSpecialOffer::open(game.scene());
    });
    screens.add("store/piggy-bank", [](Driver& game) {
        // A billion goes into the bank before the popup opens, so the picture shows a filled one.
        TimedOffers::fillPiggyBank(1'000'000'000);
        PiggyBank::open(game.scene());
    });
}
