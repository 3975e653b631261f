/*
 * Runs the piggy bank popup from opening to removal. `onNodeLoaded` fills the labels from
 * `PiggyRules`; a button then starts either a sale or the hiding timeline, and the step that
 * follows removes the popup. While the out-of-coins chain is running, both exits must also deal
 * with it: a sale finishes it, and closing opens the video or finishes it, or else the chain would
 * stay marked as running.
 */
#include "store/PiggyBank.h"

#include "engine/scene/Label.h"
#include "engine/ui/Menu.h"
#include "net/UserBehaviorAnalyze.h"
#include "rewards/LuckyVideoLayer.h"
#include "state/DataCenter.h"
#include "store/NoCoinProcessManager.h"
#include "store/OutOfCoins.h"
#include "store/Packages.h"
#include "store/PiggyRules.h"
#include "util/SoundEffectControl.h"

namespace {

constexpr const char* kPurchaseType = "PiggyBank";
constexpr int kBuyTag = 1;
constexpr int kCloseTag = 2;

} // namespace

void PiggyBank::bind(engine::LayoutBinder& layout) {
    bindControl(layout, "menu_btn", m_menu);
    layout.member("spr_main", m_pig);
    layout.member("label_coinnum", m_coins);
    layout.member("spr_usdnum", m_valueTag);
    layout.member("label_usdnum", m_value);
    layout.member("spr_pigfull", m_fullMark);
    layout.member("label_vippoints", m_vipPoints);
    layout.member("lab_break_expend", m_price);
    layout.callback("button", this, &PiggyBank::onButtonClicked);
}

void PiggyBank::onNodeLoaded() {
    reportVisit(kPurchaseType, UserBehaviorAnalyze::kOpen);
    const PurchaseOffer offer = PiggyRules::offer();
    // The saved coins without the VIP bonus, which only `offer.coins` includes.
    m_coins->setText(DataCenter::changeNumToString(offer.baseAmount));
    m_valueTag->setVisible(false);
    showUsdValue();
    m_vipPoints->setText(std::to_string(offer.vipPoints));
    m_price->setText(priceText(offer.cents));
    m_fullMark->setVisible(PiggyRules::isFull());
}

std::string PiggyBank::getUsdValue() {
    return std::to_string(PiggyRules::dollarValue().value_or(0));
}

// Leaves the tag hidden when `dollarValue` is empty. Where it has a value, 84'000'000 coins are
// worth 10 + 24'000'000 / 12'000'000 = 12 and read "$12".
void PiggyBank::showUsdValue() {
    if (PiggyRules::dollarValue()) {
        m_valueTag->setVisible(true);
        m_value->setText("$" + getUsdValue());
    }
}

void PiggyBank::onButtonClicked(engine::Node* button) {
    playClickSound();
    if (button->tag() == kBuyTag) {
        // The purchase's shield stands on the popup rather than on the scene: it takes every touch first
        // wherever it stands, and so cannot outlive a popup taken away while the store is open.
        m_menu->setEnabled(false);
        sell(PiggyRules::offer());
    } else if (button->tag() == kCloseTag) {
        actionDisappear();
        reportVisit(kPurchaseType, UserBehaviorAnalyze::kClose);
    }
}

// Without the timeline no end would be reported, so the step runs at once and the popup can't get
// stuck with its menu disabled.
void PiggyBank::playThen(const char* timeline, void (PiggyBank::*step)()) {
    if (!playTimeline(timeline)) {
        (this->*step)();
        return;
    }
    onTimelineEnd([this, step] {
        onTimelineEnd(nullptr);
        (this->*step)();
    });
}

void PiggyBank::BuyCallBack(bool paid) {
    if (paid) {
        playThen("act_1", &PiggyBank::actionCallBack);
    } else {
        // Undoes the lock from the buy button; after a success the menu stays disabled until the
        // popup is removed.
        m_menu->setEnabled(true);
    }
}

void PiggyBank::actionCallBack() {
    if (OutOfCoins::isRunning()) {
        NoCoinProcessManager::noteStep("buypig", "yes");
        outOfCoins().finish();
    }
    reportVisit(kPurchaseType, UserBehaviorAnalyze::kClose);
    // Comes before the removal because the receipt is placed beside the popup, which needs its
    // parent.
    showBuyTip();
    removeFromParent();
}

void PiggyBank::actionDisappear() {
    // Keeps a second tap from starting another exit while the timeline plays.
    m_menu->setEnabled(false);
    playThen("act_hide", &PiggyBank::funcCallback);
}

void PiggyBank::funcCallback() {
    if (OutOfCoins::isRunning()) {
        if (outOfCoins().getHasVideo() && !DataCenter::SharedDataCenter()->machine.gemBetMode) {
            LuckyVideoLayer::open(parent());
        } else {
            outOfCoins().finish();
        }
    }
    removeFromParent();
}
