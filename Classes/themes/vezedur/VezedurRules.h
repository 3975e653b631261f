#pragma once

#include "outcome/SpinRules.h"
#include "themes/common/CellRules.h"

#include <vector>

/// Vezedur's rules. Every free spin is one of two kinds: a fixed wild reel, drawn by weight and never next to
/// the fixed reel of the spin before (the same reel may come again); or a meteorite spin, whose count of the
/// choice symbols (types 6, 7 and 8) is pushed to a drawn target and every one of which turns wild when the
/// reels stop. Outside free spins the grid is left as drawn. The machine builds no forced big win and leaves
/// one that the outcome control owes as it is, for the next machine that builds it.
class VezedurRules : public SpinRules {
public:
    /// The meteorite strike, at the stop of a meteorite spin that turned choice symbols wild.
    static constexpr SymbolLinkTypeTag kMeteorite = EFFECT_THEME_88;

    struct Strike {
        /// The choice-symbol cells of a meteorite spin, reel by reel.
        std::vector<MatrixPos> wildCells;
        /// The fixed wild reel of a free spin; -1 for none.
        int fixedReel = -1;
    };

    void drawn(Spin& spin) override;
    void stopped(Spin& spin) override;

    /// The spin being drawn (from the draw on) and the spin on screen (taken at the stop).
    const Strike& working() const { return m_strike.working(); }
    const Strike& presented() const { return m_strike.presented(); }
    /// At the stop of the spin that ends the free spins: the outcome control forgets the fixed reel then.
    bool roundEnded() const { return m_roundEnded; }

private:
    std::optional<int> drawFixedReel(Spin& spin) const;
    void ctrlChoiceSymbolCount(Spin& spin) const;

    rulekit::Presented<Strike> m_strike;
    bool m_roundEnded = false;
};
