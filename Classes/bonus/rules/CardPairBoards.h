#pragma once

#include "bonus/rules/CardPairRound.h"

/// The pairs of each level of the card-pair games: their screens deal them, and the return-to-player run
/// plays them.
namespace CardPairBoards {

inline const CardPairRules kEurope{
    {{{0, 0, 1, 2, 4, 6}, {0, 6, 7, 8, 9, 10, 11, 12}, {12, 13, 14, 15, 16, 18, 20, 22, 24, 26}}}};
inline const CardPairRules kPharaoh{{{{0, 0, 0, 30, 60, 120},
                                      {0, 0, 180, 210, 240, 270, 300, 330},
                                      {330, 360, 390, 420, 450, 480, 510, 540, 570, 600}}}};

} // namespace CardPairBoards
