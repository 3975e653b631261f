/*
 * Decides each spin's half-shown big wilds in two stages. The draw writes an owed big win's grid,
 * settles whether big wilds come, places them so that only their visible rows are wild, and prices
 * that grid. The stop copies the results for the screen, fills the chosen reels with wilds and
 * queues the effect that plays the push. The working fields belong to the spin in hand and are
 * emptied by the next draw, while the stored ones keep the stopped spin's cells until the next
 * stop.
 */
#include "themes/retired/zovudirazavi/ZovudIrazaviRules.h"

#include "themes/common/CellRules.h"
#include "util/Draw.h"

#include <algorithm>
#include <optional>

using namespace rulekit;

// Each of the first three reels holds a 0 in the first pattern and a 1 in the second, so whichever
// two of them turn wild, the third still supplies the symbol. The other cells are drawn from 2 to
// 7, a range with neither 0 nor 1.
const rulekit::ForcedBigWin ZovudIrazaviRules::kBigWin = [] {
    using namespace rulekit;
    using namespace rulekit::cell;
    return rulekit::ForcedBigWin{
        .first = {.rows = {{{kR, kR, kR, kR, kR}, {kR, kR, 0, kR, kR}, {0, 0, kR, kR, kR}}}},
        .second = {.rows = {{{kR, 1, kR, kR, kR}, {1, kR, 1, kR, kR}, {1, 1, kR, kR, kR}}}},
        .ranges = {.random = SymbolRange{2, 7}},
        .chosenSpins = 2,
    };
}();

namespace {

/// A wild taken away never becomes this one.
constexpr TAG_SYMBOL_TYPE kNeverForWild = SYMBOL_SCORE_4;
constexpr int kForcedWilds = 2;
constexpr int kForcedReels = 3;
/// A big wild stands three rows tall, whatever the window's height.
constexpr int kBigSymbolRows = 3;

/// Where a big wild's lowest row lies against row 0: a draw modulo twice the rows less one, less the rows
/// less one, drawn again while it is 0 (the big wild in full view). With three rows -2, -1 and +1 come alike.
/// A window of one row has no such place.
std::optional<int> drawHalfShownOffset(engine::Random& random, int rows) {
    if (rows < 2) {
        return std::nullopt;
    }
    // On three rows one draw in four gives 0, so the redraws are bounded. Should they all fail, 1
    // - 3 = -2 is returned, which is still a half-shown place.
    for (int redraw = 0; redraw < Draw::kMaxRedraws; ++redraw) {
        if (const int offset = Draw::below(random, 2 * (rows - 1)) + 1 - rows; offset != 0) {
            return offset;
        }
    }
    return 1 - rows;
}

} // namespace

// ---- While the outcome is drawn.

void ZovudIrazaviRules::drawn(Spin& spin) {
    // Kept for the stop, which has to queue the effect of the mode that the spin was drawn in.
    m_freeSpin = spin.mode.inFreeSpins;
    m_bigWins.randomBigWinInfo(spin);
    // The forced grid is written before any wild is cleared or placed, or it would overwrite the
    // big wilds.
    m_bigWin = addBigWinInfo(spin);
    m_special = kNoCell;
    m_wildReel.clear();
    m_bonus.clear();
    m_halfBigWild.clear();
    m_halfBigSymbol.clear();
    m_bigSymbolsCleared = false;
    if (m_freeSpin) {
        // In free spins the big wilds come without a bonus, so bonus symbols are taken off the
        // grid.
        replaceWithPaySymbols(spin.random, spin.grid, SYMBOL_BONUS);
        clearAllBigWild(spin);
        initHalfBigWild(spin);
    } else {
        // Four scatters or more take the bonus symbols away, and with them the spin's big wilds.
        if (spin.grid.holding({SYMBOL_SCATTER}).size() >= 4) {
            replaceWithPaySymbols(spin.random, spin.grid, SYMBOL_BONUS);
        }
        m_bonus = spin.grid.holding({SYMBOL_BONUS});
        if (!m_bonus.empty()) {
            clearAllBigWild(spin);
            initHalfBigWild(spin);
        }
    }
    // Priced after the last change to the grid, with only the visible rows of the big wilds
    // counting as wild.
    spin.evaluateLines();
    spin.reelRuns = ReelRuns::FromScatters;
}

bool ZovudIrazaviRules::addBigWinInfo(Spin& spin) {
    return m_bigWins.writeIfDue(spin);
}

void ZovudIrazaviRules::clearAllBigWild(Spin& spin) {
    m_bigSymbolsCleared = true;
    for (const MatrixPos& cell : spin.grid.holding({SYMBOL_WILD})) {
        spin.grid.put(cell, drawPaySymbolOtherThan(spin.random, kNeverForWild));
    }
}

