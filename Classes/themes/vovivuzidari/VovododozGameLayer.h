#pragma once

#include "machine/screen/ScreenHooks.h"
#include "themes/common/ThemeScreen.h"
#include "themes/vovivuzidari/GameModeVovododoz.h"

/// Outback Bounty's screen (level key "VovivuzidAri"). Its feature is all in its rules: the free spins' wild
/// reels are written into the grid and shown by the reels, and the lines show at every stop. It adds no
/// effect of its own to the machine screen.
class VovododozGameLayer : public ThemeScreenWith<GameModeVovododoz> {
public:
    /// Nothing: the rules queue no effect of their own.
    static void addScreenHooks(ScreenHooks::Rows rows);
};

using CCbLoaderVovododozGameLayer = engine::Loader<VovododozGameLayer>;
