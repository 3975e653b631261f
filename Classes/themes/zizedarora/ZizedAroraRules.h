#pragma once

#include "outcome/SpinRules.h"
#include "themes/common/CellRules.h"

#include <optional>
#include <vector>

/// ZizedArora's rules. The draw stacks symbols, so a reel may show nothing but 9s (type 0): outside free
/// spins such a reel turns into a big wild when the reels stop. In free spins those reels are broken up, and
/// a reel drawn from the level table is wild instead, on every free spin: the fixed reel.
class ZizedAroraRules : public SpinRules {
public:
    /// The reels full of 9s turn into big wilds.
    static constexpr auto kNineReels = EFFECT_THEME_87;

    void drawn(Spin& spin) override;
    void stopped(Spin& spin) override;
    /// Hands the spin's reels to the screen.
    void preStoreEffectDate() { m_changeCols.present(); }

    /// The spin's reels full of 9s.
    const std::vector<int>& changeCols() const { return m_changeCols.working(); }
    /// Those of the stopped spin, for the screen.
    const std::vector<int>& getNormalVecChangeCol() const { return m_changeCols.presented(); }
    /// The free spin's wild reel; -1 outside free spins.
    int fixedReel() const { return m_fixedReel; }

private:
    void freeSpinRemoveSpecialSymbol(Spin& spin);
    void freespinChangeBigWildCol(Spin& spin);
    /// Prices the rewritten grid, with the anticipation following its scatters and bonus symbols.
    void repetCalcLine(Spin& spin);

    rulekit::Presented<std::vector<int>> m_changeCols;
    int m_fixedReel = -1;
    /// The grid as the spin's drawing last priced it, where a pricing again would give it back as it stands.
    std::optional<SymbolGrid> m_pricedGrid;
};
