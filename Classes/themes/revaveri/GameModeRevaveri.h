#pragma once

#include "outcome/RulesAdapter.h"
#include "themes/revaveri/RevaveriRules.h"

/// Revaveri's rules in play. They hear which reels the outcome control drew a big symbol on and whether it
/// wrote the free spins' winning line; the big-wild reel is the reels' one big symbol, the reel that the
/// respins hold is the outcome control's fixed reel, and the free spin's ice cells are the game's cell list
/// of the spin, which the reels cover with ice as they stop.
class GameModeRevaveri : public GameModeWith<RevaveriRules, &RevaveriRules::preStoreEffectDate> {
public:
    /// No respin, held reel or reward spin is left over from another machine.
    GameModeRevaveri();
    ~GameModeRevaveri() override;
    GameModeRevaveri(const GameModeRevaveri&) = delete;
    GameModeRevaveri& operator=(const GameModeRevaveri&) = delete;

    void operatNextSpinInfo() override;
};
