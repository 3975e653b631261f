/*
 * Shows the player's level and, on a cascading machine, one of two bars. `addCascadeBar` makes at
 * most one of them, and the later calls tell by the pointer that is set which bar to move, so a
 * machine with neither passes through them unchanged. The multiplier's value and visibility live
 * in the game state as well as in the node, so the steps that reset, show or hide it change both
 * together.
 */
#include "machine/screen/ScreenMeters.h"
#include "machine/screen/ScreenRow.h"

#include "machine/MachineServices.h"
#include "machine/screen/ScreenNodes.h"
#include "machine/screen/progress/CandyProgressNode.h"
#include "machine/screen/progress/DownModeProgressNode.h"
#include "machine/screen/progress/ProgressBar.h"

using namespace machine;

void ScreenMeters::initTopBtnPosition() {
    // Multiplies the scale that the label already has, say 0.8 to 0.72, so a second call would
    // shrink it again.
    constexpr float kLevelScale = 0.9f;
    engine::Node* level = m_screen.nodes().m_labelLevel;
    level->setScale(level->scale() * kLevelScale);
    level->setZOrder(0);
    initProgressBar();
    writeLevel();
}

void ScreenMeters::initProgressBar() {
    m_progressBarLevel = m_screen.nodes().m_nodePowerBar->add<ProgressBar>();
}

void ScreenMeters::writeLevel() {
    const ScreenNodes& nodes = m_screen.nodes();
    nodes.m_labelLevel->setText(std::to_string(gameState().getCurrLevelIdx()));
    // Capped at full: 0.456 reads 45.6%, and 1.2 reads 100.0%. The bar must exist by now, which is
    // why `initTopBtnPosition` builds it first.
    nodes.m_labelLevelPro->setText(
        fmt::format("{:.1f}%", std::min(m_progressBarLevel->getPercent(), 1.0) * 100));
}

void ScreenMeters::addCascadeBar() {
    constexpr int kOverTheReels = 127;
    engine::Node* holder = m_screen.nodes().m_downModeProgressNode;
    if (!screenRow().cascadeBar || !holder) {
        return;
    }
    holder->setZOrder(kOverTheReels);
    if (screenRow().multiplierBar) {
        m_candyProgress = CandyProgressNode::createCandyProgressNode();
        holder->addChild(m_candyProgress);
        // The stored flag decides, so a bar built while the flag is set shows at once.
        holder->setVisible(gameState().getCandyProgressVisible());
    } else {
        m_downModeProgress = DownModeProgressNode::createDownModeProgressNode(&m_screen);
        holder->addChild(m_downModeProgress);
    }
}

void ScreenMeters::resetForSpin() {
    if (m_downModeProgress) {
        m_downModeProgress->drain();
    } else if (m_candyProgress && isFreeSpinning() && gameState().getCandyProgressVisible()) {
        // Outside free spins, or while the bar is hidden, the multiplier keeps its value.
        resetMultiplier();
    }
}

void ScreenMeters::resetForMeasuredSpin() {
    if (m_downModeProgress) {
        m_downModeProgress->drainAtOnce();
    } else if (m_candyProgress && isFreeSpinning() && gameState().getCandyProgressVisible()) {
        gameState().setCandyProgressTimer(CandyProgressNode::kFirstMultiplier);
        m_candyProgress->resetTimesAtOnce();
    }
}

void ScreenMeters::raiseMultiplierAtOnce() {
    if (m_candyProgress && gameState().getCandyProgressVisible()) {
        m_candyProgress->updateTimesAtOnce();
    }
}

void ScreenMeters::showMultiplierBar() {
    if (m_candyProgress) {
        gameState().setCandyProgressVisible(true);
        m_candyProgress->parent()->setVisible(true);
    }
}

void ScreenMeters::hideMultiplierBar() {
    if (m_candyProgress) {
        gameState().setCandyProgressVisible(false);
        m_candyProgress->parent()->setVisible(false);
        // Resets even though the bar is now hidden, so the next showing begins at the first
        // multiplier.
        resetMultiplier();
    }
}

void ScreenMeters::resetMultiplier() {
    // Callers have checked that the bar exists.
    gameState().setCandyProgressTimer(CandyProgressNode::kFirstMultiplier);
    m_candyProgress->resetTimes();
}
