#pragma once

#include "outcome/SpinRules.h"
#include "themes/common/CellRules.h"

#include <vector>

/// Zizo's rules turn on the window's centre. Each spin the centre shows a wild, which spreads to a drawn
/// number of other cells when the reels stop (87), or a bonus symbol, which turns reel 1 or reel 3 and itself
/// wild (88), or a pay symbol. Scatters and bonus symbols show nowhere else.
class ZizoRules : public SpinRules {
public:
    static constexpr auto kSpread = EFFECT_THEME_87;
    static constexpr auto kBigWild = EFFECT_THEME_88;
    static constexpr MatrixPos kCentre{.x = 1, .y = 2};
    /// The big wild's reel when the table weighs neither reel 1 nor reel 3.
    static constexpr int kFallbackReel = 1;

    void drawn(Spin& spin) override;
    void stopped(Spin& spin) override;

    /// The presented cells that the centre's wild spreads to, and the big wild's reel (-1 before the first).
    std::vector<MatrixPos> getChangeToWildPos() const { return m_changeToWild.presented(); }
    int getChangeToBigWildCol() const { return m_bigWildStoreCol; }
    /// The working copies of the spin being drawn.
    const std::vector<MatrixPos>& drawnChangeToWild() const { return m_changeToWild.working(); }
    int drawnBigWildCol() const { return m_bigWildCol; }

private:
    rulekit::Presented<std::vector<MatrixPos>> m_changeToWild;
    int m_bigWildCol = -1;
    int m_bigWildStoreCol = -1;
};
