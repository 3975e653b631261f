#pragma once

#include "outcome/RulesAdapter.h"
#include "themes/retired/vovur/VovurRules.h"

/// Vovur's rules in play: `VovurRules` over the game's spin. The stopped spin's fruits set the game's final
/// multiplier, by which the screen multiplies each line win as it credits the spin.
class GameModeVovur : public GameModeWith<VovurRules, &VovurRules::present> {
public:
    /// Leaves no multiplier behind for the next machine.
    ~GameModeVovur() override;

    void setNowSpinEffect() override;
};
