#pragma once

#include "themes/fixedreel/FixedReelGameMode.h"
#include "themes/fixedreel/ThrownWildRules.h"

/// A thrown-wild machine's rules in play (Ravo's, ZivUdo's), with the getter its screen reads.
template <class Rules>
class GameModeThrownWild : public FixedReelGameMode<Rules, &Rules::present> {
public:
    /// The cells that the stopped spin turned wild, in the order drawn.
    const std::vector<MatrixPos>& getChangeWildPos() const { return this->rules().presentedCells(); }
};
