/*
 * Shows one coin package with a countdown and sells it together with a time of repeated free
 * spins. Opening sets the purchase kind, loading settles the tier and fills the labels, and the
 * labels and the purchase both build their offer from that tier. Either button does its work first
 * and the popup goes afterwards, so a purchase's outcome is handled by code that does not need the
 * popup.
 */
#include "machine/freespins/RespinBuyLayer.h"

#include "dialogs/NodeSetters.h"
#include "dialogs/SwallowTouchLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/ui/Menu.h"
#include "machine/MachineLook.h"
#include "machine/MachineServices.h"
#include "net/UserBehaviorAnalyze.h"
#include "store/CatalogueSaleLayer.h"
#include "store/OfferLayer.h"
#include "store/Packages.h"
#include "store/PurchaseRoad.h"
#include "store/SaleDataManager.h"
#include "store/SalesManager.h"
#include "store/StoreMessages.h"
#include "util/JniGameForAndroidNS.h"

using namespace machine;

namespace {

// The values are the tags that the layout's buttons carry; `onButton` compares them with the
// sender's tag.
enum class Button { Close = 1, Buy = 2 };

// Lies outside the tier range on purpose, so that `onNodeLoaded` takes it as a call to draw a
// package.
constexpr int kUndrawnPackage = -1;
constexpr int kRepeatSeconds = RespinBuyLayer::kRespinHours * 3600;
constexpr const char* kReportName = "Respin";

void report(const char* action) {
    gameState().getUserBehaviorAnalyze()->sendBehaviorInfo(UserBehaviorAnalyze::kPurchaseType, kReportName,
                                                           action);
}

// A purchase from a result sends one event of its own and returns, so `reportsClosing` counts only
// for the sale button.
void reportPurchase(RespinBuyLayer::AppearType type, bool paid, bool reportsClosing) {
    UserBehaviorAnalyze& analytics = *gameState().getUserBehaviorAnalyze();
    UserBehaviorAnalyze::Pairs pairs = PurchaseRoad::outcomePairs(paid);
    if (type == RespinBuyLayer::AppearType::FromResult) {
        analytics.sendRespinBigWinInfo(pairs, kReportName);
        return;
    }
    pairs["purchaseType"] = kReportName;
    analytics.sendPurchaseInfo(pairs);
    if (reportsClosing) {
        report(UserBehaviorAnalyze::kClose);
    }
}

BuyKind kindOf(RespinBuyLayer::AppearType type) {
    return type == RespinBuyLayer::AppearType::FromResult ? BuyKind::RepeatFreeSpin
                                                          : BuyKind::StoreOverScreen;
}

// Uses nothing of the popup, as it is called through the offer. It starts 3600 seconds of repeats
// and ends the sale window.
void grantRepeatTime() {
    DataCenter::setIsBuyRepeat(true);
    DataCenter::setRepeatTime(kRepeatSeconds);
    DataCenter::setIsFSSale(false);
}

} // namespace

RespinBuyLayer* RespinBuyLayer::open(engine::Node* parent, AppearType type) {
    // Before loading: only these kinds keep the package that is drawn.
    gameState().purchase.buyKind = kindOf(type);
    RespinBuyLayer* popup = Popup::open(parent);
    if (popup) {
        popup->setAppearType(type);
        if (type == AppearType::FromResult) {
            dressInMachineLook(popup->m_face, kPopupFace);
        }
    }
    return popup;
}

void RespinBuyLayer::openSaleWindow() {
    DataCenter::setIsFSSale(true);
    DataCenter::setSaleTime();
    settings().setInt(Purchases::kSaleBuyTypeKey, kUndrawnPackage);
}

void RespinBuyLayer::bind(engine::LayoutBinder& layout) {
    bindControl(layout, "menu_btn", m_menu);
    layout.member("time", m_timeLabel);
    layout.member("buyCoinNum", m_coinsLabel);
    layout.member("consume", m_priceLabel);
    layout.member("labGodConsume", m_secondPriceLabel);
    layout.callback("button", this, &RespinBuyLayer::onButton);
    layout.optionalMember("machine_face", m_face);
}

