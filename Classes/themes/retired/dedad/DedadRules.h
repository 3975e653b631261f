#pragma once

#include "outcome/SpinRules.h"

#include <optional>

/// Dedad's rules: every spin that wins sends a wave that pushes all symbols one reel to the right and plays
/// the shifted grid as a free follow-up spin, in which only the first reel is drawn anew; again and again
/// while the shifted grids win. The spin that awards free spins starts no wave, and the end of free spins
/// waits for the chain. In free spins a badge counts the winning waves in a row.
class DedadRules : public SpinRules {
public:
    /// The badge shows the count of winning waves.
    static constexpr auto kMultiplierBadge = EFFECT_THEME_111;
    /// The wave pushes the grid one reel on.
    static constexpr auto kWave = EFFECT_THEME_130;

    void beforeLines(Spin& spin) override;
    /// The wave's follow-up, before the game prices it: the kept grid pushed on, and no scatter left on the
    /// first reel's new symbols. All that it takes of the spin is the grid and the source to draw from.
    void pushWave(SymbolGrid& grid, engine::Random& random) const;
    void drawn(Spin& spin) override;
    void stopped(Spin& spin) override;

    int getMultipleNum() const { return m_multiple; }
    void setMultipleNum(int multiple) { m_multiple = multiple; }
    bool getIsInFreeSpin() const { return m_inFreeSpin; }
    void setIsInFreeSpin(bool inFreeSpin) { m_inFreeSpin = inFreeSpin; }

    /// Whether the game's pricing marked the reels' anticipation on the grid that the draw's hook is handed,
    /// as the game tells before the hook. Otherwise the hook marks them again.
    void setReelsMarkedOnGrid(bool marked) { m_reelsMarkedOnGrid = marked; }
    /// Whether nothing has written the grid since the draw's hook handed it back, as the game tells before
    /// the stop's hook. Otherwise the stop compares it with the grid that the draw priced.
    void setStopsOnDrawnGrid(bool untouched) { m_stopsOnDrawnGrid = untouched; }

    /// The next spin is the wave's follow-up.
    bool wavePending() const { return m_wavePending; }
    bool freeSpinEndDeferred() const { return m_freeSpinEndDeferred; }
    /// The grid that the wave pushes on, kept when a spin wins; none after a spin without a win.
    const std::optional<SymbolGrid>& keptGrid() const { return m_keptGrid; }

private:
    /// The follow-up's grid: the kept one, one reel on, and the first reel as drawn, without scatters.
    void shiftKeptGrid(SymbolGrid& grid) const;
    /// The spin that awards free spins pays no line through the first two reels.
    static void breakFirstTwoReels(Spin& spin);

    int m_multiple = 1;
    bool m_inFreeSpin = false;
    bool m_wavePending = false;
    bool m_freeSpinEndDeferred = false;
    bool m_reelsMarkedOnGrid = false;
    bool m_stopsOnDrawnGrid = false;
    std::optional<SymbolGrid> m_keptGrid;
    /// The grid as last priced while drawn, which the stop need not price again.
    std::optional<SymbolGrid> m_pricedGrid;
};
