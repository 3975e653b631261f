#pragma once

#include "themes/pickboard/ChoiceTilesGame.h"

/// Vezedur's door bonus: a door opens on three rockets that hold 3, 4 and 5 picks, in an order that every
/// opening shuffles and keeps; the one chosen sets how many of fifteen tiles, worth 40 to 110, are opened,
/// and their sum times the bet per line is the win. Nothing in the game opens it yet.
struct BonusVezedurGame : NamedBonusGame<BonusVezedurGame, ChoiceTilesGame> {
    static const Row kRow;

    /// The rockets' picks in their present order.
    static const std::array<int, 3>& rocketOrder();
};
