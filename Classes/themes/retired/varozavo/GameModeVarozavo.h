#pragma once

#include "outcome/RulesAdapter.h"
#include "themes/retired/varozavo/VarozavoRules.h"

/// Varozavo's rules in play: `VarozavoRules` over the game's spin, and what the screen reads of the spin that
/// stopped.
class GameModeVarozavo : public GameModeWith<VarozavoRules, &VarozavoRules::present> {
public:
    const MatrixPos& getBonusPosStore() const { return rules().getBonusPosStore(); }
    void setBonusPosStore(const MatrixPos& cell) { rules().setBonusPosStore(cell); }
    std::vector<MatrixPos> getChangeWildPosStore() const { return rules().getChangeWildPosStore(); }
    void setChangeWildPosStore(std::vector<MatrixPos> cells) {
        rules().setChangeWildPosStore(std::move(cells));
    }
    std::vector<MatrixPos> getSymbol9PosStore() const { return rules().getSymbol9PosStore(); }
    void setSymbol9PosStore(std::vector<MatrixPos> cells) { rules().setSymbol9PosStore(std::move(cells)); }
    TIGER_FREESPIN_BIG_WILD_TYPE getfreespinType() const { return rules().getfreespinType(); }
    void setfreespinType(TIGER_FREESPIN_BIG_WILD_TYPE type) { rules().setfreespinType(type); }
};
