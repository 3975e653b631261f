#pragma once

#include "outcome/RulesAdapter.h"
#include "themes/retired/voltaic/VoltaicRules.h"

/// Voltaic's rules in play: `VoltaicRules` over the game's spin, and what the screen reads of the spin that
/// stopped.
class GameModeVoltaic : public GameModeWith<VoltaicRules, &VoltaicRules::present> {
public:
    const MatrixPos& getBonusPos() const { return rules().getBonusPos(); }
    std::vector<MatrixPos> getVecSymbol9Pos() const { return rules().getVecSymbol9Pos(); }
    std::vector<VoltaicRules::ValuedScatter> getVecSymbolScatterPos() const {
        return rules().getVecSymbolScatterPos();
    }
    int getNextFreeSpinTimeStore() const { return rules().getNextFreeSpinTimeStore(); }
};
