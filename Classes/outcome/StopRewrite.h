#pragma once

#include "lines/ResultGrid.h"
#include "lines/SymbolLinkType.h"

/// What a feature does to the grid once the reels have stopped on it.
struct StopRewrite {
    bool due = true;
    Cells cells{};   ///< These turn wild,
    Cells reelsOf{}; ///< and so does every reel that one of these lies on.
    SymbolLinkTypeTag effect = EFFECT_NONE;
    bool dropsBonusGame = false; ///< Also when it is not due: the machine's bonus symbols start no game.

    /// Writes the wilds, evaluates again and queues the effect.
    void apply() const;
};
