#pragma once

#include "outcome/SpinRules.h"

#include <vector>

/// One vertical run of cells in one reel, bottom row first.
struct ZazadozurAvizChangeInfo {
    std::vector<MatrixPos> cells;
    int cellCount = 0;
    /// The lowest cell; row and reel -1 before it is set.
    MatrixPos firstCell{.x = -1, .y = -1};
};

/// ZazadozurAviz's rules, as plain rules over the spin. The top symbol (type 0) stacks: every run of two or
/// more of it down a reel (of wilds too while the reward round runs) that lies on a winning line shows as one
/// tall symbol, and every spin may turn drawn segments of reels into such runs or into wild runs. Now and
/// then (always when the outcome control owes a big win) reel 0 fills with the top symbol and two reward
/// spins follow, in which every top-symbol and wild cell stays fixed and the fixed set grows; only the last
/// of them pays, and where it draws no line it writes a drawn pay symbol onto one that may then win. In free
/// spins the fifth reel onwards is wild.
///
/// Of the link round it shares only the respin counter (`Spin::respins.left`: two as the round starts,
/// lowered after each reward spin's draw); the reward round's state (on, and teasing the strips) is its own,
/// which the game mode hands to the outcome control.
class ZazadozurAvizRules : public SpinRules {
public:
    /// The reward round's step: fix the cells, or end the round.
    static constexpr auto kRewardStep = EFFECT_THEME_100;
    /// The big symbols of the stop presented.
    static constexpr auto kBigSymbols = EFFECT_THEME_103;
    static constexpr int kRewardSpins = 2;
    /// The fewest cells of a run that stands tall, and of one that a random change may rewrite.
    static constexpr int kShortestRun = 2;
    /// The top symbol, which stacks and fills reel 0 for the round.
    static constexpr TAG_SYMBOL_TYPE kStack = SYMBOL_SCORE_9;
    /// The first reel that free spins turn wild.
    static constexpr int kFirstWildReel = 4;

    void drawn(Spin& spin) override;
    void stopped(Spin& spin) override;
    /// The stop shows no run tall, fixes no cell and plays no reward round: it leaves the spin as drawn and
    /// only keeps its own record of it, so the game need not hand it the spin.
    bool stopLeavesSpin() const { return m_changes.empty() && m_fixed.empty() && !m_rewardOn; }
    /// The stop's record of the spin: what it shows, and whether it queued free spins.
    void keepStop(bool queuedFreeSpins);

    // The steps of the draw, in their order.
    void getIsInBigWin(const Spin& spin);
    void randomRewardAutoSpinCtrl(Spin& spin);
    void gameModeOneChangBigSymbol(Spin& spin);
    /// Gathers the runs open to a change, once the spin has drawn how many it makes.
    void getAllowSetChangeInfo(const Spin& spin);
    void randomChangeType(Spin& spin);
    void rewardFiveSixColumnWild(Spin& spin) const;
    void getSpecialSymboilPos(const Spin& spin);
    /// On the last reward spin without a line: a drawn pay symbol takes a drawn line's cells on reels 1 and
    /// 2, but for a top symbol on reel 1.
    void respinAddVaildLine(Spin& spin) const;

    /// A copy of the runs of the stop presented, and of its fixed cells (the third word of each is its type).
    std::vector<ZazadozurAvizChangeInfo> getChangeBigSymbolInfo() const { return m_shownChanges; }
    std::vector<MatrixPos> getSpecialWildPos() const { return m_shownFixed; }
    /// Whether a run of the spin being drawn has a cell on that reel.
    bool isAreadySetChangeInfoInCol(int reel) const;
    /// Every type but the scatter and the wild may be written by a change.
    static bool isAllowSetSpecialSymbol(TAG_SYMBOL_TYPE type) {
        return type != SYMBOL_SCATTER && type != SYMBOL_WILD;
    }

    /// The reward round runs (the outcome control's reward-spin state).
    bool rewardOn() const { return m_rewardOn; }
    /// The strips may tease a round that does not come (the outcome control's non-paying reward flag).
    bool teases() const { return m_teases; }
    /// The spin gives the big win that the outcome control owes, as a reward round with more changes.
    bool bigWinFlag() const { return m_bigWin; }
    const std::vector<MatrixPos>& fixedCells() const { return m_fixed; }
    /// The runs that a random change of the spin being drawn may still rewrite: none where it draws no
    /// change.
    std::vector<ZazadozurAvizChangeInfo> candidates() const;

private:
    void preStoreEffectDate();
    /// Keeps the spin as the draw left it priced, where the stop would price it again.
    void keepPriced(const Spin& spin);
    /// The stop's grid is the one the draw priced last, and a pricing again would give the spin as it stands.
    bool pricedAsItStands(const Spin& spin) const;
    /// Prices the lines unless they were priced in this draw on the grid as it stands.
    void priceLines(Spin& spin);

    std::vector<ZazadozurAvizChangeInfo> m_changes;
    std::vector<ZazadozurAvizChangeInfo> m_shownChanges;
    /// A run of one reel open to a random change: `length` rows from `firstRow` up.
    struct Opening {
        int reel = 0;
        int firstRow = 0;
        int length = 0;
    };
    std::vector<Opening> m_openings;
    std::vector<MatrixPos> m_fixed;
    std::vector<MatrixPos> m_shownFixed;
    /// The lines stand priced in this draw, as the game or the rules priced them, and no cell has been
    /// written since.
    bool m_linesPriced = false;
    /// The rules priced the lines in this draw.
    bool m_pricedInDraw = false;
    /// The spin's wins are the game's pricing of the grid as drawn, and no step has written a cell since.
    bool m_drawnWinsStand = false;
    /// A line won as the draw priced it: its cells and points follow from the line, its count and the grid.
    struct PricedWin {
        TAG_SYMBOL_TYPE symbolType = 0;
        SymbolLinkTypeTag effectType{};
        int lineIndex = 0;
        int matchCount = 0;
        int lineMultiplier = 1;

        bool operator==(const PricedWin&) const = default;
    };
    static PricedWin pricedWin(const LineInfoTag& win);
    /// The spin as the draw left it, priced, for a stop that reads its runs or fixed cells. Its lists keep
    /// their room from spin to spin.
    struct Priced {
        bool stands = false;
        SymbolGrid grid;
        std::vector<SymbolLinkTypeTag> effects;
        std::vector<PricedWin> wins;
        int awarded = 0;
    };
    Priced m_priced;
    bool m_bigWin = false;
    bool m_rewardOn = false;
    bool m_teases = false;
    /// The stop before queued free spins: a reward round does not start on the spin after it.
    bool m_lastStopAwarded = false;
};
