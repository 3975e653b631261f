#pragma once

#include "outcome/RulesAdapter.h"
#include "themes/rureru/RureruRules.h"

/// Rureru's rules in play: the spin's pairs stand in the game's pair lists under "pairSymbolVec", where the
/// screen reads them.
class GameModeRureru : public GameModeWith<RureruRules> {
public:
    static constexpr const char* kPairList = "pairSymbolVec";

    void operatNextSpinInfo() override;

    /// The pairs of the spin in hand, as the game's pair lists hold them.
    static std::vector<ChangeWildPair> pairsInPlay();
};
