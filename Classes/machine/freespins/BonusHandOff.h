#pragma once

#include "machine/screen/ScreenPart.h"

/// Hands the player over to the machine's bonus game, and takes the win back.
class BonusHandOff : public ScreenPart {
public:
    using ScreenPart::ScreenPart;

    void playBonusEffect();
    /// Covers the machine with its bonus game. On a machine without one the effects go on.
    void enterBonusGame();
    void bonusAniPlay();
    void removeBonusWinAnima();
    void addQuestTaskBonusGameWin();
};
