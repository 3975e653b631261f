#pragma once

#include "state/MatrixPos.h"

#include <array>
#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace engine {
class Random;
}

/// DudorEderav's round in shapes, as plain functions of cells with the random source passed in: where the
/// coins of a round start, where the rest of them are planned to land and when, which coins join the lit
/// group (only lit coins pay), and the outline that the screen draws round that group.
namespace dudorederav {

/// The window's size.
struct Window {
    int rows = 3;
    int reels = 5;

    bool holds(const MatrixPos& cell) const {
        return cell.x >= 0 && cell.x < rows && cell.y >= 0 && cell.y < reels;
    }
    /// Every cell, reel by reel, each from row 0 up.
    std::vector<MatrixPos> cells() const;
};

/// The four cells that share an edge with a cell, in this order: below, above, right, left. Cells outside the
/// window are listed too.
std::array<MatrixPos, 4> neighbours(const MatrixPos& cell);
/// Up to four cells, in a list of its own that takes no memory: the plans ask for the neighbours of their
/// cells by the hundred.
class FewCells {
public:
    void push_back(const MatrixPos& cell) { m_cells[m_count++] = cell; }
    const MatrixPos* begin() const { return m_cells.data(); }
    const MatrixPos* end() const { return m_cells.data() + m_count; }
    std::size_t size() const { return m_count; }

private:
    std::array<MatrixPos, 4> m_cells{};
    std::size_t m_count = 0;
};
/// The neighbours inside the window, in the same order.
FewCells neighboursIn(const MatrixPos& cell, const Window& window);

/// The cells of a round's start: a seed drawn from the candidates, then its neighbours, then the neighbours
/// of cells drawn from the cluster, until it holds `count` cells (or no cell can join). The seed comes after
/// its first neighbours; cells are not tested for scatters.
std::vector<MatrixPos> triggerCluster(engine::Random& random, const std::vector<MatrixPos>& candidates,
                                      int count, const Window& window);

/// The plan of the specials a round is still to bring, made at its first respin.
struct FeaturePlan {
    /// Cells grown outward from the locked group, one for each special to come.
    std::vector<MatrixPos> planned;
    /// One or two cells apart from the group, for surprise specials; often none.
    std::vector<MatrixPos> extra;
};
/// Grows `stillToCome` cells outward from the locked cells, one at a time from the frontier of the cells
/// taken so far; a window with no free cell left on the frontier plans fewer. Then, half the time, one or
/// two cells that touch nothing of the plan become the extra cells.
FeaturePlan featurePlan(engine::Random& random, const std::vector<MatrixPos>& locked, int stillToCome,
                        const Window& window);

/// What a landing plan keeps from respin to respin: the coins lit and unlit so far, and the cells on which a
/// coin lands lit.
struct Lighting {
    std::vector<MatrixPos> lit;
    std::vector<MatrixPos> unlit;
    std::vector<MatrixPos> landingLit;
};

/// The respins at which the planned cells land: the counter's value (1 to 3) to the cells that land then.
using LandingPlan = std::map<int, std::vector<MatrixPos>>;

/// Makes the landing plan of the respins to the next reset: first every unlit coin joined to the lit group
/// turns lit; the planned cells next to the lit group become the cells that land lit; `drawn` of the planned
/// cells (at most `stillToCome`, which it lowers) are taken, the first next to the group where it can, and
/// given counter values. A planned cell leaves the plan only as a special lands on it.
LandingPlan landingPlan(engine::Random& random, Lighting& lighting, const std::vector<MatrixPos>& planned,
                        int& stillToCome, int drawn, const Window& window);

/// The lit group after a stop: the cells that turned lit on it, and whether the group grew.
struct LitPass {
    std::vector<MatrixPos> turnedLit;
    bool grew = false;
};

/// One coin locked in the round, as the lit group sees it.
struct LockedCoin {
    MatrixPos cell;
    bool lit = false;
};

/// Which coins turn lit when `landed` lock beside the coins locked before (in locking order): a coin turns
/// lit when a chain of coins, each sharing an edge with the next, joins it to a coin that was lit before.
/// Marks the earlier coins that joined; the landed ones are lit when their cell is in `turnedLit`. At a
/// round's start (nothing locked before) nothing turns lit here: every coin of the start is lit.
LitPass litGroup(const std::vector<MatrixPos>& landed, std::vector<LockedCoin>& lockedBefore);

/// One piece of the outline round the lit group: on a lit cell, towards a neighbour that is not lit.
struct BorderPiece {
    MatrixPos cell;
    /// "Up", "Down", "Right" or "Left".
    std::string side;
    /// 1 for an upper or lower edge, 2 for a side.
    int edge = 1;
};
/// The outline of the lit cells (the window's edge included), ordered by reel and, within a run of one reel,
/// the higher row first.
std::vector<BorderPiece> borderPieces(const std::vector<MatrixPos>& litCells);

/// The backdrop of one reel's lit cells: their count, whether they stand apart (two with a gap between), and
/// the lowest of them, where it is laid.
struct ColumnBackground {
    int reel = 0;
    int count = 0;
    bool gap = false;
    MatrixPos lowest;
};
std::vector<ColumnBackground> columnBackgrounds(const std::vector<MatrixPos>& litCells);

} // namespace dudorederav
