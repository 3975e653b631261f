#pragma once

#include "machine/screen/ScreenPart.h"

/// The plain jackpot labels and tip that a machine screen may adopt.
class JackpotDisplay : public ScreenPart {
public:
    using ScreenPart::ScreenPart;

    void initJackpotData();
    void updateJackpotData();
    void addJackpotTip(bool unlocked);
};