void ZovudIrazaviRules::initHalfBigWild(Spin& spin) {
    std::vector<TAG_SYMBOL_TYPE> excluded;
    int count = 0;
    if (m_freeSpin) {
        count = Draw::weightedAfterFirst(spin.random, spin.level.vecRandomChangeSymbolProb);
    } else {
        // The bonus's own reel gets no big wild, which would cover the symbol that brings it. The
        // same holds below for reels with scatters once free spins are awarded.
        excluded.push_back(SYMBOL_BONUS);
        count = Draw::weightedAfterFirst(spin.random, spin.level.vecRandomChangeBigPro);
    }
    if (spin.freeSpins.awarded > 0) {
        excluded.push_back(SYMBOL_SCATTER);
    }
    std::vector<int> allowed = reelsWithout(spin.grid, excluded);
    // A reel takes one big wild at most: a drawn 4 with only two reels allowed becomes 2.
    count = std::min(count, static_cast<int>(allowed.size()));
    // An owed big win overrides both the drawn count and the excluded reels: two big wilds go onto
    // reels 0 to 2, as its patterns need.
    if (m_bigWin) {
        allowed = {0, 1, 2};
        std::erase_if(allowed, [&](int reel) { return reel >= spin.grid.reels(); });
        count = std::min(kForcedWilds, std::min(kForcedReels, static_cast<int>(allowed.size())));
    }
    const std::vector<int>& columnWeights =
        m_freeSpin ? spin.level.vecSymbolShowColFreeSpin : spin.level.vecSymbolShowCol;
    const int rows = spin.grid.rows();
    for (int placed = 0; placed < count; ++placed) {
        // The weights give the reel among those still allowed; weights that give none of them any chance
        // place no more.
        const std::optional<int> reel =
            drawWeightedAfterFirstFitting(spin.random, columnWeights, [&](int column) {
                return std::ranges::find(allowed, column) != allowed.end();
            });
        const std::optional<int> offset = drawHalfShownOffset(spin.random, rows);
        if (!reel || !offset) {
            break;
        }
        // Taken out so that a later turn of the loop cannot choose the same reel.
        std::erase(allowed, *reel);
        const int lowest = *offset;
        m_halfBigSymbol.push_back({.x = lowest, .y = *reel});
        // Only the rows inside the window are written. Of three rows, offset -2 shows row 0, -1
        // shows rows 0 and 1, and 1 shows rows 1 and 2.
        for (int row = std::max(lowest, 0); row < std::min(lowest + kBigSymbolRows, spin.grid.rowsOn(*reel));
             ++row) {
            spin.grid.put({.x = row, .y = *reel}, SYMBOL_WILD);
        }
        // The row of the big wild's end that lies inside the window: on three rows -2 gives 0, -1
        // gives 1 and 1 gives 1.
        m_halfBigWild.push_back({.x = lowest >= 0 ? lowest : lowest + rows - 1, .y = *reel});
        // The whole reel is noted, including the rows not yet wild, for the stop to fill.
        for (const MatrixPos& cell : cellsOfReel(spin.grid, *reel)) {
            m_wildReel.push_back(cell);
        }
    }
}

// ---- When the reels have stopped.

void ZovudIrazaviRules::preStoreEffectDate() {
    m_specialStore = m_special;
    m_wildReelStore = m_wildReel;
    m_bonusStore = m_bonus;
    m_halfBigWildStore = m_halfBigWild;
    m_halfBigSymbolStore = m_halfBigSymbol;
    // This list has no working counterpart: it is emptied here, so anything set before the stop is
    // lost.
    m_changeToSymbol4.clear();
}

void ZovudIrazaviRules::stopped(Spin& spin) {
    preStoreEffectDate();
    // After the push the reel pays as a whole wild reel.
    spin.grid.putAll(m_wildReel, SYMBOL_WILD);
    repeatAddEffect(spin);
    // At most one effect is queued. A bonus queues its own even when the drawn count was 0 and no
    // big wild was placed.
    if (m_freeSpin) {
        spin.effects.add(kFreeSpinBigWilds);
    } else if (!m_bonus.empty()) {
        spin.effects.add(kBonusBigWilds);
    }
}

// ---- Operations that no step of a spin calls.

void ZovudIrazaviRules::initBonusPos(Spin& spin) {
    replaceWithPaySymbols(spin.random, spin.grid, SYMBOL_BONUS);
    replaceWithPaySymbols(spin.random, spin.grid, kNeverForWild);
    // Reels with a wild are left out so that the bonus does not replace one. If all reels have a
    // wild, no bonus lands and `m_bonus` ends up empty.
    const std::vector<int> reels = reelsWithout(spin.grid, {SYMBOL_WILD});
    if (!reels.empty()) {
        const int reel = Draw::pick(spin.random, reels);
        spin.grid.put({.x = Draw::below(spin.random, spin.grid.rowsOn(reel)), .y = reel}, SYMBOL_BONUS);
    }
    m_bonus = spin.grid.holding({SYMBOL_BONUS});
}

void ZovudIrazaviRules::changeScatterPos(Spin& spin) {
    if (!spin.effects.contains(EFFECT_FREE_SPIN)) {
        return;
    }
    // Only the number of these cells matters from here on: it says how many scatters to put back.
    const std::vector<MatrixPos> scatters = spin.grid.holding({SYMBOL_SCATTER});
    replaceWithPaySymbols(spin.random, spin.grid, SYMBOL_SCATTER);
    std::vector<MatrixPos> cells = ordinaryCells(spin.grid);
    std::vector<int> reelsWithScatter;
    std::size_t placed = 0;
    // Each try takes its cell out of the list, fitting or not, so the loop ends even if too few
    // cells fit; fewer scatters than before are then put back.
    while (placed < scatters.size() && !cells.empty()) {
        const MatrixPos cell = Draw::take(spin.random, cells);
        // While there is no special cell its row and reel are -1, which match no cell and so rule
        // out none.
        const bool fits = std::ranges::find(reelsWithScatter, cell.y) == reelsWithScatter.end() &&
                          cell.x != m_special.x && cell.y != m_special.y && !holds(m_wildReel, cell);
        if (fits) {
            spin.grid.put(cell, SYMBOL_SCATTER);
            reelsWithScatter.push_back(cell.y);
            ++placed;
        }
    }
}
