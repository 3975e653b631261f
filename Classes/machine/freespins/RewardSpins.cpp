#include "machine/freespins/RewardSpins.h"
#include "machine/freespins/FreeSpinRow.h"
#include "machine/screen/ScreenRow.h"

#include "machine/MachineServices.h"
#include "machine/screen/BalanceDisplay.h"
#include "machine/screen/ScreenMessages.h"
#include "machine/screen/SlotGameModeOne.h"
#include "machine/screen/SpinState.h"
#include "machine/screen/events/TournamentPanel.h"
#include "machine/setpieces/SetPieceState.h"
#include "machine/setpieces/wilds/HeldWildPiece.h"
#include "machine/wins/LineDisplay.h"
#include "outcome/ProbabilityCtrl.h"
#include "rewards/CRewardRecordLayer.h"
#include "state/UserDataCenter.h"

using namespace machine;

namespace {

constexpr int kGiftSpins = 3;
constexpr int kSpecialWildSpins = 2;
constexpr float kResumeDelay = 0.5f;
/// How often a spin armed under the tournament's news looks whether it has gone.
constexpr float kNewsTick = 0.5f;

} // namespace

void RewardSpins::setRewardAutoSpinInfo() {
    m_screen.runLater(&LineDisplay::playLineInChoiceLater);
    grantGiftSpins();
    m_screen.prepareNextSpinInfo();
    m_screen.runLater(&RewardSpins::playNextRewardSpin);
}

void RewardSpins::grantGiftSpins() {
    ProbabilityCtrl& outcome = *ProbabilityCtrl::SharedProbaInfo();
    outcome.setIsRewardAutoSpin(true);
    gameState().respin.rewardSpinNum = kGiftSpins;
    outcome.clearFixWildPosVec();
    setRewardSpinInfo();
}

void RewardSpins::setRewardSpinInfo() {
    const bool granted = gameState().respin.rewardSpinNum != 0;
    m_screen.spinState().m_bRewardSpinMode = granted;
    if (granted) {
        engine::post(ScreenMessage::kShowRewardSpins);
    }
    endAutoSpin();
}

void RewardSpins::playNextRewardSpin() {
    m_screen.runLater(&GameMainLayer::showNewAllEffect, kResumeDelay);
    keepTimerRunning();
    if (!m_screen.spinState().m_bRewardSpinMode) {
        m_screen.runLater(&HeldWildPiece::clearAllFixWildSymbol);
    }
}

void RewardSpins::keepTimerRunning(float interval) {
    if (!m_timerRuns) {
        m_screen.runEvery(&GameMainLayer::generatoRewardAutoSpin, interval);
    }
}

void RewardSpins::generatoRewardAutoSpin() {
    const SpinState& spin = m_screen.spinState();
    // Under the tournament's news the series waits, and goes on where it stood once the news has gone.
    if (!spin.areGatesOpen() || TournamentPanel::newsStandsOverReels()) {
        return;
    }
    if (!spin.m_bRewardSpinMode) {
        // Also when the feature has given up with spins left: the next series must find the timer stopped.
        m_timerRuns = false;
        m_screen.cancel(&GameMainLayer::generatoRewardAutoSpin);
        // The last spin has told its count of 0; spins left that no feature renews will not come.
        if (gameState().respin.rewardSpinNum > 0) {
            engine::post(ScreenMessage::kRewardSpinsOver);
        }
        return;
    }
    if (freeSpinRow().swallowsInRewardSpins) {
        m_screen.addSwallowLayer();
    }
    m_screen.runLater(&RewardSpins::rewardAutoSpin,
                      arm(freeSpinRow().noPauseBetweenRewardSpins ? 0 : kPauseAfterLoss));
}

void RewardSpins::rewardAutoSpin() {
    if (TournamentPanel::newsStandsOverReels()) {
        // Armed before the news came: the spin stays armed until it has gone.
        m_screen.runLater(&RewardSpins::rewardAutoSpin, kNewsTick);
        return;
    }
    SpinState& spin = m_screen.spinState();
    spin.m_bTestModeSpin = spin.m_bTestModeRewardSpin = true;
    spin.closeGates();
    spin.m_bRewardSpinMode = false;
    m_screen.gameModeOne()->SpinBtnEnProc();

    // A feature that grants its spins one at a time may start one with none counted: the count stays at none.
    if (int& left = gameState().respin.rewardSpinNum; left > 0 && --left == 0) {
        m_timerRuns = false;
    }
    // Every machine tells the spin button; the machines that count them also show it on their own counters.
    engine::post(ScreenMessage::kShowRewardSpins);
    if (freeSpinRow().rewardSpinHook) {
        m_screen.spinBtnCallBackForSubclass();
    }
    bookSpin();
    // During free spins the last win is the round's, and still unpaid.
    if (screenRow().rewardSpinsClearLastWin && !isFreeSpinning()) {
        m_screen.runLater(&BalanceDisplay::cleanLastWinInfo);
    }
}

// ---- Effects.

void RewardSpins::playRewardAutoSpinEffect() {
    setRewardSpinInfo();
    if (gameState().respin.rewardSpinNum == kSpecialWildSpins) {
        sound().playBackgroudMusic(themeName() + "_rewardspin.mp3");
    }
    m_screen.part<SetPieceState>().m_vecSpecialWildPos =
        ProbabilityCtrl::SharedProbaInfo()->getVecSpecialWildSymbolPos();
    m_screen.runLater(&HeldWildPiece::playSpecialWildSymbolAnima);
    if (!freeSpinRow().quietRewardSpins) {
        m_screen.runShakeScreenAni();
    }
}

void RewardSpins::refreshRewardProgress() {
    m_screen.showNewAllEffect();
}

/// The popup hands the queue back.
void RewardSpins::addRewardRecordLayer() {
    const int step = UserDataCenter::ShareUserDataCenter()->getRewardNowLevel();
    if (CRewardRecordLayer* record = CRewardRecordLayer::create(&m_screen, step)) {
        rootLayer().addChild(record);
    } else {
        m_screen.showNewAllEffect();
    }
}
