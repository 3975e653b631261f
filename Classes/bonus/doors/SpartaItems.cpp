/*
 * Chests and doors share one pattern: `open`, for the player's choice, plays timelines and ends by
 * posting the hidden value, while `reveal` shows the same thing silently. The board depends on
 * that difference, since it calls `reveal` in answer to a post, and a posting `reveal` would count
 * further values.
 */
#include "bonus/doors/SpartaItems.h"

#include "bonus/BonusEffects.h"
#include "bonus/ResultPanel.h"
#include "dialogs/NodeSetters.h"
#include "engine/core/Notifications.h"

namespace {

constexpr float kPickedValueScale = 1.2f;
constexpr float kChestReportDelay = 0.3f;
constexpr float kDoorReportDelay = 1.5f;

} // namespace

SpartaTreasureNode* SpartaTreasureNode::create(int coinNum) {
    return BonusLayout{"sparta_treasure", "SpartaTreasure"}.load<SpartaTreasureNode>(coinNum);
}

void SpartaTreasureNode::bind(engine::LayoutBinder& layout) {
    layout.member("box", m_touchArea);
    layout.member("moneyFont", m_moneyFont);
}

void SpartaTreasureNode::onNodeLoaded() {
    // The amount is written while the label is hidden, so opening the chest only has to show it.
    bonus::showPlain(m_moneyFont, m_coinNum);
    showIf(m_moneyFont, false);
}

void SpartaTreasureNode::open() {
    setZOrder(kZPicked);
    if (m_moneyFont) {
        m_moneyFont->setVisible(true);
        m_moneyFont->setScale(kPickedValueScale);
    }
    // The report waits for the end of the timeline and 0.3 s more, so that the player sees the
    // amount before the other chests open.
    bonus::playThen(*this, "open",
                    [this] { after(kChestReportDelay, [this] { engine::post(kOpened, m_coinNum); }); });
    bonus::playSound(kOpenSound);
}

void SpartaTreasureNode::reveal() {
    playTimeline("open");
    showIf(m_moneyFont, true);
}

void SpartaTreasureNode::conceal() {
    // The amount is hidden when the timeline ends, not at its start, so it can leave with the
    // animation.
    bonus::playThen(*this, "disappear", [this] { showIf(m_moneyFont, false); });
}

SpartaDoorNode* SpartaDoorNode::create(int percentage) {
    return BonusLayout{"SpartaFences", "Sparta_Fences"}.load<SpartaDoorNode>(percentage);
}

void SpartaDoorNode::bind(engine::LayoutBinder& layout) {
    layout.member("door", m_touchArea);
    layout.member("loseSpr", m_loseSign);
    layout.member("winSpr", m_winSign);
    layout.member("percentFont", m_percentFont);
}

void SpartaDoorNode::onNodeLoaded() {
    showIf(m_loseSign, m_percentage < 0);
    showIf(m_winSign, m_percentage >= 0);
    // The sign is always written: 25 reads "+25%", -10 reads "-10%", and 0 reads "+0%" beside the
    // win sign.
    setLabel(m_percentFont, fmt::format("{:+}%", m_percentage));
}

void SpartaDoorNode::open() {
    setZOrder(kZPicked);
    // `turnCoin` follows the opened door, and its timer calls `turnOver` to post 1.5 s later.
    bonus::playThen(*this, "openDoor", [this] { turnCoin(); });
    bonus::playSound(kOpenSound);
}

void SpartaDoorNode::turnCoin() {
    playTimeline("appear");
    scheduleOnce(&SpartaDoorNode::turnOver, kDoorReportDelay);
    bonus::playSound(m_percentage < 0 ? "sparta_lion_appear.mp3" : "sparta_crown_appear.mp3");
}

void SpartaDoorNode::turnOver() {
    engine::post(kOpened, m_percentage);
}

void SpartaDoorNode::reveal() {
    bonus::playThen(*this, "openDoor", [this] { playTimeline("appear"); });
}

void SpartaDoorNode::disappear() {
    // Drops a callback still waiting for a timeline's end, so that the end of "disappear" does not
    // set it off.
    onTimelineEnd(nullptr);
    playTimeline("disappear");
    scheduleOnce(&SpartaDoorNode::turnOver, kDoorReportDelay);
    bonus::playSound(bonus::kBombSound);
}
