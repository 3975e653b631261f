/*
 * Connects the sale popups with SalesManager: it picks the popup for a pending sale, turns the
 * sale's goods into a purchase offer and settles the sale when the popup goes. A popup first calls
 * takeCurrentSale, which fills m_sale; the goods and offer functions read from that. Which goods
 * are shown depends on the layer index in SalesManager, so it is shared state and is read afresh
 * on each call.
 */
#include "store/CatalogueSaleLayer.h"

#include "engine/core/Notifications.h"
#include "engine/io/Files.h"
#include "net/UserBehaviorAnalyze.h"
#include "state/DataCenter.h"
#include "state/RewardMarks.h"
#include "store/LimitTimeSaleLayer.h"
#include "store/Packages.h"
#include "store/SaleLayer.h"
#include "store/SalesManager.h"
#include "store/StoreMessages.h"

bool CatalogueSaleLayer::openPendingSale(engine::Node* parent) {
    SalesManager* sales = SalesManager::getInstance();
    if (!sales->haveSale()) {
        return false;
    }
    // The limit test comes first, so a sale that is both limited and one-time opens as a limited
    // one. False also comes back when the chosen popup fails to open.
    if (sales->isCurrSaleLimit()) {
        return LimitTimeSaleLayer::open(parent) != nullptr;
    }
    if (sales->getIsOnlyOneAppear()) {
        return OneTimePurchaseLayer::open(parent) != nullptr;
    }
    return SaleLayer::open(parent) != nullptr;
}

// The VIP bonus is a percentage of the store amount, not of the sale amount: 1000 in the store,
// 3000 on sale and a bonus of 25 percent give 3000 + 250 = 3250 coins.
PurchaseOffer CatalogueSaleLayer::offerFor(const EachGoodsInfo& goods) {
    return {.kind = BuyKind::Sale,
            .productId = goods.productId,
            .cents = priceInCents(goods.price),
            .baseAmount = goods.storeAmount,
            .coins = goods.saleAmount + goods.storeAmount * vipBonusPercent() / 100,
            .vipPoints = goods.vipPoints,
            .goodsType = GoodsType::SaleCoins,
            .buyType = "saleBuy"};
}

void CatalogueSaleLayer::takeCurrentSale() {
    UserBehaviorAnalyze::beginSession(SalesManager::chance());
    m_sale = SalesManager::getInstance()->getCurrSaleInfo();
}

const EachGoodsInfo* CatalogueSaleLayer::goodsAt(int index) const {
    // The pointer leads into m_sale, so it is not valid after takeCurrentSale fills m_sale again.
    // A negative index, or one equal to the list's size, gives null.
    return index >= 0 && index < std::ssize(m_sale.goodsList) ? &m_sale.goodsList[index] : nullptr;
}

const EachGoodsInfo* CatalogueSaleLayer::shownGoods() const {
    return goodsAt(SalesManager::getInstance()->getCurrLayerID());
}

std::optional<PurchaseOffer> CatalogueSaleLayer::shownOffer(PurchaseOffer::Pairs pairs) const {
    if (!shownGoods()) {
        return std::nullopt;
    }
    PurchaseOffer offer = offerFor(*shownGoods());
    pairs.insert({{"trigger", SalesManager::getInstance()->getTrigger()},
                  {"buyPrice", std::to_string(offer.cents)},
                  {"buyProduct", offer.productId}});
    // The event copies the pairs, so it has to be set after the insert above and reports the
    // trigger and price as they were when the offer was made.
    offer.event = [pairs] { return pairs; };
    // The flag and the name are captured by value, so the grant can still mark a one-time sale as
    // used after this popup is gone.
    offer.onGranted = [once = m_sale.isOnlyOne, name = m_sale.saleName] {
        if (once) {
            RewardMarks::shared().store({name, true});
        }
    };
    return offer;
}

void CatalogueSaleLayer::reportClose(PurchaseOffer::Pairs pairs) {
    // The pairs are the function's own copy; a behavior the caller had put in is overwritten.
    pairs["behavior"] = UserBehaviorAnalyze::kClose;
    DataCenter::SharedDataCenter()->getUserBehaviorAnalyze()->sendPurchaseInfo(pairs);
}

void CatalogueSaleLayer::remove() {
    // Pending sales are dropped only after a purchase, and only if the popup's class agrees.
    // Closing without one leaves them for the next-sale message below.
    if (hasSold() && dropsPendingAfterPurchase()) {
        SalesManager::getInstance()->clearCurrSalesInfo();
    }
    // This sale's folder leaves the search paths first: the next sale may need it again.
    OfferLayer::remove();
    if (!hasSold()) {
        engine::post(StoreMessage::kShowNextSale);
    }
}

void CatalogueSaleLayer::onExit() {
    engine::Files::shared().removeSearchPath(SalesManager::folderOf(m_sale.saleName));
}
