#pragma once

#include "outcome/RulesAdapter.h"
#include "themes/dazov/DazovRules.h"

/// Dazov's rules in play: `DazovRules` over the game's spin, with the multiplier wilds of the spin that
/// stopped for the screen.
class GameModeDazov : public GameModeWith<DazovRules, &DazovRules::present> {
public:
    std::vector<MatrixPos> getNormalRasePos() const { return rules().normalWilds().cells; }
    std::vector<int> getNormalRaseNum() const { return rules().normalWilds().multipliers; }
    std::vector<MatrixPos> getFreeSpinWildPos() const { return rules().droppedWilds().cells; }
    std::vector<int> getFreeSpinRaseNum() const { return rules().droppedWilds().multipliers; }
};
