#pragma once

#include "outcome/RulesAdapter.h"
#include "themes/zadavivadiz/WerewolfRules.h"

/// Werewolf's rules in play: the men of each spin are also the outcome control's cells that grow into big
/// wilds, which the reels read as the men turn.
class GameModeWerewolf : public GameModeWith<WerewolfRules> {
public:
    void operatNextSpinInfo() override;
    void setNowSpinEffect() override;

    /// The machine changes no single cell to wild.
    std::vector<MatrixPos> getVecMatrixChangeWildPos() const { return {}; }
};
