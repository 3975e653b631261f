#pragma once

#include "outcome/RulesAdapter.h"
#include "themes/zorev/ZorevRules.h"

/// Zorev's rules in play: `ZorevRules` over the game's spin.
class GameModeThief : public GameModeWith<ZorevRules, &ZorevRules::present> {
public:
    /// The lock line of the free spin in play, for the lasers while the reels spin.
    const MatrixPos& getLockLine() const { return rules().getLockLine(); }

    // The spin that has stopped, for the screen; good until the next one stops.

    const std::vector<ChangeWildPair>& getStorePairVec() const { return rules().getStorePairVec(); }
    const std::vector<MatrixPos>& getStoreInLineThiefVec() const { return rules().getStoreInLineThiefVec(); }
    const std::vector<MatrixPos>& getStoreNotInLineThiefVec() const {
        return rules().getStoreNotInLineThiefVec();
    }
};
