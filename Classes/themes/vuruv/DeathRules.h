#pragma once

#include "outcome/SpinRules.h"
#include "themes/common/CellRules.h"

#include <vector>

/// Vuruv's rules: the reaper's strike in free spins. A free spin shows no wild and no 9 (type 0) of its own
/// draw. On a free spin that wins no further free spins, a drawn number of reels each show one 9 on a drawn
/// row; when the reels stop each such reel turns wild as a whole, and a drawn number of further cells on the
/// other reels turn wild too (four to six when the outcome control owes a big win). The machine plays no
/// bonus game.
class DeathRules : public SpinRules {
public:
    /// The strike: the 9s grow into big wilds over their reels and shots turn the further cells wild.
    static constexpr auto kStrike = EFFECT_THEME_54;

    void drawn(Spin& spin) override;
    void stopped(Spin& spin) override;

    /// Hands the spin's cells to the screen.
    void present() {
        m_vecFreespinChangeBigWild.present();
        m_vecSymbolChangeToWildPos.present();
    }

    /// One cell a big-wild reel: the 9 that grows into the big wild of its reel.
    const std::vector<MatrixPos>& bigWildCells() const { return m_vecFreespinChangeBigWild.working(); }
    /// The further cells that turn wild when the reels stop.
    const std::vector<MatrixPos>& changeToWildCells() const { return m_vecSymbolChangeToWildPos.working(); }
    /// Those of the spin that has stopped, for the screen; good until the next one stops.
    const std::vector<MatrixPos>& presentedBigWildCells() const {
        return m_vecFreespinChangeBigWild.presented();
    }
    const std::vector<MatrixPos>& presentedChangeToWildCells() const {
        return m_vecSymbolChangeToWildPos.presented();
    }

private:
    /// Gives every wild and every 9 a pay symbol from 1 to 8; gives the reels, all of them still free.
    static std::vector<int> cleanGrid(Spin& spin);
    /// Stands the 9s of the big-wild reels, taking their reels from `freeReels`.
    void placeBigWildCells(Spin& spin, std::vector<int>& freeReels);
    /// Draws the further cells on the free reels, none of them a bonus symbol.
    void drawChangeToWildCells(Spin& spin, const std::vector<int>& freeReels);

    rulekit::Presented<std::vector<MatrixPos>> m_vecFreespinChangeBigWild;
    rulekit::Presented<std::vector<MatrixPos>> m_vecSymbolChangeToWildPos;
};
