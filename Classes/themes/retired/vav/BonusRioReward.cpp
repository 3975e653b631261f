/*
 * Shows the counts and the win that its owner sets, takes one answer from the player and pays the
 * medals' reward on it. Both buttons go through `answer`, which pays and locks the popup;
 * collecting then closes it, while the other button opens the multiplier wheel over it. The owner
 * must call `setMyParent` and later `setCanTouch(true)`, since until then no button does anything.
 * The popup does not remove itself but asks its owner to.
 */
#include "themes/retired/vav/BonusRioReward.h"

#include "dialogs/NodeSetters.h"
#include "engine/scene/Label.h"
#include "engine/ui/Menu.h"
#include "machine/MachineServices.h"
#include "machine/screen/LevelBgLayer.h"
#include "machine/wins/BigWinEnhance.h"
#include "state/DataCenter.h"
#include "themes/common/FeatureCredit.h"
#include "themes/retired/vav/RioGameLayer.h"

using namespace machine;

namespace {

constexpr int kWheelZ = 1000;

} // namespace

BonusRioReward* BonusRioReward::create(engine::Node* owner) {
    auto* popup = engine::loadLayoutAs<BonusRioReward>(kClassName, "BonusRioReward");
    if (popup) {
        popup->setOpener(owner);
    }
    return popup;
}

void BonusRioReward::setMyParent(engine::Node* owner) {
    // An owner of another type leaves this null. It is filled here and not in `create`, so the
    // caller has to make both calls.
    m_owner = dynamic_cast<RioGameLayer*>(owner);
}

void BonusRioReward::bind(engine::LayoutBinder& layout) {
    // The buttons are served before the popup swallows the touch.
    bindControl(layout, "menu_btn", m_menu);
    layout.member("label_gold_num", m_goldLabel);
    layout.member("label_copper_num", m_copperLabel);
    layout.member("label_silver_num", m_silverLabel);
    layout.member("label_count", m_countLabel);
    layout.callback("button", this, &BonusRioReward::hideChoiceLayer);
    layout.callback("increase", this, &BonusRioReward::showRecreseLayer);
}

void BonusRioReward::onEnter() {
    CustomerLayer::onEnter();
}

void BonusRioReward::setLabelNumAndScore() {
    setLabel(m_silverLabel, std::to_string(m_silverNum));
    setLabel(m_copperLabel, std::to_string(m_copperNum));
    setLabel(m_goldLabel, std::to_string(m_goldNum));
    setLabel(m_countLabel, DataCenter::changeNumToString(m_collectNum));
}

void BonusRioReward::resetLabelNumAndScore() {
    for (engine::Label* label :
         {m_silverLabel.get(), m_copperLabel.get(), m_goldLabel.get(), m_countLabel.get()}) {
        setLabel(label, "0");
    }
}

void BonusRioReward::hideChoiceLayer() {
    if (!answer()) {
        return;
    }
    // Set before the timeline starts, so that its end is caught; if the timeline cannot play, no
    // end would come and the popup is removed at once.
    onTimelineEnd([this] { removeThisLayer(); });
    if (!playTimeline("show")) {
        removeThisLayer();
    }
}

void BonusRioReward::showRecreseLayer() {
    // The reward is won as on collecting, and the wheel pays what it adds to the spin's whole win.
    if (!answer()) {
        return;
    }
    // No end callback is set here: the popup stays under the wheel until the owner ends the reward
    // as the wheel closes.
    playTimeline("show");
    RioGameLayer* owner = m_owner.get();
    BigWinEnhance* wheel =
        owner ? BigWinEnhance::create(owner, NODE_ROULETTE_TYPE::BigWin, m_collectNum) : nullptr;
    if (!wheel) {
        removeThisLayer();
        return;
    }
    rootLayer().addChild(wheel, kWheelZ);
}

bool BonusRioReward::answer() {
    if (!m_canTouch || m_answered) {
        return false;
    }
    // Marked before paying, so that a second press finds the answer given and cannot pay again.
    m_answered = true;
    payReward();
    if (m_menu) {
        m_menu->setEnabled(false);
    }
    return true;
}

void BonusRioReward::payReward() {
    // Once: to the balance, or in free spins into the round's win; the spin's lines were paid as it stopped.
    FeatureCredit::pay(m_reward);
    if (RioGameLayer* owner = m_owner.get()) {
        owner->addWinToServerStatistics(m_reward);
    }
}

void BonusRioReward::removeThisLayer() {
    // Drops the callback first, so that a timeline ending later does not ask for the removal a
    // second time.
    onTimelineEnd(nullptr);
    if (RioGameLayer* owner = m_owner.get()) {
        owner->RemoveBonusRioReward();
    }
}
