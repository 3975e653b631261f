#pragma once

#include "machine/screen/ScreenPart.h"

/// Earns a spin's experience, and shows the level-up that it may bring.
class LevelProgress : public ScreenPart {
public:
    using ScreenPart::ScreenPart;

    void updataProgressValue();
    void playLevelUpEffect();
};
