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
    /// The draw's step for a spin that stands as the game priced it: one that awards no free spins and that a
    /// pricing again would give back as it stands. All that it takes of the spin is the grid; it gives how
    /// the reels run.
    ReelRuns drawnAsPriced(const SymbolGrid& grid) { return keepPriced(grid, false); }
    void stopped(Spin& spin) override;
    /// Whether the stop prices the spin again: the spin that awards free spins, and one whose grid may have
    /// been written since the draw priced it. Any other stops as priced.
    bool stopPricesAgain(bool awardsFreeSpins) const {
        return !m_stopsOnDrawnGrid || !m_pricedGrid || awardsFreeSpins;
    }
    /// The stop of a spin that stands as the draw priced it. All that it takes of the spin is its effects,
    /// its grid, whether it won and whether free spins are on.
    void stoppedAsPriced(EffectQueue& effects, const SymbolGrid& grid, bool won, bool inFreeSpins);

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
    /// Keeps the grid as priced for the stop, and gives how the reels run for the scatters on the lines.
    ReelRuns keepPriced(const SymbolGrid& grid, bool rewritten);
    /// The stop once the spin is priced: the badge and the wave after a win, the chain's end otherwise.
    /// `awarded` and `ends` are whether the effects held the award and the end of free spins as it stopped.
    void settleStop(EffectQueue& effects, const SymbolGrid& grid, bool won, bool inFreeSpins, bool awarded,
                    bool ends);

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
