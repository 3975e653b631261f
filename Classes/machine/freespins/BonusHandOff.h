#pragma once

#include "machine/screen/ScreenPart.h"

/// Hands the player over to the machine's bonus game, and takes the win back.
class BonusHandOff : public ScreenPart {
public:
    using ScreenPart::ScreenPart;

    void playBonusEffect();
    void bonusAniPlay();
    void removeBonusWinAnima();
    void addQuestTaskBonusGameWin();
};
