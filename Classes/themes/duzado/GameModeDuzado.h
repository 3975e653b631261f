#pragma once

#include "themes/duzado/DuzadoRules.h"
#include "themes/fixedreel/FixedReelGameMode.h"

/// Duzado's rules in play, with the outcome control's fixed reel. A round's new fixed reel has no big wild
/// over it yet.
class GameModeDuzado : public FixedReelGameMode<DuzadoRules> {
public:
    void operatNextSpinInfo() override;

    /// The stopped spin's butterfly targets, and its pairs, a 1 then its 0.
    const std::vector<MatrixPos>& getChangeWildPos() const { return rules().changeWildPos(); }
    const std::vector<MatrixPos>& getDoublePos() const { return rules().doublePos(); }
};
