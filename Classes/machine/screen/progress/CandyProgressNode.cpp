/*
 * Moves a five-step multiplier bar up one step per pending raise and back down to step 1.
 * updateTimes starts a glide whose closing callback lights the icon and stores the new multiplier;
 * resetTimes sinks by a chain of such glides, one step each. On these paths the step changes only
 * when a glide ends, while the AtOnce methods stop a running glide and change the step directly.
 */
#include "machine/screen/progress/CandyProgressNode.h"

#include "engine/actions/Actions.h"
#include "machine/MachineServices.h"

using namespace machine;

namespace {

constexpr float kRiseSeconds = 1;
constexpr float kSinkSeconds = 0.2f;
constexpr float kPulseSeconds = 0.3f;
constexpr float kPulseScale = 1.5f;

// Step 1 is the empty bar and step 5 the full one, so step 3 gives 100 * 2 / 4 = 50.
float percentAt(int step) {
    return 100 * static_cast<float>(step - 1) / (CandyProgressNode::kSteps - 1);
}

} // namespace

CandyProgressNode* CandyProgressNode::createCandyProgressNode() {
    return engine::loadLayoutAs<CandyProgressNode>("CandyExp", "CandyExp");
}

// The stored value is one more than the step; the clamp turns a stored 0, for instance, into step
// 1.
CandyProgressNode::CandyProgressNode()
    : m_timesStep(std::clamp(gameState().getCandyProgressTimer() - 1, 1, kSteps)) {}

void CandyProgressNode::bind(engine::LayoutBinder& layout) {
    layout.members("times_{}", m_timesIcons);
    layout.members("text_x{}", m_timesTexts);
    bindBar(layout, "progressSp");
    for (engine::Node* sibling : m_progressTimer->parent()->childrenOf()) {
        sibling->setZOrder(sibling == m_progressTimer ? 1 : 2);
    }
}

void CandyProgressNode::onEnter() {
    for (int index = 0; index < kSteps; ++index) {
        showIcon(index, index < m_timesStep);
    }
    showPercent(percentAt(m_timesStep));
}

void CandyProgressNode::updateTimes() {
    // At the top step the test stops before the exchange, so a pending raise stays pending.
    if (m_timesStep < kSteps && std::exchange(m_addRase, false)) {
        moveBar(m_timesStep + 1, kRiseSeconds, &CandyProgressNode::setTimesSpVisibalTrue);
    }
}

void CandyProgressNode::setTimesSpVisibalTrue() {
    // Icons count from 0, so the old step number is the index of the new step's icon.
    const auto index = static_cast<std::size_t>(m_timesStep);
    riseStep();
    for (engine::Node* node : {m_timesIcons[index].get(), m_timesTexts[index].get()}) {
        if (node) {
            node->run(
                act::sequence(act::scaleTo(kPulseSeconds, kPulseScale), act::scaleTo(kPulseSeconds, 1)));
        }
    }
}

void CandyProgressNode::resetTimes() {
    if (m_timesStep > 1) {
        showIcon(m_timesStep - 1, false);
        moveBar(m_timesStep - 1, kSinkSeconds, &CandyProgressNode::reduceProgreeCallBack);
    }
}

void CandyProgressNode::riseStep() {
    showIcon(m_timesStep++, true);
    gameState().setCandyProgressTimer(m_timesStep + 1);
}

void CandyProgressNode::updateTimesAtOnce() {
    if (m_timesStep < kSteps && std::exchange(m_addRase, false)) {
        // Stopping the glide also drops its callback, which would change the step a second time.
        m_progressTimer->stopAllActions();
        riseStep();
        showPercent(percentAt(m_timesStep));
    }
}

void CandyProgressNode::resetTimesAtOnce() {
    m_progressTimer->stopAllActions();
    while (m_timesStep > 1) {
        showIcon(--m_timesStep, false);
    }
    showPercent(percentAt(m_timesStep));
}

void CandyProgressNode::reduceProgreeCallBack() {
    // resetTimes leads back here after each glide until step 1, so step 4 sinks in three glides of
    // 0.2 s.
    --m_timesStep;
    resetTimes();
}

void CandyProgressNode::setTimesSpVisibalFalse() {
    showIcon(m_timesStep, false);
}

void CandyProgressNode::moveBar(int toStep, float seconds, void (CandyProgressNode::*then)()) {
    const auto fill = [this, from = percentAt(m_timesStep), to = percentAt(toStep)](float t) {
        showPercent(engine::mix(from, to, t));
    };
    m_progressTimer->stopAllActions();
    m_progressTimer->run(act::sequence(act::tween(seconds, fill), act::call(this, then)));
}

void CandyProgressNode::showIcon(int index, bool shown) {
    if (engine::Node* icon = index < kSteps ? m_timesIcons[static_cast<std::size_t>(index)].get() : nullptr) {
        icon->setVisible(shown);
    }
}
