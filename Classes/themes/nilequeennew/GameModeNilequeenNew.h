#pragma once

#include "themes/fixedreel/FixedReelGameMode.h"
#include "themes/nilequeennew/NilequeenNewRules.h"

/// NilequeenNew's rules in play.
class GameModeNilequeenNew : public FixedReelGameMode<NilequeenNewRules> {
public:
    static constexpr auto kBigWild = NilequeenNewRules::kBigWild;
    static constexpr auto kBonusWilds = NilequeenNewRules::kBonusWilds;

    void preStoreEffectDate() override { rules().present(); }
    const std::vector<MatrixPos>& bonusCells() const { return rules().presentedBonusCells(); }
    const std::vector<MatrixPos>& changeCells() const { return rules().presentedChangeCells(); }
    const std::vector<MatrixPos>& freeSpinCells() const { return rules().presentedFreeSpinCells(); }
};
