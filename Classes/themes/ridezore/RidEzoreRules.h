#pragma once

#include "themes/link/LinkRules.h"

/// RidEzore's numbers on the link round: a gem respin without jackpots. Six gems start it; the first respin's
/// draw is the whole round's count less eight; gems that land during the round are worth one multiple, and
/// each respin that locks new gems raises every gem already locked by one. Free spins play the base game's
/// rows and keep no middle reel; an owed big win is a round of 11 to 13 gems set in advance.
inline constexpr LinkRow kRidEzoreLink{
    .freeSpinMiddleReel = false,
    .freeSpinConsolation = false,
    .forcedBigWin = LinkRow::ForcedBigWin::ScriptedRound,
    .freeSpinCountRows = false,
    .freeSpinValueRow = false,
    .scatterBar = false,
    .scatterShow = false,
    .fewSpecialsWithFreeSpins = false,
    .scatterCopies = false,
    .roundTotalLess = 8,
    .roundSpecialsWorthOne = true,
    .specialsGrow = true,
    .scriptedMini = false,
};

/// RidEzore's rules: the link round over its row.
class RidEzoreRules : public LinkRules {
public:
    explicit RidEzoreRules(LinkGame& game) : LinkRules(kRidEzoreLink, game) {}
};
