#pragma once

#include "machine/screen/ScreenPart.h"

/// Pays a grid with random wilds again, without spinning the reels.
class RandomWildRestarts : public ScreenPart {
public:
    using ScreenPart::ScreenPart;

    void playAutoRestarCtrlLineEffect();
    void playFreespinAutoRestarEffect();
};
