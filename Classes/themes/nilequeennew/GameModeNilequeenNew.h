#pragma once

#include "themes/fixedreel/FixedReelGameMode.h"
#include "themes/nilequeennew/NilequeenNewRules.h"

/// NilequeenNew's rules in play.
class GameModeNilequeenNew : public FixedReelGameMode<NilequeenNewRules> {
public:
    static constexpr auto kBigWild = NilequeenNewRules::kBigWild;
    static constexpr auto kBonusWilds = NilequeenNewRules::kBonusWilds;

    void preStoreEffectDate() override { rules().present(); }
    const std::vector<MatrixPos>& getBonusPos() const { return rules().presentedBonusCells(); }
    const std::vector<MatrixPos>& getChangeWildPos() const { return rules().presentedChangeCells(); }
    const std::vector<MatrixPos>& getFsChangePos() const { return rules().presentedFreeSpinCells(); }
};
