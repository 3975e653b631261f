#pragma once

#include "machine/screen/ScreenPart.h"

/// Runs a round of free spins, from its banner to its result.
class FreeSpinRound : public ScreenPart {
public:
    using ScreenPart::ScreenPart;

    void playFreeSpinEffect();
    void showSelectLayer();
    void showFreeSpinLayer();
    void initFreeSpinTime();
    void generatorFreeSpin();
    void freeSpinAction();
    void subFreespinHit();
    void playFreeSpinOverEffect();
    void addFreeSpinOverEffect();
};
