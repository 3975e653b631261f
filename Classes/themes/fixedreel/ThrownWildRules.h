#pragma once

#include "themes/common/CellRules.h"
#include "themes/fixedreel/FixedReelRules.h"

/// How one machine's thrown wilds differ from the other's; the rest of `ThrownWildRules` is theirs alike.
struct ThrownWildTheme {
    /// A chosen cell that already holds a wild becomes a wild of this multiplier; 1 for none.
    int chosenWildMultiplier = 1;
    /// Wilds other than the fixed reel's leave the free-spin grid, and no wild cell is chosen.
    bool onlyFixedReelWild = false;
    /// Bonus symbols leave the free-spin grid; otherwise those that start the bonus game are moved off the
    /// fixed reel as scatters are.
    bool dropsBonuses = false;
    /// A big win owed in free spins moves the fixed reel here and spreads `bigWinWilds` extra wilds over the
    /// coming free spins; -1: the machine builds no big win of its own.
    int bigWinReel = -1;
    int bigWinWilds = 0;
    /// The stop writes the fixed reel wild once more.
    bool coversAgainAtStop = false;
};

/// Thrown wilds in free spins (Ravo, ZivUdo): the fixed reel is wild, and a drawn number of cells on the
/// other reels turn wild when the reels stop, thrown there from the big wild over the fixed reel. The reels
/// stop on the drawn symbols; the cells change at the stop, and the spin is paid on the grid with them.
class ThrownWildRules : public FixedReelRules {
public:
    /// The big wild throws this spin's wilds; queued on every free spin.
    static constexpr auto kThrow = EFFECT_THEME_64;

    explicit ThrownWildRules(const ThrownWildTheme& theme) : m_theme(&theme) {}

    void drawn(Spin& spin) override;
    void stopped(Spin& spin) override;

    /// Hands the spin's cells to the screen.
    void present() { m_cells.present(); }
    /// The cells that the stopped spin turned wild, in the order drawn.
    const std::vector<MatrixPos>& presentedCells() const { return m_cells.presented(); }
    /// The extra wilds of a big win still to be placed.
    int bigWinWildsLeft() const { return m_bigWinWilds; }

private:
    /// The cells that may turn wild, with the spin's scatters and bonus symbols kept where it needs them.
    std::vector<MatrixPos> prepareFreeSpin(Spin& spin);
    /// How many of the cells turn wild.
    int wildCount(Spin& spin, int candidates);

    const ThrownWildTheme* m_theme;
    rulekit::Presented<std::vector<MatrixPos>> m_cells;
    int m_bigWinWilds = 0;
};
