#pragma once

#include "themes/link/LinkRules.h"

/// RiduzUvuda's numbers on the link round: the plain link machine with multiplier wilds in free spins, where
/// three to five scatters (which the draw keeps from them) would only play their show, and whose stops queue
/// no scatter copies: its screen has none to lay.
constexpr LinkRow riduzUvudaLink() {
    LinkRow row = kMultiplierWildLink;
    row.scatterCopies = false;
    return row;
}
inline constexpr LinkRow kRiduzUvudaLink = riduzUvudaLink();

/// RiduzUvuda's rules: the link round over its row.
class RiduzUvudaRules : public LinkRules {
public:
    explicit RiduzUvudaRules(LinkGame& game) : LinkRules(kRiduzUvudaLink, game) {}
};
