#pragma once

#include "themes/pickboard/PointBoardGame.h"

/// Vuvuzedoruzur's bonus game: three turtles hide 3, 4 and 5 picks, and fifteen bubbles the prizes, which
/// float to their boards.
struct BonusGdophinGame : NamedBonusGame<BonusGdophinGame, PointBoardGame> {
    static const Row kRow;
};
