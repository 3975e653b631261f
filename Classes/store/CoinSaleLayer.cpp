/*
 * Sells coin packages with an extra percentage to a player who has run out of coins, through two
 * popups that differ in their bonus table and their ways out. Button tags drive both: a few small
 * values close, lower the bet or open a video, and the rest are looked up as package codes.
 * offerAmong turns such a code into an offer, which goes to sell() and on through the payment and
 * receipt steps of OfferLayer. The notes beside the packages read the same tables as the offers,
 * so the percentage shown is the one granted.
 */
#include "store/CoinSaleLayer.h"

#include "engine/core/Notifications.h"
#include "engine/io/Settings.h"
#include "machine/screen/ScreenMessages.h"
#include "net/UserBehaviorAnalyze.h"
#include "rewards/LuckyVideoLayer.h"
#include "store/NoCoinProcessManager.h"
#include "store/OutOfCoins.h"
#include "store/Packages.h"
#include "util/SoundEffectControl.h"
#include "util/TimeUtil.h"

namespace {

constexpr const char* kPurchaseType = "NoCoinSale";
constexpr int kCloseTag = 0;
constexpr int kLowerBetTag = 1;
constexpr int kVideoTag = 1;

struct ExtraBonus {
    int packageCode;
    int percent;
};

constexpr ExtraBonus kCoinSaleBonuses[] = {{101, 50}, {109, 100}, {119, 50}, {149, 100}};
constexpr ExtraBonus kNeedMoreBonuses[] = {{104, 50}, {109, 50}, {149, 100}};

/// The percent that buying the package of that code adds, the VIP level's bonus with the offer's own.
std::optional<int> percentAmong(std::span<const ExtraBonus> bonuses, int code) {
    const auto bonus = std::ranges::find(bonuses, code, &ExtraBonus::packageCode);
    // With a VIP bonus of 20, code 109 gives 120 from the coin sale's table and 70 from the other
    // one. A code that the table lacks gives nullopt, and the callers then sell nothing.
    return bonus == bonuses.end() ? std::nullopt : std::optional(vipBonusPercent() + bonus->percent);
}

std::optional<PurchaseOffer> offerAmong(std::span<const ExtraBonus> bonuses, int tag) {
    const std::optional<int> percent = percentAmong(bonuses, tag);
    if (!percent) {
        return std::nullopt;
    }
    // The result of fromCode is dereferenced untested, so the bonus tables may hold only codes
    // that Package knows.
    PurchaseOffer offer = Package::fromCode(tag)->offer(BuyKind::NeedMoreCoins, *percent);
    offer.goodsType = GoodsType::OfferCoins;
    return offer;
}

} // namespace

void CoinSaleLayer::bind(engine::LayoutBinder& layout) {
    bindControl(layout, "menu_buy1", m_firstBuyMenu);
    bindControl(layout, "menu_buy2", m_secondBuyMenu);
    bindControl(layout, "menu_close", m_closeMenu);
    bindControl(layout, "menu_lower", m_lowerMenu);
    layout.member("more_than_20", m_moreThan20);
    layout.member("less_than_20", m_lessThan20);
    layout.callback("button", this, &CoinSaleLayer::onPress);
    bindPackageNotes(layout);
}

void CoinSaleLayer::onNodeLoaded() {
    reportVisit(kPurchaseType, UserBehaviorAnalyze::kOpen);
    showPackageNotes([](int code) { return percentAmong(kCoinSaleBonuses, code); });
    const bool larger = outOfCoins().getCurrLayerType() == NoCionDialgType::OfferAbove20;
    m_moreThan20->setVisible(larger);
    m_lessThan20->setVisible(!larger);
}

void CoinSaleLayer::onPress(engine::Node* button) {
    playClickSound();
    getBtnInfoByTag(button->tag());
}

void CoinSaleLayer::getBtnInfoByTag(int tag) {
    if (tag == kCloseTag) {
        reportVisit(kPurchaseType, UserBehaviorAnalyze::kClose);
        if (OutOfCoins::isRunning()) {
            OutOfCoins::handOver(parent());
        }
        remove();
    } else if (tag == kLowerBetTag) {
        OutOfCoins::handOver(parent());
        engine::post(ScreenMessage::kLowerTheBet);
        remove();
    } else {
        // Whatever is neither 0 nor 1 counts as a package code, so no package may use those two
        // values.
        buySaleGoodsByTag(tag);
    }
}

void CoinSaleLayer::buySaleGoodsByTag(int tag) {
    std::optional<PurchaseOffer> offer = offerAmong(kCoinSaleBonuses, tag);
    if (!offer) {
        return;
    }
    offer->buyType = "noCoinBuy";
    offer->recordsGoods = true;
    offer->reportAs(kPurchaseType);
    // The price is copied into the closure because the offer itself is moved away below. A grant
    // holds the next sale back for an hour, which getHasSale checks, and notes 499 cents as
    // "coin4.99".
    offer->onGranted = [cents = offer->cents] {
        engine::Settings::shared().setInt64(NoCoinProcessManager::kNextSaleTimeKey,
                                            TimeUtil::getCurrentTime() + TimeUtil::kSecondsPerHour);
        NoCoinProcessManager::noteStep("sale", fmt::sprintf("coin%.2f", cents / 100.0));
        outOfCoins().finish();
    };
    playClickSound();
    sell(std::move(*offer));
}

void CoinSaleLayer::showBuyTip() {
    reportVisit(kPurchaseType, UserBehaviorAnalyze::kClose);
    OfferLayer::showBuyTip();
    // Removal comes last, since the base method builds the receipt for this layer and rewrites its
    // notes.
    remove();
}

void NeedMoreCoinsStoreLayer::bind(engine::LayoutBinder& layout) {
    bindControl(layout, "buy", m_buyMenu);
    bindControl(layout, "close", m_closeMenu);
    layout.callback("button", this, &NeedMoreCoinsStoreLayer::onPress);
    bindPackageNotes(layout);
}

void NeedMoreCoinsStoreLayer::onNodeLoaded() {
    showPackageNotes([](int code) { return percentAmong(kNeedMoreBonuses, code); });
}

void NeedMoreCoinsStoreLayer::onPress(engine::Node* button) {
    playClickSound();
    if (button->tag() == kVideoTag) {
        outOfCoins().setInNoCoinPrecess(false);
        // The video opens on the parent because this layer is about to go.
        LuckyVideoLayer::open(parent());
        remove();
    } else if (std::optional<PurchaseOffer> offer = offerAmong(kNeedMoreBonuses, button->tag())) {
        playClickSound();
        sell(std::move(*offer));
    }
}
