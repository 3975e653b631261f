#pragma once

#include "outcome/RulesAdapter.h"
#include "themes/orchard/OrchardRules.h"

/// Orchard's rules in play: `OrchardRules` over the game's spin. A big win that the rules take over as the
/// tree's jackpot game is owed to the jackpot deal as a major.
class GameModeOrchard : public GameModeWith<OrchardRules, &OrchardRules::present> {
public:
    void operatNextSpinInfo() override;

    // The spin that has stopped, for the screen; good until the next one stops.

    const std::vector<MatrixPos>& getVecAllWildPosStore() const { return rules().wildsForTree(); }
    const std::vector<orchardFsWildStc>& getVecFreespinWildInfo() const { return rules().specialWilds(); }
};
