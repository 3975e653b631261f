#pragma once

#include "state/MatrixPos.h"
#include "tables/JackpotType.h"

/// What one special symbol of a spin is worth. The rules publish these, and the reels show them.
struct specialSymbolRaseInfo {
    /// Divides every bet multiple.
    static constexpr int iBase = 1;

    MatrixPos pos;
    int value = 0; ///< 1 to 6 is a multiple of the total bet, 7 to 10 the mini to grand jackpot.
    bool isJackpot = false;
    bool showValue = false; ///< The symbol shows its value: a tagged wild, or a money box.
    JACKPOT_TYPE jackpotType = JACKPOT_MINI;
};
