#pragma once

#include "machine/freespins/SelfStartedSpins.h"

/// The spins that a feature grants by `respin.rewardSpinNum`. They are paid like any spin, and have no mode,
/// banner or result of their own. Their hold is `SpinState::m_bRewardSpinMode`.
class RewardSpins : public SelfStartedSpins {
public:
    using SelfStartedSpins::SelfStartedSpins;

    /// The gift choice's three spins.
    void setRewardAutoSpinInfo();
    /// What that grant changes in the game, without the pictures and the timers that start the spins.
    void grantGiftSpins();
    /// Holds the machine while spins are left, tells their count, and ends auto spin.
    void setRewardSpinInfo();
    /// Hands the queue back, and keeps the spins going.
    void playNextRewardSpin();
    /// Starts `GameMainLayer::generatoRewardAutoSpin`, unless it runs for this series.
    void keepTimerRunning(float interval = 0.5f);
    void generatoRewardAutoSpin();
    void rewardAutoSpin();

    // Effects.

    void playRewardAutoSpinEffect();
    void refreshRewardProgress();
    void addRewardRecordLayer();
};
