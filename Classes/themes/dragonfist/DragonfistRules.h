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
    struct DragonfistChangeInfo {
        std::vector<MatrixPos> cells;
        int count = 0;
        MatrixPos start{.x = -1, .y = -1};
    };
    /// A wild that multiplies its lines.
    struct DragonfistWildInfo {
        MatrixPos cell;
        int multiplier = 1;
    };

    void drawn(Spin& spin) override;
    void stopped(Spin& spin) override;

    void present();
    const std::vector<DragonfistChangeInfo>& presentedStacks() const { return m_stacks.presented(); }
    const std::vector<DragonfistWildInfo>& presentedWilds() const { return m_wilds.presented(); }
    /// The count of free spins left at which an owed big win is written; 0 when none is owed.
    int bigWinTarget() const { return m_bigWinPending ? m_bigWinTarget : 0; }

    /// Whether one of the spin's stacks stands on the reel.
    bool isAreadySetChangeInfoInCol(int reel) const;
    /// Whether every row of the reel holds the best symbol, or the second.
    static bool getColIsAllRomeo(const SymbolGrid& grid, int reel);
    static bool getColIsAllDragonfist(const SymbolGrid& grid, int reel);

private:
    /// A place open to a new stack: a run of rows on one reel, from the bottom up.
    struct OpenPlace {
        int reel = 0;
        int bottom = 0;
        int count = 0;
    };

    void getIsInBigWin(Spin& spin);
    /// Keeps the stacks that the draw made, and stacks more on reels without one.
    void gameModeOneChangBigWild(Spin& spin, bool pricedUnmultiplied);
    /// The places open to a new stack, written over `places`.
    void getAllowSetChangeInfo(const Spin& spin, std::vector<OpenPlace>& places) const;
    void randomChangeType(Spin& spin, bool pricedUnmultiplied);
    void gameModeTwoMulitiWild(Spin& spin);

    rulekit::Presented<std::vector<DragonfistChangeInfo>> m_stacks;
    rulekit::Presented<std::vector<DragonfistWildInfo>> m_wilds;
    /// Kept from spin to spin, so that listing the places takes no memory anew.
    std::vector<OpenPlace> m_places;
    bool m_bigWinPending = false;
    int m_bigWinTarget = 0;
};
