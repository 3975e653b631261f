#pragma once

#include "outcome/SpinRules.h"
#include "themes/common/HeldColumnRules.h"

#include <optional>
#include <vector>

/// The state of one outer column that holds its big symbol.
struct RuvUdaz_Big_Symbol {
    /// The column holds its big symbol.
    bool active = false;
    /// Spins of the period still to play, the current one counted: 3 as it starts.
    int spinsLeft = 0;
    /// Fire: the cells that burn this spin; ice: the cells that freeze this spin.
    std::vector<MatrixPos> cells;

    bool operator==(const RuvUdaz_Big_Symbol&) const = default;
};

/// RuvUdaz's rules, for six reels of three rows. A first reel that stops full of the best symbol is the big
/// fire symbol, a wild column for three spins, in which the other reels' 1s, 3s and 5s burn into 2s; a last
/// reel full of the second symbol is the big ice symbol, a wild column for three spins, in which the other
/// reels' 3s freeze and stay until the period ends. One period runs at a time, and its spins after the first
/// start by themselves at no cost. A round of free spins holds one drawn column through the round, which is
/// wild at the stop and, as the first or the last column, burns or freezes as well.
class RuvUdazRules : public SpinRules {
public:
    /// A period's big symbol of the base game.
    static constexpr auto kBigSymbol = EFFECT_THEME_87;
    /// The free spins' held column.
    static constexpr auto kHeldColumn = EFFECT_THEME_88;
    /// The fire column's full symbol, and the ice column's.
    static constexpr TAG_SYMBOL_TYPE kFire = SYMBOL_SCORE_9;
    static constexpr TAG_SYMBOL_TYPE kIce = SYMBOL_SCORE_8;
    /// What fire burns the symbols into, and what ice freezes.
    static constexpr TAG_SYMBOL_TYPE kBurnt = SYMBOL_SCORE_7;
    static constexpr TAG_SYMBOL_TYPE kFrozen = SYMBOL_SCORE_6;
    /// What the held column shows while the reels run.
    static constexpr TAG_SYMBOL_TYPE kHeldShows = SYMBOL_SCORE_1;
    static constexpr int kPeriodSpins = 3;

    void drawn(Spin& spin) override;
    void stopped(Spin& spin) override;

    /// The stopped spin's records become the ones the screen shows, and its frozen cells stay frozen.
    void preStoreEffectDate();

    /// Gives every cell of `type` a symbol drawn from 2 to 8, never one of the big symbols' two.
    static void replaceOneValidToOther(Spin& spin, TAG_SYMBOL_TYPE type);

    const RuvUdaz_Big_Symbol& getstcFirstCol() const { return m_stcFirstCol; }
    void setstcFirstCol(RuvUdaz_Big_Symbol record) { m_stcFirstCol = std::move(record); }
    const RuvUdaz_Big_Symbol& getstcLastCol() const { return m_stcLastCol; }
    void setstcLastCol(RuvUdaz_Big_Symbol record) { m_stcLastCol = std::move(record); }
    int getFreespinFixColStore() const { return m_freespinFixColStore; }
    void setFreespinFixColStore(int column) { m_freespinFixColStore = column; }

    /// The draw in hand's records, and every cell frozen so far in the running ice period.
    const RuvUdaz_Big_Symbol& currentFirstCol() const { return m_curFirstCol; }
    const RuvUdaz_Big_Symbol& currentLastCol() const { return m_curLastCol; }
    const std::vector<MatrixPos>& lockedSixCells() const { return m_lockedSixCells; }
    /// The round of free spins' column, -1 outside one.
    int fsFixCol() const { return m_fsFixCol.column(); }
    bool fsFixColChosen() const { return m_fsFixCol.held(); }
    /// The reel that the outcome control holds for the draw in hand: the free spins' first or last column.
    int outcomeFixedReel() const { return m_outcomeFixedReel; }

private:
    /// A draw outside a period: a full outer column starts one, at most one of the two.
    void ctrlHaveOneBigSymbol(Spin& spin);
    void drawFreeSpin(Spin& spin);
    /// Burning cells: every 1, 3 and 5 off the first reel.
    void initSpecialSymbolPos(const Spin& spin);
    /// Freezing cells: every 3 off the last reel.
    void initLastSpecialSymbolPos(const Spin& spin);
    /// The cells frozen earlier in the period stay 3s, and only the newly frozen are this spin's.
    void lockFrozenCells(Spin& spin);
    /// These break a full first or last column in one drawn row.
    static void randomFirstCol(Spin& spin);
    static void randomLastCol(Spin& spin);
    static bool reelFullOf(const Spin& spin, int reel, TAG_SYMBOL_TYPE type);
    static int lastReel(const Spin& spin) { return spin.grid.reels() - 1; }
    void countDownPeriod(Spin& spin);

    RuvUdaz_Big_Symbol m_stcFirstCol;
    RuvUdaz_Big_Symbol m_stcLastCol;
    int m_freespinFixColStore = -1;
    RuvUdaz_Big_Symbol m_curFirstCol;
    RuvUdaz_Big_Symbol m_curLastCol;
    std::vector<MatrixPos> m_lockedSixCells;
    rulekit::HeldColumn m_fsFixCol;
    int m_outcomeFixedReel = -1;
    /// The grid as last priced while drawn, which the stop need not price again.
    std::optional<SymbolGrid> m_pricedGrid;
    /// Whether the spin in hand is a free one, as it was drawn.
    bool m_freeSpin = false;
};
