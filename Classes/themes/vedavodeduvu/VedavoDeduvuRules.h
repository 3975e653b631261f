#pragma once

#include "themes/link/LinkRules.h"

/// VedavoDeduvu's numbers on the link round: the plain link machine. Its specials' counts and values come
/// from the same rows in free spins, where instead the draw keeps no scatter or wild and lands wilds that
/// multiply their lines. A round may start on the last free spin; one Major at most lands in a round; a
/// forced big win is a round of 11 to 13 specials set in advance.
inline constexpr LinkRow kVedavoDeduvuLink{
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
    .freeSpinScatterAdds = true,
};

/// VedavoDeduvu's rules: the link round over its row.
class VedavoDeduvuRules : public LinkRules {
public:
    explicit VedavoDeduvuRules(LinkGame& game) : LinkRules(kVedavoDeduvuLink, game) {}
};
