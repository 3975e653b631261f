#pragma once

#include "outcome/SpinRules.h"
#include "state/MatrixPos.h"

#include <vector>

/// Rureru's rules: the pair. Before the reels run, a drawn number of pairs of neighbouring reels is placed,
/// the left reel filled with Rureru (type 1) and the right with Romeo (type 0); when the reels stop both
/// reels of every pair turn wild and the spin is paid so. A pair that the draw left by chance is broken
/// first, so none is paid that the rules did not place, and a spin that awards free spins gets none.
class RureruRules : public SpinRules {
public:
    /// The pair's reels turn into one big wild two reels wide.
    static constexpr auto kPair = EFFECT_THEME_37;
    static constexpr TAG_SYMBOL_TYPE kRomeo = SYMBOL_SCORE_9;
    static constexpr TAG_SYMBOL_TYPE kRureru = SYMBOL_SCORE_8;
    /// The most pairs a spin places: no two of them share the Rureru reel, so a window of five has room for
    /// four at the most.
    static constexpr int kMostPairs = 4;

    void drawn(Spin& spin) override;
    void stopped(Spin& spin) override;

    /// The pairs of the spin in hand, the Rureru cell (row 0) first and the Romeo cell second.
    const std::vector<ChangeWildPair>& pairs() const { return m_pairs; }
    /// The Romeo reel of the last pair placed; 0 before the first.
    int specialReel() const { return m_iSpecialCol; }

    static bool getColIsAllJulie(const SymbolGrid& grid, int reel);
    static bool getColIsAllRomeo(const SymbolGrid& grid, int reel);
    /// Whether a winning line of the spin has a winning cell on the reel.
    static bool isPairInLine(const Spin& spin, int reel);

private:
    /// The number of pairs: from the free spins' row in free spins.
    static int getRandomNum(const Spin& spin);
    /// A Romeo reel from the level table; the pair covers it and the reel to its left.
    static int randomSpecialShowCol(const Spin& spin);
    /// Breaks every Rureru reel that stands left of a Romeo reel by chance; gives whether it did.
    static bool breakChancePairs(Spin& spin);
    void setPiarCoLInfo(Spin& spin);

    int m_iSpecialCol = 0;
    std::vector<ChangeWildPair> m_pairs;
};
