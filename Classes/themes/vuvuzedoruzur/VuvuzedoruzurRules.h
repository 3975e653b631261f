#pragma once

#include "outcome/SpinRules.h"
#include "themes/common/ForcedGridRules.h"

#include <array>
#include <cstdint>
#include <optional>

/// Vuvuzedoruzur's rules. In free spins a big dolphin turns a whole reel wild: the first free spin of a round
/// the first reel, each one after the next reel to the right, until it stays on the last. Its wilds multiply
/// the lines through them by the reel's number (reel 2 pays x2 ... reel 5 x5; the first reel x1). Bonus
/// symbols or scatters that would trigger are set again on one pay line away from the dolphin, so that it
/// never covers a trigger. A big win that the outcome control owes is played out as a fixed grid in the free
/// spin with two spins left.
class VuvuzedoruzurRules : public SpinRules {
public:
    /// The dolphin's entrance, or its stay, on the reel it turned wild.
    static constexpr SymbolLinkTypeTag kDolphin = EFFECT_THEME_106;
    /// The free spin, by its count of spins left, that plays out an owed big win.
    static constexpr int kBigWinAtSpinsLeft = 2;
    /// A round already won this many times the bet, or more, plays no forced big win yet.
    static constexpr std::int64_t kMostRatioForBigWin = 30;

    void beforeLines(Spin& spin) override;
    void drawn(Spin& spin) override;
    void stopped(Spin& spin) override;

    /// What has been won so far (the game's last win), which the forced big win's grid is chosen by.
    void setLastWin(std::int64_t coins) { m_lastWin = coins; }

    /// The reel that the spin being drawn turns wild; -1 when none.
    int dolphinReel() const { return m_dolphinReel; }
    /// The dolphin's reel of the spin on screen, taken at the stop; -1 when none.
    int presentedDolphinReel() const { return m_presentedReel; }
    /// The count of free spins left at which an owed big win is written.
    std::optional<int> bigWinAt() const { return m_bigWinAt; }

    /// The forced big win's grids, 4 rows by 5 reels, by the ratio of the last win to the bet: the first from
    /// 26 to 30, the second from 16 to 25, the third from 6 to 15, the fourth at 5 or less.
    static const std::array<rulekit::GridPattern, 4> kBigWinGrids;
    /// The grid for a ratio of the last win to the bet; none above `kMostRatioForBigWin`.
    static const rulekit::GridPattern* bigWinGridFor(std::int64_t ratio);

private:
    void writeBigWin(Spin& spin);
    void keepTriggersOffTheDolphin(Spin& spin);

    int m_dolphinReel = -1;
    int m_presentedReel = -1;
    std::optional<int> m_bigWinAt;
    std::int64_t m_lastWin = 0;
};
