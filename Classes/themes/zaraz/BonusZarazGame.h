#pragma once

#include "themes/pickboard/ChoiceTilesGame.h"

/// Zaraz's alien bonus: the player chooses one of three aliens, purple, green or red, which sets the picks
/// (6, 4 or 3) and the block of five tiles that is worth more; the opened tiles' values add up to a multiple
/// of the total bet. Nothing in the game opens it yet.
struct BonusZarazGame : NamedBonusGame<BonusZarazGame, ChoiceTilesGame> {
    static const Row kRow;
};
