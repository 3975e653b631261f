#pragma once

#include "themes/link/LinkBigSymbolRules.h"

/// VuvedIveru's numbers: the link round of the free-spin big symbol with no scatter copies and no scatter
/// show (three scatters queue the free-spin bar alone), the Grand for a planned total above 14 or, with a big
/// coin, above 5, and the top tiers locked below a bet: under 300,000 a Major or Grand coin is a Mini, and
/// under 600,000 a Grand coin is a Major, as the jackpot bar shows them locked.
constexpr LinkRow vuvedIveruLink() {
    LinkRow row = kBigCoinGrandLink;
    row.scatterShow = false;
    return row;
}
inline constexpr LinkBigSymbolRow kVuvedIveruLink{
    .link = vuvedIveruLink(),
    .bigWilds = {.shortest = 2, .listsShorter = true, .reelRuns = ReelRuns::FromScattersAndBonus},
    .bigScatterBanner = false,
    .majorFrom = 300'000,
    .grandFrom = 600'000,
};

/// VuvedIveru's rules: the link round with its free-spin big symbol and its bet-locked top tiers.
class VuvedIveruRules : public LinkBigSymbolRules {
public:
    explicit VuvedIveruRules(LinkGame& game) : LinkBigSymbolRules(kVuvedIveruLink, game) {}
};
