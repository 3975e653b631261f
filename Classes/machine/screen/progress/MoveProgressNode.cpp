/*
 * Fills a bar by counted steps, ten to a round, and keeps the steps beyond a full bar for the next
 * round. updateProgressNode stores the new count before the glide begins; when a round fills the
 * bar, updateMoreProgress has to be called to empty it and play the remainder.
 */
#include "machine/screen/progress/MoveProgressNode.h"

#include "machine/MachineServices.h"

using namespace machine;

namespace {

constexpr int kStepsOfAFullBar = 10;
constexpr float kPercentPerStep = 10;
constexpr float kFull = 100;
constexpr float kTickSeconds = 0.05f;

int& storedSteps() {
    return gameState().progress.moveProgressCount;
}

float percentOf(int steps) {
    return static_cast<float>(steps) * kPercentPerStep;
}

} // namespace

MoveProgressNode* MoveProgressNode::createMoveProgressNode() {
    return engine::loadLayoutAs<MoveProgressNode>("ChristmasProgressNode", "ChristmasModeProgressNode");
}

void MoveProgressNode::bind(engine::LayoutBinder& layout) {
    bindBar(layout, "ProgressSpr");
}

void MoveProgressNode::onNodeLoaded() {
    storedSteps() = settings().getInt(kCountKey);
    showPercent(percentOf(storedSteps()));
}

void MoveProgressNode::onExit() {
    settings().setInt(kCountKey, storedSteps());
    settings().flush();
}

void MoveProgressNode::updateProgressNode(int steps) {
    const int total = storedSteps() + steps;
    m_fLastMoveVal = percentOf(storedSteps());
    m_fEndMoveVal = std::min(percentOf(total), kFull);
    // With 7 stored and 5 more, the bar glides from 70 to 100 and 2 steps stay stored.
    storedSteps() = total >= kStepsOfAFullBar ? total - kStepsOfAFullBar : total;
    schedule(&MoveProgressNode::progressMoveUp, kTickSeconds);
}

void MoveProgressNode::updateMoreProgress() {
    showPercent(0);
    if (std::exchange(m_hasMore, false)) {
        m_isReplaying = true;
        // The count is taken out before the call, which adds it again; left in place, 2 steps
        // would count as 4.
        updateProgressNode(std::exchange(storedSteps(), 0));
    }
}

void MoveProgressNode::progressMoveUp() {
    m_fLastMoveVal = std::min(m_fLastMoveVal + 1, m_fEndMoveVal);
    showPercent(m_fLastMoveVal);
    if (m_fLastMoveVal < m_fEndMoveVal) {
        return;
    }
    unschedule(&MoveProgressNode::progressMoveUp);
    if (m_fLastMoveVal < kFull) {
        myParentShowNewAllEffect();
        return;
    }
    // Exactly ten steps leave nothing stored, so no replay follows.
    m_hasMore = storedSteps() > 0;
    playTimeline("action1");
    onTimelineEnd(this, &MoveProgressNode::myParentShowNewAllEffect);
}

void MoveProgressNode::myParentShowNewAllEffect() {
    onTimelineEnd(nullptr);
    m_isReplaying = false;
}
