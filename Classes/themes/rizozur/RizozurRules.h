#pragma once

#include "outcome/SpinRules.h"
#include "themes/common/CellRules.h"

#include <vector>

/// Rizozur's rules. Every bonus symbol that stops on the reels turns its whole reel wild for that spin's
/// lines, which the screen shows as a lamp lighting the reel; in free spins the rules add bonus symbols on
/// reels that hold neither a bonus nor a scatter. A spin outside free spins that wins free spins first offers
/// the chest pick: coins in place of the spins, or a rolled number of spins. The machine has no bonus game.
class RizozurRules : public SpinRules {
public:
    /// The lamps, at the stop of a spin with bonus symbols.
    static constexpr SymbolLinkTypeTag kLamps = EFFECT_THEME_59;
    /// The chest pick, before the free spins that a paid spin wins.
    static constexpr SymbolLinkTypeTag kChestPick = EFFECT_THEME_60;

    void drawn(Spin& spin) override;
    void stopped(Spin& spin) override;

    /// The bonus cells of the spin on screen, row by row from the bottom; taken at the stop.
    const std::vector<MatrixPos>& presentedBonusCells() const { return m_bonusCells.presented(); }

private:
    rulekit::Presented<std::vector<MatrixPos>> m_bonusCells;
};
