#pragma once

#include "themes/link/LinkBigSymbolRules.h"

/// ZiDozez's numbers on the link round of the free-spin big symbol: its free spins draw their counts from
/// their own rows and their values from the base game's, keep no scatter, and may start a round on the last
/// of them; a big coin starts a round even when no small coin lands beside it; a round that a big coin
/// started and planned above five ends in the Grand; outside free spins the wilds stay as drawn.
constexpr LinkRow ziDozezLink() {
    LinkRow row = kBigCoinGrandLink;
    row.bigCoinLandsOne = false;
    return row;
}
inline constexpr LinkBigSymbolRow kZiDozezLink{
    .link = ziDozezLink(),
    .tallWilds = false,
};

/// ZiDozez's rules: the link round with its free-spin big symbol.
class ZiDozezRules : public LinkBigSymbolRules {
public:
    explicit ZiDozezRules(LinkGame& game) : LinkBigSymbolRules(kZiDozezLink, game) {}
};
