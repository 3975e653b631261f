#pragma once

#include "outcome/SpinRules.h"
#include "themes/common/CellRules.h"

#include <span>
#include <vector>

/// Zevo's rules: the moving rows. Every bonus symbol that lands sends a tractor along one row of the window,
/// drawn at random (each row at most once), and a drawn number of that row's cells turn wild when the reels
/// stop. An owed big win is spread as a budget of eight wilds over the spin's moving rows. In free spins a
/// spin without a bonus symbol may get one. Three bonus symbols on a pay line open the animal bonus, which
/// the wilds never take away.
class ZevoRules : public SpinRules {
public:
    /// The tractors' run, at the stop of a spin whose rows turn wilds.
    static constexpr SymbolLinkTypeTag kMoveRows = EFFECT_THEME_87;
    /// The wilds an owed big win spreads over the moving rows.
    static constexpr int kBigWinBudget = 8;

    /// A spin's moving rows.
    struct MoveRows {
        /// The wild cells, row by row in the order the rows were drawn.
        std::vector<MatrixPos> wildCells;
        /// The moving rows in drawing order.
        std::vector<int> rows;
        /// The bonus cells, row by row from the bottom, each row from the left.
        std::vector<MatrixPos> bonusCells;
    };

    void drawn(Spin& spin) override;
    void stopped(Spin& spin) override;

    /// The spin on screen's moving rows, taken at the stop.
    const MoveRows& presented() const { return m_moves.presented(); }
    /// The spin being built's, until its stop.
    const MoveRows& working() const { return m_moves.working(); }

    /// The free-spin bonus step: one bonus symbol in a cell that holds no scatter, and the lines priced
    /// again.
    void addBonusInFs(Spin& spin);
    /// A weighted draw over a level-table list, whose first number is no weight.
    static int getRandomProb(engine::Random& random, std::span<const int> list);
    /// A count of wilds for one moving row from "move_row_change_to_wild_prob", whose first number is the
    /// total.
    static int getMoveRowChangeToWild(const Spin& spin);

private:
    /// The wilds of one moving row, in an owed big win: a share of the budget, the rest on the last row.
    int bigWinCount(Spin& spin, int& budget, bool lastRow) const;

    /// The scatters in each row of the grid being built.
    std::vector<int> m_rowScatters;
    rulekit::Presented<MoveRows> m_moves;
};