void RespinBuyLayer::onNodeLoaded() {
    UserBehaviorAnalyze::beginSession();
    report(UserBehaviorAnalyze::kOpen);
    JniGameForAndroidNS::sendFirebaseShowRespin("show_respin");

    m_tier = settings().getInt(Purchases::kSaleBuyTypeKey, kUndrawnPackage);
    // Catches the -1 of a freshly opened window as well as a stored tier that is out of range. A
    // valid one is kept, so reopening within the window shows the same package.
    if (m_tier < 0 || m_tier >= Purchases::kTierCount) {
        m_tier = gameState().getInappInfo(gameState().getRandomRespinBuyType()).tier;
    }
    const PurchaseOffer shown = offer();
    setLabel(m_coinsLabel, DataCenter::changeNumToString(shown.coins));
    setLabel(m_priceLabel, priceText(shown.cents));
    setLabel(m_secondPriceLabel, priceText(shown.cents));
}

void RespinBuyLayer::onEnter() {
    CustomerLayer::onEnter();
    setLabel(m_timeLabel, DataCenter::getSaleLeftTime());
    // The first tick comes a second from now, which is why the label is already filled above.
    schedule(&RespinBuyLayer::updateTime, 1);
}

void RespinBuyLayer::updateTime() {
    setLabel(m_timeLabel, DataCenter::getSaleLeftTime());
    if (DataCenter::getSaleTime() < 1) {
        removeFromParent();
    }
}

PurchaseOffer RespinBuyLayer::offer() const {
    const bool firstPurchase = gameState().getSaleDataManager()->offersFirstPurchaseBonus();
    // The first-purchase bonus takes the place of the VIP bonus; the two are never added together.
    const int percent = kSpecialOfferPercent + (firstPurchase ? kFirstPurchasePercent : vipBonusPercent());
    PurchaseOffer offer = Package{Currency::Coins, m_tier}.offer(kindOf(m_appearType), percent);
    offer.coinPurchaseReason =
        m_appearType == AppearType::FromResult ? _INAPP_TYPE::Respin : _INAPP_TYPE::RespinAfter;
    offer.onGranted = grantRepeatTime;
    return offer;
}

void RespinBuyLayer::onButton(engine::Node* sender) {
    playClickSound();
    if (Button{sender->tag()} == Button::Buy) {
        buy();
    } else if (Button{sender->tag()} == Button::Close) {
        decline();
    } else {
        // An unknown tag leaves the popup open.
        return;
    }
    // Removal waits for the next tick, so the popup still exists while its own button's callback
    // returns, and `decline` can still ask for its parent.
    scheduleOnce(&RespinBuyLayer::closeLayer, 0);
}

void RespinBuyLayer::buy() {
    JniGameForAndroidNS::sendFirebaseClickRespin("click_respin");
    engine::Node* scene = engine::director().runningScene();
    // The callback captures copies and not `this`, because the popup may be gone by the time the
    // store answers.
    PurchaseRoad::get().buy(offer(), scene,
                            [scene, type = m_appearType, closing = m_reportsClosing](bool paid) {
                                SwallowTouchLayer::lift(scene);
                                reportPurchase(type, paid, closing);
                            });
}

/// From a sale button, the sale that the button stands for otherwise comes next.
void RespinBuyLayer::decline() {
    report(UserBehaviorAnalyze::kClose);
    SalesManager& sales = *SalesManager::getInstance();
    const bool limited = sales.getHaveLimitSale();
    if (m_appearType == AppearType::FromSaleButton && (limited || sales.getOnlyOneSale())) {
        sales.updateSalesInfoBy("salebtn");
        // The sales are asked again because the update may have changed them, while `limited`
        // keeps the answer from before it. Without a limited sale, the single sale must also be
        // due to appear.
        if (sales.haveSale() && (limited || sales.getIsOnlyOneAppear())) {
            // Hung on the parent, so the next sale outlives this popup.
            CatalogueSaleLayer::openPendingSale(parent());
        }
    }
}

void RespinBuyLayer::closeLayer() {
    OfferLayer::continueGreetings();
    removeFromParent();
}
