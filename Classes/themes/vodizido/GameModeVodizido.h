#pragma once

#include "outcome/RulesAdapter.h"
#include "themes/vodizido/VodizidoRules.h"

/// Vodizido's rules in play: the free spin's wild reel is drawn by the reel as one big symbol, a forced big
/// win first clears the big symbols that the draw placed, and the eggs are the game's cell list of the spin,
/// which the reels hatch as they stop.
class GameModeVodizido : public GameModeWith<VodizidoRules, &VodizidoRules::preStoreEffectDate> {
public:
    void operatNextSpinInfo() override;
};
