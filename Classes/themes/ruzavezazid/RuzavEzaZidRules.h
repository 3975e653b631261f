#pragma once

#include "outcome/SpinRules.h"
#include "themes/common/CellRules.h"
#include "themes/common/ForcedGridRules.h"

#include <vector>

/// RuzavEzaZid's rules, in free spins: reel 0 is wild throughout, and on each free spin up to a drawn number
/// of the other reels get one cell that shows a low symbol while the reels run and turns wild when they stop.
/// Outside free spins the machine plays as drawn. An owed big win is written on a free spin chosen when it
/// was owed, and then changes three reels' cells.
class RuzavEzaZidRules : public SpinRules {
public:
    /// The two patterns of its forced big win, by row from the bottom, each row by reel from the left.
    static const rulekit::ForcedBigWin kBigWin;
    /// The small figures drop onto their cells, which turn wild.
    static constexpr auto kChangeWilds = EFFECT_THEME_88;
    /// The cells of a forced big win that turn wild.
    static constexpr int kForcedChanges = 3;

    void drawn(Spin& spin) override;
    void stopped(Spin& spin) override;
    void preStoreEffectDate() { m_changes.present(); }

    /// The reel that the outcome control holds a fixed big wild over for this spin: reel 0 on the first free
    /// spin of a round, else none.
    int fixedReel() const { return m_fixedReel; }
    const std::vector<MatrixPos>& changeCells() const { return m_changes.working(); }
    /// Those of the stopped spin, for the screen.
    const std::vector<MatrixPos>& getVecChangeWildPos() const { return m_changes.presented(); }
    const rulekit::BigWinScheduler& bigWins() const { return m_bigWins; }

private:
    void freespinBigWild(Spin& spin);
    void freespinChangeToWild(Spin& spin);
    /// Prices the rewritten grid, with the anticipation following its scatters and bonus symbols.
    static void repetCalcLine(Spin& spin);

    rulekit::Presented<std::vector<MatrixPos>> m_changes;
    int m_seriesMarker = -1;
    int m_fixedReel = -1;
    bool m_forced = false;
    rulekit::BigWinScheduler m_bigWins{kBigWin};
};
