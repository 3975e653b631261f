/*
 * Carries a purchase from the button to the receipt for the popups that sell something. sell()
 * starts the payment, and its result goes to BuyCallBack, then after a delay to delayTime and
 * finally to showBuyTip. These steps are virtual, so a popup can replace one and keep the rest.
 * The class also fills the "MORE" notes and reports visits.
 */
#include "store/OfferLayer.h"

#include "engine/core/Notifications.h"
#include "net/UserBehaviorAnalyze.h"
#include "state/Config.h"
#include "state/DataCenter.h"
#include "store/BuyTip.h"
#include "store/Packages.h"
#include "store/PurchaseRoad.h"
#include "store/ReceiptCards.h"
#include "store/StoreMessages.h"

#include <fmt/format.h>
#include <fmt/printf.h>

void OfferLayer::continueGreetings() {
    // Only the first greeting that applies is posted. The daily rating and the reminder go out
    // together when neither of the others does.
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
    PurchaseRoad::get().buy(ReceiptCards::grantedWith(std::move(offer)), this, [this](bool paid) {
        // Stays true once a payment has succeeded, even if a later one in the same popup fails.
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
    // The purchase may have raised the VIP level, so the percentages are worked out again.
    writePackageNotes();
}

void OfferLayer::bindPackageNotes(engine::LayoutBinder& layout) {
    for (int tier = 0; tier < Purchases::kTierCount; ++tier) {
        for (const Package package : {Package{Currency::Coins, tier}, Package{Currency::Gems, tier}}) {
            engine::RefPtr<engine::Label> note;
            // Labels are named after package codes, as in "more_101". The layout need not have one
            // for each package, and missing ones are left out of the list.
            layout.optionalMember(fmt::format("more_{}", package.code()), note);
            if (note) {
                m_packageNotes.emplace_back(package.code(), note);
            }
        }
    }
}

// A package bought here gets the VIP level's bonus on top of the offer's own, so a note that named the
// offer's alone would promise less than the purchase pays, and less than the store lists beside it.
void OfferLayer::showPackageNotes(std::function<std::optional<int>(int code)> percentOf) {
    m_notePercent = std::move(percentOf);
    writePackageNotes();
}

void OfferLayer::writePackageNotes() const {
    for (const auto& [code, note] : m_packageNotes) {
        // Where no percentage is known, the note keeps its present text.
        if (const std::optional<int> percent = m_notePercent ? m_notePercent(code) : std::nullopt) {
            note->setText(fmt::sprintf("+%d%% MORE", *percent));
        }
    }
}

void OfferLayer::reportVisit(const std::string& purchaseType, const std::string& action) {
    // The session begins before the event is sent, so that the opening belongs to the new session.
    if (action == UserBehaviorAnalyze::kOpen) {
        UserBehaviorAnalyze::beginSession();
    }
    DataCenter::SharedDataCenter()->getUserBehaviorAnalyze()->sendBehaviorInfo(
        UserBehaviorAnalyze::kPurchaseType, purchaseType, action);
}

NoCoinProcessManager& OfferLayer::outOfCoins() {
    return *DataCenter::SharedDataCenter()->getNoCoinProcessManager();
}
