/*
 * Runs Zivevozo's rules on the fixed-reel game mode and gives out the cells presented for the
 * screen, not the working ones.
 */
#pragma once

#include "themes/fixedreel/FixedReelGameMode.h"
#include "themes/zivevozo/ZivevozoRules.h"

/// Zivevozo's rules in play.
class GameModeZivevozo : public FixedReelGameMode<ZivevozoRules, &ZivevozoRules::present> {
public:
    const std::vector<MatrixPos>& getVecChangeWildPos() const { return rules().presentedChangeCells(); }
    const std::vector<MatrixPos>& getVecBonusPos() const { return rules().presentedBonusCells(); }
};
