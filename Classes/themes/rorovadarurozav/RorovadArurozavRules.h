#pragma once

#include "themes/link/LinkBigSymbolRules.h"

/// RorovadArurozav's numbers: the link round of the free-spin big symbol, where the last free spin may start
/// a round, no round is marked for the Grand, and three or more neighbouring reels full of coins win the
/// Minor, Major or Grand.
constexpr LinkRow rorovadArurozavLink() {
    LinkRow row = kBigSymbolLink;
    row.grandAbove = LinkRow::kNoGrand;
    return row;
}
inline constexpr LinkBigSymbolRow kRorovadArurozavLink{
    .link = rorovadArurozavLink(),
    .fullReelJackpot = true,
};

/// RorovadArurozav's rules: the link round with its free-spin big symbol and its full-reel jackpot.
class RorovadArurozavRules : public LinkBigSymbolRules {
public:
    explicit RorovadArurozavRules(LinkGame& game) : LinkBigSymbolRules(kRorovadArurozavLink, game) {}
};
