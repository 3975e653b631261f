/*
 * Keeps the button's number in step with the stored card count, which is read when the layout
 * loads and again on each kMsgCardsChanged between onEnter and onExit. A press goes through the
 * owning layer's ScratchCardOffer, which opens the card popup.
 */
#include "minigames/ScratchCardNode.h"

#include "machine/screen/GameMainLayer.h"
#include "machine/screen/events/ScratchCardOffer.h"
#include "minigames/ScratchCards.h"
#include "rewards/RewardServices.h"

#include <algorithm>
#include <fmt/printf.h>

using namespace rewards;

namespace {

/// One before the count was first written; a damaged count below none holds none.
int shownCards() {
    return std::max(settings().getInt(ScratchCards::kCardsKey, 1), 0);
}

} // namespace

ScratchCardNode* ScratchCardNode::create(GameMainLayer* owner) {
    auto* button = engine::loadLayoutAs<ScratchCardNode>("ScratchCardNode", "Orchard_ScratchCardNode");
    if (button) {
        button->setParent(owner);
    }
    return button;
}

void ScratchCardNode::setParent(GameMainLayer* owner) {
    m_owner = owner;
}

void ScratchCardNode::bind(engine::LayoutBinder& layout) {
    layout.member("lab_num", m_count);
    layout.member("node_lab", m_countFrame);
    layout.callback("clickBtn", this, &ScratchCardNode::clickBtn);
}

void ScratchCardNode::onNodeLoaded() {
    const int cards = shownCards();
    setLabel(m_count, fmt::sprintf("%d", cards));
    if (cards == 0) {
        showIf(m_countFrame, false);
    }
}

void ScratchCardNode::onEnter() {
    observe(ScratchCards::kMsgCardsChanged, &ScratchCardNode::updateNum);
}

void ScratchCardNode::onExit() {
    unobserveAll();
}

void ScratchCardNode::updateNum() {
    const int cards = shownCards();
    setLabel(m_count, fmt::sprintf("%d", cards));
    // The frame may have to come back as well as go: a card granted for a video takes the count
    // from 0 to 1.
    showIf(m_countFrame, cards != 0);
}

void ScratchCardNode::clickBtn() {
    // The press is dropped before the click sound while reward spins remain in free mode, so it
    // neither opens the popup nor logs the event.
    if (gameState().getCurrSpinMode() == SPIN_MODE::Free && gameState().respin.rewardSpinNum > 0) {
        return;
    }
    playClickSound();
    // The reference is weak: once the layer is gone the press opens nothing, though the event is
    // still sent.
    if (m_owner) {
        m_owner->part<ScratchCardOffer>().addScratchCardLayer();
    }
    JniGameForAndroidNS::sendFirebaseEventName("scratchcard_click_times");
}
