#pragma once

#include "themes/link/LinkRules.h"

/// RiduzUvuda's numbers on the link round: VedavoDeduvu's, but for free spins, where three to five scatters
/// cannot stand (the draw keeps none) and would only play their show.
inline constexpr LinkRow kRiduzUvudaLink{
    .freeSpinMiddleReel = false,
    .lastFreeSpinStartsRound = true,
    .freeSpinConsolation = false,
    .forcedBigWin = LinkRow::ForcedBigWin::ScriptedRound,
    .freeSpinCountRows = false,
    .freeSpinValueRow = false,
    .oneMajor = true,
    .jackpotSymbols = true,
    .freeSpinsClearScatters = true,
    .freeSpinMultiplierWilds = true,
    .scatterBar = false,
};

/// RiduzUvuda's rules: the link round over its row.
class RiduzUvudaRules : public LinkRules {
public:
    explicit RiduzUvudaRules(LinkGame& game) : LinkRules(kRiduzUvudaLink, game) {}
};
