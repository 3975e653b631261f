/*
 * Prepares a priced offer while the popup loads and hands it to the purchase road when the player
 * buys. The wheel fields of the game state steer it: offeredCoins leads to the package's tier, and
 * enhanceBuyType decides the look and the reason recorded for the purchase. Either button closes
 * the popup, so the purchase has to finish without it.
 */
#include "machine/wins/BigWinBuyLayer.h"

#include "dialogs/SwallowTouchLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "machine/MachineLook.h"
#include "machine/MachineServices.h"
#include "machine/wins/BigWinEnhance.h"
#include "net/UserBehaviorAnalyze.h"
#include "rewards/Privileges.h"
#include "store/Packages.h"
#include "store/PurchaseRoad.h"
#include "store/SaleDataManager.h"

using namespace machine;

namespace {

enum class Button { Close = 1, Buy = 2 };

void report(const char* action) {
    gameState().getUserBehaviorAnalyze()->sendBehaviorInfo(UserBehaviorAnalyze::kPurchaseType, "BigWin",
                                                           action);
}

_INAPP_TYPE purchaseReason(NODE_ROULETTE_TYPE wheel) {
    switch (wheel) {
    case NODE_ROULETTE_TYPE::BigWin:
        return _INAPP_TYPE::BigWin;
    case NODE_ROULETTE_TYPE::RewardRecord:
        return _INAPP_TYPE::FiftyTimes;
    case NODE_ROULETTE_TYPE::Tournament:
        return _INAPP_TYPE::TourEnhance;
    // Other wheels, a bonus game's among them, are recorded as a respin.
    default:
        return _INAPP_TYPE::Respin;
    }
}

void grantWheelSpin() {
    settings().setInt(Privileges::kMultiplierWheelsKey,
                      Privileges::multiplierWheelsWith(BigWinBuyLayer::kWheelSpins));
    // Flushed at once, so that a spin already paid for doesn't wait for a later save.
    settings().flush();
}

} // namespace

void BigWinBuyLayer::bind(engine::LayoutBinder& layout) {
    bindControl(layout, "menu_btn", m_menu);
    layout.member("labCoinNum", m_coinsLabel);
    layout.member("labWin", m_winLabel);
    layout.member("labCost", m_priceLabels[0]);
    layout.member("labGodCost", m_priceLabels[1]);
    layout.callback("button", this, &BigWinBuyLayer::onButton);
    layout.optionalMember("machine_face", m_face);
}

void BigWinBuyLayer::onNodeLoaded() {
    UserBehaviorAnalyze::beginSession();
    report(UserBehaviorAnalyze::kOpen);

    const DataCenter& state = gameState();
    if (BigWinEnhance::wearsMachineLook(state.wheels.enhanceBuyType)) {
        dressInMachineLook(m_face, kPopupFace);
    }
    const int tier = state.getInappInfo(state.getRandomBuyType(state.wheels.offeredCoins)).tier;
    const int bonus =
        state.getSaleDataManager()->isFisrtPurchase() ? vipBonusPercent() : kFirstPurchasePercent;
    m_offer = Package{Currency::Coins, tier}.offer(BuyKind::Enhance, bonus);
    // Has to follow the assignment above, which replaces the whole offer. It is a free function,
    // so it doesn't depend on the popup still being there.
    m_offer.onGranted = grantWheelSpin;

    m_winLabel->setText("WIN!");
    m_coinsLabel->setText(DataCenter::changeNumToString(m_offer.coins));
    for (engine::Label* price : m_priceLabels) {
        price->setText(priceText(m_offer.cents));
    }
}

void BigWinBuyLayer::onButton(engine::Node* sender) {
    playClickSound();
    if (Button{sender->tag()} == Button::Buy) {
        buy();
    } else {
        report(UserBehaviorAnalyze::kClose);
    }
    // Runs after buy() has passed the offer on, and for the close button too.
    removeFromParent();
}

void BigWinBuyLayer::buy() {
    m_offer.coinPurchaseReason = purchaseReason(gameState().wheels.enhanceBuyType);
    engine::Node* scene = engine::director().runningScene();
    // Captures the scene and not the popup, which onButton removes right after this call. The
    // result is ignored, so the touch layer is lifted after a failed purchase as well.
    PurchaseRoad::get().buy(m_offer, scene, [scene](bool) { SwallowTouchLayer::lift(scene); });
}
