#include "themes/rarovivira/RarovivIraRules.h"

#include "util/Draw.h"

#include <algorithm>
#include <cstdint>

using namespace rulekit;

namespace {

/// The cells of the wins, a bit each: read once for all the wilds of a grid that wins on many lines.
std::uint64_t cellsOfWins(const std::vector<LineInfoTag>& wins) {
    std::uint64_t cells = 0;
    for (const LineInfoTag& win : wins) {
        for (const MatrixPos& cell : win.winCells) {
            if (cell.x >= 0 && cell.x < kMaxRows && cell.y >= 0 && cell.y < kMaxReels) {
                cells |= std::uint64_t{1} << (cell.y * kMaxRows + cell.x);
            }
        }
    }
    return cells;
}

/// The cells that hold an ordinary symbol, as `ordinaryCells` gives them, written over `into`: a list kept
/// from spin to spin takes no memory anew.
void ordinaryCellsInto(const SymbolGrid& grid, std::vector<MatrixPos>& into) {
    into.clear();
    for (int reel = 0; reel < grid.reels(); ++reel) {
        for (int row = 0; row < grid.rowsOn(reel); ++row) {
            const MatrixPos cell{.x = row, .y = reel};
            const TAG_SYMBOL_TYPE type = grid.at(cell);
            const bool special = type == SYMBOL_SCATTER || type == SYMBOL_BONUS || type == SYMBOL_WILD ||
                                 (type >= SYMBOL_SPECIAL_1 && type <= SYMBOL_SPECIAL_3) ||
                                 isJackpotSymbol(type);
            if (!special) {
                into.push_back(cell);
            }
        }
    }
}

/// Writes `type` into `count` of the cells drawn without replacement (all of them when there are fewer), as
/// `writeAtRandom` does, where the cells written are not wanted.
void writeDrawn(engine::Random& random, SymbolGrid& grid, std::vector<MatrixPos>& cells, int count,
                TAG_SYMBOL_TYPE type) {
    for (int written = 0; written < count && !cells.empty(); ++written) {
        grid.put(Draw::take(random, cells), type);
    }
}

/// Writes `type` into every cell that the reel shows.
void fillReelWith(SymbolGrid& grid, int reel, TAG_SYMBOL_TYPE type) {
    for (int row = 0; row < grid.rowsOn(reel); ++row) {
        grid.put({.x = row, .y = reel}, type);
    }
}

} // namespace

// ---- While the outcome is drawn.

void RarovivIraRules::drawn(Spin& spin) {
    // The game priced the grid with the wilds multiplied as the spin before left them.
    const bool pricedUnmultiplied = spin.multipliedWilds.empty();
    spin.multipliedWilds.clear();
    m_pricedGrid.reset();
    m_wildPos.clear();
    m_symbol9Pos.clear();
    if (!spin.mode.inFreeSpins) {
        initVecWildPos(spin, pricedUnmultiplied);
        return;
    }
    m_fixCol = Draw::weightedAfterFirst(spin.random, spin.level.vecRandomChangeBigPro);
    fillReelWith(spin.grid, m_fixCol, SYMBOL_WILD);
    initVecScore9Pos(spin);
    // The free spin pays what it shows.
    spin.evaluateLines();
    m_pricedGrid = spin.grid;
}

void RarovivIraRules::initVecWildPos(Spin& spin, bool pricedUnmultiplied) {
    replaceWithPaySymbols(spin.random, spin.grid, SYMBOL_WILD);
    const int wanted = Draw::weightedAfterFirst(spin.random, spin.level.vecRandomChangeSymbolProb);
    std::vector<MatrixPos>& candidates = m_candidates;
    candidates.clear();
    // By the free spins that the grid as drawn awards.
    if (spin.freeSpins.awarded <= 0) {
        // Listed only where a wild is to be written, as on some spins none is.
        if (wanted > 0) {
            ordinaryCellsInto(spin.grid, candidates);
        }
    } else {
        // One cell a reel without a scatter, on at most the larger half of those reels.
        std::vector<int> reels = reelsWithout(spin.grid, {SYMBOL_SCATTER});
        for (int pass = 1; !reels.empty(); ++pass) {
            const int reel = Draw::take(spin.random, reels);
            candidates.push_back({.x = Draw::below(spin.random, spin.grid.rowsOn(reel)), .y = reel});
            if (pass >= std::ssize(reels)) {
                break;
            }
        }
    }
    writeDrawn(spin.random, spin.grid, candidates, wanted, SYMBOL_WILD);
    // A grid that neither step wrote, priced by the game with no wild multiplied, is the one that the game
    // has just priced, and most often a pricing again would give it back as it stands.
    if (spin.grid.anyWritten() || !pricedUnmultiplied || !pricingAgainKeepsSpin(spin)) {
        spin.evaluateLines();
    }
    m_pricedGrid = spin.grid;
    if (spin.wins.empty()) {
        return;
    }
    // The first wild of each reel, from the bottom up, that lies on a win.
    const std::uint64_t onWins = cellsOfWins(spin.wins);
    for (int reel = 0; reel < spin.grid.reels(); ++reel) {
        for (int row = 0; row < spin.grid.rowsOn(reel); ++row) {
            if (const MatrixPos wild{.x = row, .y = reel};
                spin.grid.at(wild) == SYMBOL_WILD && (onWins >> (reel * kMaxRows + row) & 1U) != 0) {
                m_wildPos.push_back(wild);
                break;
            }
        }
    }
}

void RarovivIraRules::initVecScore9Pos(Spin& spin) {
    replaceWithPaySymbols(spin.random, spin.grid, SYMBOL_SCORE_9);
    std::vector<MatrixPos> cells = ordinaryCells(spin.grid);
    int count = Draw::weightedAfterFirst(spin.random, spin.level.vecSymbolFSChangeToWildProb);
    if (m_fixCol == 0 || m_fixCol == 1) {
        count = std::min(count, 2);
    }
    m_symbol9Pos = writeAtRandom(spin.random, spin.grid, std::move(cells), count, SYMBOL_SCORE_9);
    const int nines = static_cast<int>(m_symbol9Pos.size());
    if (nines > 0) {
        for (int row = 0; row < spin.grid.rowsOn(m_fixCol); ++row) {
            spin.multipliedWilds.push_back({.row = row, .reel = m_fixCol, .symbolMulti = nines + 1});
        }
    }
}

void RarovivIraRules::preStoreEffectDate() {
    m_wildPosStore = m_wildPos;
    m_symbol9PosStore = m_symbol9Pos;
    m_fixColStore = m_fixCol;
}

// ---- When the reels have stopped.

void RarovivIraRules::stopped(Spin& spin) {
    preStoreEffectDate();
    for (const MatrixPos& cell : m_wildPos) {
        fillReelWith(spin.grid, cell.y, SYMBOL_WILD);
    }
    repeatAddEffectUnlessPriced(spin, m_pricedGrid);
    if (!m_wildPos.empty()) {
        spin.effects.add(kWildReels);
    }
    if (!m_symbol9Pos.empty()) {
        spin.effects.add(kNines);
    }
    m_pricedGrid.reset();
}
