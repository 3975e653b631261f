#pragma once

#include "machine/screen/ScreenHooks.h"
#include "outcome/RulesAdapter.h"
#include "themes/common/ThemeScreen.h"
#include "themes/nilequeenplus/NilequeenPlusRules.h"

/// NilequeenPlus's rules in play.
using GameModeNilequeenPlus = GameModeWith<NilequeenPlusRules>;

/// NilequeenPlus's screen: each free spin shows its multiplier over the reels with a clap of thunder.
class NilequeenPlusGameLayer : public ThemeScreenWith<GameModeNilequeenPlus> {
public:
    /// The overlay's tag on the screen.
    static constexpr int kOverlayTag = 100000;

    /// The multiplier overlay, for `ScreenHooks`.
    static void addScreenHooks(ScreenHooks::Rows rows);

private:
    void createFreeSpinsDouble();
    void clearFreeSpinsDouble();
};

using CCbLoaderNilequeenPlusGameLayer = engine::Loader<NilequeenPlusGameLayer>;
