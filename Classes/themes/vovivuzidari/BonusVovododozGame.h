#pragma once

#include "themes/pickboard/PointBoardGame.h"

/// Vovododoz's bonus game, the twin of Vuvuzedoruzur's: three picks without a choice, fifteen prizes that
/// count at once.
struct BonusVovododozGame : NamedBonusGame<BonusVovododozGame, PointBoardGame> {
    static const Row kRow;
};
