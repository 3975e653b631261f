#pragma once

#include "outcome/SpinRules.h"
#include "themes/common/CellRules.h"

#include <cstdint>
#include <vector>

/// RavEzeR's rules. The drawn wilds are taken out of every grid; instead a number of reels is drawn, and one
/// to three wilds drop onto each. A reel's wilds may carry coins (money boxes): each such wild adds half the
/// total bet to the spin's win. Three scatters in the base game start free spins, which the scatters' show
/// (88) introduces.
class RavEzeRRules : public SpinRules {
public:
    /// The scatters' show before a round of free spins.
    static constexpr auto kScatterShow = EFFECT_THEME_88;
    /// The value of every dropped wild; a money box pays total bet x value / `kBoxDivisor`.
    static constexpr int kWildValue = 2;
    static constexpr int kBoxDivisor = 4;

    /// How long the reels run on the next spin: long after a base-game spin that starts free spins.
    struct RunTimes {
        int normal = 2;
        int maxEffect = 12;
    };
    static constexpr RunTimes kShortRuns{.normal = 2, .maxEffect = 12};
    static constexpr RunTimes kLongRuns{.normal = 20, .maxEffect = 30};

    /// What the screen shows of a stopped spin.
    struct Shown {
        std::vector<MatrixPos> vecWildPos;
        std::vector<MatrixPos> vecScatterPos;
        /// The dropped wilds of the spin, a record a cell, when it stopped with a wild.
        std::vector<specialSymbolRaseInfo> vecMoneyBox;
        /// What the money boxes add to the spin's win, before its lines.
        std::int64_t addMoneyNum = 0;
    };

    void drawn(Spin& spin) override;
    void stopped(Spin& spin) override;

    /// The reels drawn for the spin, as reel indexes, in the order drawn.
    const std::vector<int>& vecRandomColumn() const { return m_vecRandomColumn; }
    /// The spin's dropped wilds: also the spin's specials, which the reels dress as money boxes.
    const std::vector<specialSymbolRaseInfo>& drops() const { return m_drops; }
    /// A free spin of the running round showed three scatters; the screen clears it when free spins end.
    bool isFreeSpinScatter() const { return m_isFreeSpinScatter; }
    void clearFreeSpinScatter() { m_isFreeSpinScatter = false; }
    RunTimes nextRuns() const { return m_nextRuns; }
    const Shown& shown() const { return m_shown.presented(); }

    /// What the records' money boxes pay on the total bet, each box rounded down.
    static std::int64_t addMoney(const std::vector<specialSymbolRaseInfo>& records, std::int64_t totalBet);

private:
    /// `count` distinct reels from the level table's reel row; fewer when the row weighs too few of them.
    void randomColumu(Spin& spin, int count);
    /// Adds one more reel that is not drawn yet; false when the row weighs none.
    bool randomOneColumu(Spin& spin);
    void dropWilds(Spin& spin, int reel);

    bool m_isFreeSpinScatter = false;
    std::vector<int> m_vecRandomColumn;
    std::vector<specialSymbolRaseInfo> m_drops;
    RunTimes m_nextRuns = kShortRuns;
    rulekit::Presented<Shown> m_shown;
};
