#pragma once

#include "machine/screen/ScreenPart.h"

/// Earns a spin's experience, and shows the level-up that it may bring.
class LevelProgress : public ScreenPart {
public:
    using ScreenPart::ScreenPart;

    /// Once a spin, as it starts. A new level queues its effect.
    void updataProgressValue();
    /// A banner beside which the queue goes on; on every tenth level a bonus game, which holds it.
    void playLevelUpEffect();
    /// Announces the machine that the new level has opened.
    void addNewWorldUnlockLayer();

private:
    void levelUpDataProc();
    void levelUpAdjustNewLevelUnc();
    void announceNewMachine();
};
