#pragma once

#include "outcome/SpinRules.h"
#include "themes/common/ForcedGridRules.h"

#include <vector>

/// Dazov's rules. Every wild that lands is a multiplier wild (87). In free spins the flying figure may drop
/// multiplier wilds onto ordinary cells instead (88): the landed wilds give way, and the dropped ones turn
/// wild when the reels stop. A line's win is multiplied by every multiplier wild on it. An owed big win is
/// written in a later free spin from the machine's two grids, whose wilds multiply by 1 to 3.
class DazovRules : public SpinRules {
public:
    /// The two patterns of its forced big win, by row from the bottom, each row by reel from the left.
    static const rulekit::ForcedBigWin kBigWin;
    static constexpr auto kNormalWilds = EFFECT_THEME_87;
    static constexpr auto kDroppedWilds = EFFECT_THEME_88;
    /// The bottom cell of the first reel takes no dropped wild.
    static constexpr MatrixPos kNoDrop{0, 0};

    /// Multiplier wilds of one kind: the cells and their multipliers, in the same order.
    struct Wilds {
        std::vector<MatrixPos> cells;
        std::vector<int> multipliers;
    };

    void drawn(Spin& spin) override;
    void stopped(Spin& spin) override;

    /// Takes the spin's working lists for the screen, which reads them while the effects play.
    void present() {
        m_normal = m_currNormal;
        m_dropped = m_currDropped;
    }

    const Wilds& normalWilds() const { return m_normal; }
    void setNormalWilds(Wilds wilds) { m_normal = std::move(wilds); }
    const Wilds& droppedWilds() const { return m_dropped; }
    void setDroppedWilds(Wilds wilds) { m_dropped = std::move(wilds); }
    /// The free spins left at which an owed big win is written.
    const std::vector<int>& bigWinFreeSpins() const { return m_bigWins.vecBigWinTimes(); }
    bool isBigWinSpin() const { return m_isBigWinSpin; }

private:
    void dropWilds(Spin& spin, std::vector<structChangeMultiWild>& records);
    void multiplyLandedWilds(Spin& spin, std::vector<structChangeMultiWild>& records);

    rulekit::BigWinScheduler m_bigWins{kBigWin};
    Wilds m_currNormal;
    Wilds m_currDropped;
    Wilds m_normal;
    Wilds m_dropped;
    bool m_isBigWinSpin = false;
};
