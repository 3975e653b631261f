#pragma once

#include "themes/common/CellRules.h"
#include "themes/fixedreel/FixedReelRules.h"

#include <vector>

/// Duzado's rules, on its first two pay symbols. A 1 and a 0 side by side in a row, on neighbouring reels,
/// are a pair: both turn wild when the reels stop (42), in the base game and in free spins. In free spins the
/// fixed reel is wild from top to bottom, and every 1 outside a pair turns wild as well, reached by a
/// butterfly from the big wild (44, played on every free spin so that the big wild shows). The fixed reel is
/// drawn on the grid that starts the round. The bonus symbol never shows.
class DuzadoRules : public FixedReelRules {
public:
    static constexpr auto kPairs = EFFECT_THEME_42;
    static constexpr auto kButterflies = EFFECT_THEME_44;
    /// The symbols that pair: a 1 with a 0 beside it.
    static constexpr TAG_SYMBOL_TYPE kButterfly = SYMBOL_SCORE_8;
    static constexpr TAG_SYMBOL_TYPE kPartner = SYMBOL_SCORE_9;

    void drawn(Spin& spin) override;
    void stopped(Spin& spin) override;

    /// The presented lists: the 1s that butterflies reach, and the pairs, a 1 then its 0, pair after pair.
    const std::vector<MatrixPos>& changeWildPos() const { return m_butterflies.presented(); }
    const std::vector<MatrixPos>& doublePos() const { return m_pairs.presented(); }
    /// The working lists of the spin being drawn.
    const std::vector<MatrixPos>& drawnButterflies() const { return m_butterflies.working(); }
    const std::vector<MatrixPos>& drawnPairs() const { return m_pairs.working(); }
    /// The grid drawn last starts a round of free spins, whose fixed reel it drew.
    bool roundBegins() const { return m_roundBegins; }

private:
    void findPairs(const SymbolGrid& grid);

    rulekit::Presented<std::vector<MatrixPos>> m_butterflies;
    rulekit::Presented<std::vector<MatrixPos>> m_pairs;
    bool m_roundBegins = false;
};
