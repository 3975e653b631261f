#pragma once

#include "themes/common/CellRules.h"
#include "themes/common/ForcedGridRules.h"

/// Dragonfist's rules: the best symbol stacked two or more high on a reel shows as one tall symbol. Each
/// spin keeps the stacks that the draw made, stacks a drawn number more on other reels, and shows only those
/// that win. In free spins every wild on a winning line multiplies it. An owed big win is written from one
/// of two fixed grids on a free spin with 2 to 4 left, chosen when it was owed.
class DragonfistRules : public SpinRules {
public:
    /// The tall symbols and the multiplied wilds.
    static constexpr auto kBigSymbols = EFFECT_THEME_103;
    /// The forced big win's grids.
    static const rulekit::ForcedBigWin kForcedBigWin;

    /// One tall symbol: its cells from the bottom up.
    struct Stack {
        std::vector<MatrixPos> cells;
        int count = 0;
        MatrixPos start{.x = -1, .y = -1};
    };
    /// A wild that multiplies its lines.
    struct MultipliedWild {
        MatrixPos cell;
        int multiplier = 1;
    };

    void drawn(Spin& spin) override;
    void stopped(Spin& spin) override;

    void present();
    const std::vector<Stack>& presentedStacks() const { return m_stacks.presented(); }
    const std::vector<MultipliedWild>& presentedWilds() const { return m_wilds.presented(); }
    /// The count of free spins left at which an owed big win is written; 0 when none is owed.
    int bigWinTarget() const { return m_bigWinPending ? m_bigWinTarget : 0; }

private:
    void takeBigWin(Spin& spin);
    void findStacks(const SymbolGrid& grid);
    std::vector<Stack> candidates(const Spin& spin) const;
    void addStacks(Spin& spin);
    void multiplyWilds(Spin& spin);

    rulekit::Presented<std::vector<Stack>> m_stacks;
    rulekit::Presented<std::vector<MultipliedWild>> m_wilds;
    bool m_bigWinPending = false;
    int m_bigWinTarget = 0;
};
