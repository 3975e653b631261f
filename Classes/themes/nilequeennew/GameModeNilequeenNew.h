/*
 * Runs NilequeenNewRules in the shared fixed-reel game mode and hands out the cell lists that
 * those rules present, by reference and with no state of its own.
 */
#pragma once

#include "themes/fixedreel/FixedReelGameMode.h"
#include "themes/nilequeennew/NilequeenNewRules.h"

/// NilequeenNew's rules in play.
class GameModeNilequeenNew : public FixedReelGameMode<NilequeenNewRules, &NilequeenNewRules::present> {
public:
    const std::vector<MatrixPos>& getBonusPos() const { return rules().presentedBonusCells(); }
    const std::vector<MatrixPos>& getChangeWildPos() const { return rules().presentedChangeCells(); }
    const std::vector<MatrixPos>& getFsChangePos() const { return rules().presentedFreeSpinCells(); }
};
