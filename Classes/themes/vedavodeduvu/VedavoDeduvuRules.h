#pragma once

#include "themes/link/LinkRules.h"

/// VedavoDeduvu's numbers on the link round: the plain link machine with multiplier wilds in free spins,
/// where three to five scatters would add free spins of their own, and whose stops queue no scatter copies.
constexpr LinkRow vedavoDeduvuLink() {
    LinkRow row = kMultiplierWildLink;
    row.freeSpinScatterAdds = true;
    row.scatterCopies = false;
    return row;
}
inline constexpr LinkRow kVedavoDeduvuLink = vedavoDeduvuLink();

/// VedavoDeduvu's rules: the link round over its row.
class VedavoDeduvuRules : public LinkRules {
public:
    explicit VedavoDeduvuRules(LinkGame& game) : LinkRules(kVedavoDeduvuLink, game) {}
};
