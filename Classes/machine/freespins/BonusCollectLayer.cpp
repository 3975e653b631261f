/*
 * The meter keeps its own count apart from the number shown, so a countdown can run on the label
 * until haveNoBonus() clears both.
 */
#include "machine/freespins/BonusCollectLayer.h"

#include "dialogs/NodeSetters.h"

BonusCollectLayer* BonusCollectLayer::create() {
    auto* meter = engine::loadLayoutAs<BonusCollectLayer>("collectCoin", "RazeLight");
    // A layout without the number label counts as a failed load, which lets the other methods use
    // the label unchecked.
    return meter && meter->m_number ? meter : nullptr;
}

void BonusCollectLayer::onNodeLoaded() {
    setLabel(m_number, "");
}

void BonusCollectLayer::haveBonus(int symbols) {
    m_count += symbols;
    setBonus(m_count);
    playTimeline(m_count != 0 ? "actionframe1" : "actionframe0");
}

void BonusCollectLayer::setBonus(int shown) {
    m_number->setText(std::to_string(shown));
}

void BonusCollectLayer::haveNoBonus() {
    m_count = 0;
    m_number->setScale(1);
    m_number->setText("");
    playTimeline("idleframe");
}
