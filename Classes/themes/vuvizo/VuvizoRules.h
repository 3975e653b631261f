#pragma once

#include "outcome/SpinRules.h"
#include "themes/common/CellRules.h"
#include "themes/common/ForcedGridRules.h"

#include <vector>

/// Vuvizo's rules: a cannon shoots wilds. In the base game a spin with a bonus symbol turns a drawn number of
/// other cells wild; in free spins no bonus symbol shows, and a drawn number of reels turn wild from top to
/// bottom. The choice is made while the spin is drawn, and the wilds are written when the reels stop (61).
///
/// An owed big win is played in a free spin chosen by its count of free spins left (2 to 4, drawn again
/// each spin while it is owed): one of two fixed grids, with two of the first three reels turned wild.
class VuvizoRules : public SpinRules {
public:
    static constexpr auto kCannon = EFFECT_THEME_61;

    void drawn(Spin& spin) override;
    void stopped(Spin& spin) override;

    /// The presented targets: cells in the base game, reels (as row 0 of the reel) in free spins.
    std::vector<MatrixPos> getChangeWildStorePos() const { return m_changeWild.presented(); }
    /// The targets of the spin being drawn.
    const std::vector<MatrixPos>& changeWildPos() const { return m_changeWild.working(); }
    /// Whether the presented targets are reels, as they are when they were drawn in free spins.
    bool targetsAreReels() const { return m_reelTargets.presented(); }

    /// The forced big win waiting for its free spin, and the count of free spins left that plays it.
    bool isInBigWin() const { return m_isInBigWin; }
    int bigWinFreeSpinCount() const { return m_bigWinFreeSpinCount; }

    /// Whether the grid shows a bonus symbol.
    static bool isHaveBonus(const SymbolGrid& grid);
    /// The machine's two fixed grids of the forced big win.
    static const rulekit::ForcedBigWin& forcedBigWin();

private:
    void getIsInBigWin(Spin& spin);
    bool bigWinSpin(const Spin& spin) const;
    void addBigWinOneTimes(Spin& spin);
    void randomChangeWildPos(Spin& spin, std::vector<MatrixPos> candidates);

    rulekit::Presented<std::vector<MatrixPos>> m_changeWild;
    rulekit::Presented<bool> m_reelTargets;
    bool m_isInBigWin = false;
    int m_bigWinFreeSpinCount = 0;
};
