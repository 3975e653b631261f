#pragma once

#include "outcome/SpinRules.h"
#include "themes/common/CellRules.h"

#include <vector>

/// WoolBall's rules, all in free spins. Each free spin a drawn number of cells turn wild: the wool balls. A
/// ball that wins nothing divides, sending two copies to cells that stay wild through the following free
/// spins; a fixed wild on a winning line doubles it for that spin and leaves. An owed big win is built over
/// five free spins, the first two of them written from grids of the machine's own.
class WoolBallRules : public SpinRules {
public:
    /// The balls open and divide, and the copies land; queued on every free spin.
    static constexpr auto kDivide = EFFECT_THEME_128;
    /// What a fixed wild on a winning line multiplies it by.
    static constexpr int kFixedWildMultiplier = 2;
    /// The free spins over which an owed big win is built.
    static constexpr int kBigWinSteps = 5;

    /// What the screen shows of a stopped spin.
    struct Shown {
        std::vector<MatrixPos> targets;    ///< Where this spin's copies land.
        std::vector<MatrixPos> balls;      ///< This spin's wool balls that divide.
        std::vector<MatrixPos> fixedWilds; ///< The fixed wilds that stay.
    };

    void drawn(Spin& spin) override;
    void stopped(Spin& spin) override;

    /// Forgets the fixed wilds and this spin's balls and targets: a round of free spins has ended.
    void clearInLineInfo();

    const std::vector<MatrixPos>& fixedWilds() const { return m_fixed; }
    const std::vector<MatrixPos>& balls() const { return m_balls; }
    const std::vector<MatrixPos>& targets() const { return m_targets; }
    /// Forced free spins still to come of an owed big win.
    int bigWinSteps() const { return m_bigWinSteps; }
    /// The stopped spin, for the screen; good until the next one stops.
    const Shown& shown() const { return m_shown; }

private:
    void randomChangeToWild(Spin& spin);
    void ctrlBigMegaWinForCat(Spin& spin, int step);
    /// Cells that may turn wild or receive a copy: neither scatter nor wild.
    static std::vector<MatrixPos> candidates(const SymbolGrid& grid);

    std::vector<MatrixPos> m_fixed;
    std::vector<MatrixPos> m_balls;
    std::vector<MatrixPos> m_targets;
    int m_bigWinSteps = 0;
    bool m_isFixedDivide = false;
    Shown m_shown;
};
