/*
 * Books each cascade step in the shared progress fields and lets the bar catch up on a timer.
 * updateProgressNode must run before showProgressEffect, because it sets the start, the target and
 * the step number that the glide and the timelines use. The fields carry the progress from one
 * node to the next: onNodeLoaded reads them back, and drain clears them at once while the picture
 * empties over several ticks.
 */
#include "machine/screen/progress/DownModeProgressNode.h"

#include "machine/MachineServices.h"
#include "machine/setpieces/SetPieceSteps.h"

using namespace machine;

namespace {

constexpr int kFull = 100;
constexpr int kPercentPerStep = 14;
constexpr int kLastStep = 7;
/// The free spins that each step awards, from step 0.
constexpr int kFreeSpinsAtStep[kLastStep + 1] = {0, 0, 0, 0, 5, 10, 20, 30};
constexpr float kTickSeconds = 0.05f;
constexpr float kGlowDelay = 0.5f;
constexpr float kDrainPerTick = 5;

void forgetProgress() {
    ProgressFields& progress = gameState().progress;
    progress.downModeProgress = 0;
    progress.downModeStep = 0;
    progress.downModeTarget = 0;
}

} // namespace

DownModeProgressNode* DownModeProgressNode::createDownModeProgressNode(GameMainLayer* owner) {
    auto* bar = engine::loadLayoutAs<DownModeProgressNode>("DownProgressNode", "DownModeProgressNode");
    if (bar) {
        bar->m_parentLayer = owner;
    }
    return bar;
}

void DownModeProgressNode::bind(engine::LayoutBinder& layout) {
    bindBar(layout, "mayaProgressSpr");
}

void DownModeProgressNode::onNodeLoaded() {
    m_stepCount = gameState().progress.downModeStep;
    showPercent(static_cast<float>(gameState().progress.downModeProgress));
}

void DownModeProgressNode::onExit() {
    // On the way to a bonus game the fields stay, so that a bar loaded afterwards resumes from
    // them.
    if (reelConfig().getCurrGoScreen() != TAG_SCREEN_TYPE::BonusGame) {
        forgetProgress();
    }
}

void DownModeProgressNode::updateProgressNode() {
    // A drain still running would pull the bar down against the new rise.
    unschedule(&DownModeProgressNode::progressMoveDown);
    ProgressFields& progress = gameState().progress;
    m_shownPercent = static_cast<float>(progress.downModeProgress);
    progress.downModeStep = ++m_stepCount;
    // Seven steps reach 98; an eighth would give 112 and is cut to 100.
    progress.downModeProgress = std::min(progress.downModeProgress + kPercentPerStep, kFull);
    progress.downModeTarget = static_cast<float>(progress.downModeProgress);
    gameState().addTestProgressUpCount();
    // The table ends at step 7, so later steps award nothing; step 5 awards 10 spins.
    if (const int spins = m_stepCount <= kLastStep ? kFreeSpinsAtStep[m_stepCount] : 0; spins > 0) {
        setpieces::rewardCascadeProgress(*m_parentLayer, spins);
        gameState().addTestProgressRewardFreeConut(spins);
    }
}

void DownModeProgressNode::showProgressEffect() {
    scheduleOnce(&DownModeProgressNode::showEffect, kGlowDelay);
    schedule(&DownModeProgressNode::progressMoveUp, kTickSeconds);
}

void DownModeProgressNode::showEffect() {
    constexpr float kDuckedMusic = 0.1f;
    if (m_stepCount <= kLastStep) {
        sound().setBackMusicVolume(kDuckedMusic);
        sound().playEffectMusic(fmt::format("progress_up_{}.mp3", m_stepCount));
        playTimeline(fmt::format("action{}", m_stepCount));
        sound().setBackMusicVolume(1);
    }
}

void DownModeProgressNode::rewardFreeSpinAnima() {
    if (m_stepCount <= kLastStep) {
        playTimeline(fmt::format("action2_{}", m_stepCount));
    }
}

void DownModeProgressNode::progressMoveUp() {
    const float target = gameState().progress.downModeTarget;
    // One percent per tick: a step of 14 takes 14 ticks, about 0.7 s, and the minimum keeps it
    // from passing the target.
    m_shownPercent = std::min(m_shownPercent + 1, target);
    showPercent(m_shownPercent);
    if (m_shownPercent >= target) {
        unschedule(&DownModeProgressNode::progressMoveUp);
    }
}

void DownModeProgressNode::drain() {
    m_stepCount = 0;
    forgetProgress();
    // The target is 0 by now, so a rising tick would drop the bar at once instead of letting it
    // glide.
    unschedule(&DownModeProgressNode::progressMoveUp);
    schedule(&DownModeProgressNode::progressMoveDown, kTickSeconds);
}

void DownModeProgressNode::drainAtOnce() {
    m_stepCount = 0;
    forgetProgress();
    // Ticks still scheduled need no stopping here: either kind computes 0 from this value, shows
    // it and unschedules itself.
    m_shownPercent = 0;
    showPercent(m_shownPercent);
}

void DownModeProgressNode::progressMoveDown() {
    m_shownPercent = std::max(m_shownPercent - kDrainPerTick, 0.0f);
    showPercent(m_shownPercent);
    if (m_shownPercent <= 0) {
        unschedule(&DownModeProgressNode::progressMoveDown);
    }
}
