#include "store/OfferLayer.h"

#include "engine/core/Notifications.h"
#include "net/UserBehaviorAnalyze.h"
#include "state/Config.h"
#include "state/DataCenter.h"
#include "store/BuyTip.h"
#include "store/PurchaseRoad.h"
#include "store/StoreMessages.h"

void OfferLayer::continueGreetings() {
    if (DataCenter::SharedDataCenter()->popups.gamePromotionReady) {
        engine::post(StoreMessage::kShowGamePromotion);
    } else if (Config::SharedConfig()->getIsShowVideoRewardLayer()) {
        engine::post(StoreMessage::kShowRewardVideo);
    } else {
        engine::post(StoreMessage::kShowDailyRate);
        engine::post(StoreMessage::kShowRemindBox);
    }
}

void OfferLayer::sell(PurchaseOffer offer) {
    PurchaseRoad::get().buy(std::move(offer), this, [this](bool paid) {
        m_hasSold |= paid;
        BuyCallBack(paid);
    });
}

void OfferLayer::BuyCallBack(bool paid) {
    if (paid) {
        scheduleOnce(&OfferLayer::delayTime, kReceiptDelay);
    }
}

void OfferLayer::delayTime() {
    PurchaseRoad::trackPayment(trackerLabel());
    scheduleOnce(&OfferLayer::showBuyTip, 0);
}

void OfferLayer::showBuyTip() {
    if (BuyTip* receipt = BuyTip::showFor(this); receipt && hidesUnderItsReceipt()) {
        receipt->standOver(*this);
    }
}

void OfferLayer::reportVisit(const std::string& purchaseType, const std::string& action) {
    if (action == UserBehaviorAnalyze::kOpen) {
        UserBehaviorAnalyze::beginSession();
    }
    DataCenter::SharedDataCenter()->getUserBehaviorAnalyze()->sendBehaviorInfo(
        UserBehaviorAnalyze::kPurchaseType, purchaseType, action);
}

NoCoinProcessManager& OfferLayer::outOfCoins() {
    return *DataCenter::SharedDataCenter()->getNoCoinProcessManager();
}
