#pragma once

#include "themes/link/LinkBigSymbolRules.h"

/// RuzeZirur's numbers: VuvedIveru's round without its bet locks: three scatters queue the free-spin bar and
/// their show, and a big scatter's three more free spins their banner (89).
inline constexpr LinkBigSymbolRow kRuzeZirurLink{
    .link = kBigCoinGrandLink,
    .bigWilds = {.shortest = 2, .listsShorter = true, .reelRuns = ReelRuns::FromScattersAndBonus},
};

/// RuzeZirur's rules: the link round with its free-spin big symbol; every tier may be won at every bet.
class RuzeZirurRules : public LinkBigSymbolRules {
public:
    explicit RuzeZirurRules(LinkGame& game) : LinkBigSymbolRules(kRuzeZirurLink, game) {}
};
