#pragma once

#include "machine/screen/ScreenPart.h"

/// The spins that a feature grants: they cost nothing and start by themselves.
class RewardSpins : public ScreenPart {
public:
    using ScreenPart::ScreenPart;

    void generatoRewardAutoSpin();
    void playRewardAutoSpinEffect();
    void refreshRewardProgress();
    void addRewardRecordLayer();
};
