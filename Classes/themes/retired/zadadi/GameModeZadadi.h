#pragma once

#include "outcome/RulesAdapter.h"
#include "themes/retired/zadadi/ZadadiRules.h"

/// Zadadi's rules in play: `ZadadiRules` over the game's spin, and what the screen reads of the spin that
/// stopped.
class GameModeZadadi : public GameModeWith<ZadadiRules, &ZadadiRules::present> {
public:
    const MatrixPos& getBonusPosStore() const { return rules().getBonusPosStore(); }
    void setBonusPosStore(const MatrixPos& cell) { rules().setBonusPosStore(cell); }
    std::vector<MatrixPos> getChangeWildStore() const { return rules().getChangeWildStore(); }
    void setChangeWildStore(std::vector<MatrixPos> cells) { rules().setChangeWildStore(std::move(cells)); }
    std::vector<MatrixPos> getScatterPosStore() const { return rules().getScatterPosStore(); }
    void setScatterPosStore(std::vector<MatrixPos> cells) { rules().setScatterPosStore(std::move(cells)); }
    std::vector<MatrixPos> getFreeSpinPosStore() const { return rules().getFreeSpinPosStore(); }
    void setFreeSpinPosStore(std::vector<MatrixPos> cells) { rules().setFreeSpinPosStore(std::move(cells)); }
    TAG_SYMBOL_TYPE getEnumType() const { return rules().getEnumType(); }
    void setEnumType(TAG_SYMBOL_TYPE type) { rules().setEnumType(type); }
};
