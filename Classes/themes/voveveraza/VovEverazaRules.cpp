/*
 * Turns the drawn grid into pairs of wilds and bonus symbols, then turns the paired wilds' reels
 * wild at the stop. `drawn` collects both kinds of cell, adjusts their numbers by mode, and lets
 * `pair` place them anew before `setDirection` marks their sides. The cell lists are the shared
 * state: `clearPairs` must see them filled to take the old symbols off the grid, and `stopped`
 * does nothing if either is empty. The forced-line flag has to be set before `drawn`.
 */
#include "themes/voveveraza/VovEverazaRules.h"

#include "util/Draw.h"

#include <algorithm>

using namespace rulekit;

namespace {

constexpr int kForcedLineReels = 3;

/// One of the nine pay symbols.
TAG_SYMBOL_TYPE commonSymbol(engine::Random& random) {
    // The bound is one past `SYMBOL_SCORE_1`, so that symbol can come as well.
    return static_cast<TAG_SYMBOL_TYPE>(Draw::below(random, SYMBOL_SCORE_1 + 1));
}

/// A cell that holds neither a bonus symbol, nor a wild, nor a scatter: a row and a reel drawn, both again
/// until the cell is one; none when the grid has no such cell.
std::optional<MatrixPos> freeCell(Spin& spin) {
    const std::vector<MatrixPos> free = spin.grid.notHolding({SYMBOL_BONUS, SYMBOL_WILD, SYMBOL_SCATTER});
    if (free.empty()) {
        return std::nullopt;
    }
    // A row and reel are drawn over the whole rectangle, so a hit may be a taken cell or one that
    // a shorter reel lacks; the list rejects both. The cap keeps a nearly full grid from looping
    // on, and the draw below then picks from the list directly.
    for (int tries = 0; tries < Draw::kMaxRedraws; ++tries) {
        const int row = Draw::below(spin.random, spin.grid.rows());
        const MatrixPos cell{.x = row, .y = Draw::below(spin.random, spin.grid.reels())};
        if (holds(free, cell)) {
            return cell;
        }
    }
    return drawAmongFitting(spin.random, free, [](const MatrixPos&) { return true; });
}

/// Writes `type` on `count` free cells drawn one after another, and gives them.
std::vector<MatrixPos> placeOnFreeCells(Spin& spin, int count, TAG_SYMBOL_TYPE type) {
    std::vector<MatrixPos> placed;
    // Each turn lists the free cells afresh, so a cell just written is not given twice. When none
    // is left the result is shorter than `count`.
    for (int taken = 0; taken < count; ++taken) {
        const std::optional<MatrixPos> cell = freeCell(spin);
        if (!cell) {
            break;
        }
        spin.grid.put(*cell, type);
        placed.push_back(*cell);
    }
    return placed;
}

} // namespace

void VovEverazaRules::sortUp(std::vector<MatrixPos>& cells) {
    std::ranges::stable_sort(cells, [](const MatrixPos& a, const MatrixPos& b) { return a.y < b.y; });
}

// ---- While the outcome is drawn.

void VovEverazaRules::drawn(Spin& spin) {
    // Kept from before any change, to be compared at the end with the grid that the reels will
    // stop on.
    const SymbolGrid drawnGrid = spin.grid;
    m_vecChangeWildPos.clear();
    m_vecBonusSymbolPos.clear();
    // Done before the scan below, so that bonus symbols taken off the first three reels do not
    // enter the lists.
    if (m_lineForced) {
        fsWinZoreRemoveSymbol(spin);
    }
    for (int row = 0; row < spin.grid.rows(); ++row) {
        for (int reel = 0; reel < spin.grid.reels(); ++reel) {
            const MatrixPos cell{.x = row, .y = reel};
            if (!spin.grid.contains(cell)) {
                continue;
            }
            if (spin.grid.at(cell) == SYMBOL_BONUS) {
                m_vecBonusSymbolPos.push_back(cell);
            } else if (spin.grid.at(cell) == SYMBOL_WILD) {
                m_vecChangeWildPos.push_back(cell);
            }
        }
    }
    if (spin.mode.inFreeSpins) {
        placeFreeSpinPairs(spin);
    } else if (!m_vecBonusSymbolPos.empty() &&
               drawAgainstFirst(spin.random, spin.level.vecRandChangeToWildProb) == 1) {
        // The smaller size is subtracted so that the unsigned difference cannot wrap: 3 bonus
        // symbols and 1 wild miss 2, while 1 bonus symbol and 4 wilds miss 0.
        const auto missing = static_cast<int>(
            m_vecBonusSymbolPos.size() - std::min(m_vecBonusSymbolPos.size(), m_vecChangeWildPos.size()));
        std::ranges::copy(placeOnFreeCells(spin, missing, SYMBOL_WILD),
                          std::back_inserter(m_vecChangeWildPos));
    }
    bool pairs = !m_vecChangeWildPos.empty() && !m_vecBonusSymbolPos.empty();
    if (pairs && spin.effects.contains(EFFECT_FREE_SPIN)) {
        // A spin that wins free spins keeps its wilds and loses its bonus symbols.
        for (const MatrixPos& cell : m_vecBonusSymbolPos) {
            spin.grid.put(cell, commonSymbol(spin.random));
        }
        pairs = false;
    }
    if (pairs) {
        // The directions are read from the cells that `pair` has just placed, so the order of
        // these two calls matters.
        pair(spin);
        setDirection();
    } else {
        m_vecChangeWildPos.clear();
        m_vecBonusSymbolPos.clear();
        m_vecBonusSymbolDir.clear();
    }
    // A pay belongs to the grid that the reels stop on.
    if (repeatAddEffectIfChanged(spin, drawnGrid)) {
        spin.reelRuns = ReelRuns::FromScattersAndBonus;
    }
}

void VovEverazaRules::fsWinZoreRemoveSymbol(Spin& spin) const {
    for (int reel = 0; reel < std::min(kForcedLineReels, spin.grid.reels()); ++reel) {
        for (const MatrixPos& cell : cellsOfReel(spin.grid, reel)) {
            const TAG_SYMBOL_TYPE type = spin.grid.at(cell);
            if (type == SYMBOL_BONUS || type == SYMBOL_SCATTER) {
                spin.grid.put(cell, commonSymbol(spin.random));
            }
        }
    }
    spin.evaluateLines();
    spin.reelRuns = ReelRuns::FromScattersAndBonus;
}

void VovEverazaRules::placeFreeSpinPairs(Spin& spin) {
    // The lists still hold the drawn cells here; their symbols must leave the grid before the
    // lists are overwritten below.
    clearPairs(spin);
    // After a forced line the count is 0, both lists stay empty, and `drawn` goes on without
    // pairs.
    const int count = m_lineForced ? 0 : drawAgainstFirst(spin.random, spin.level.vecSymbolChangeToWildProb);
    // These cells only settle how many pairs there are; `pair` clears them and draws new ones. If
    // the grid fills up, the two lists may differ in length, and `pair` goes by the shorter.
    m_vecBonusSymbolPos = placeOnFreeCells(spin, count, SYMBOL_BONUS);
    m_vecChangeWildPos = placeOnFreeCells(spin, count, SYMBOL_WILD);
}

void VovEverazaRules::clearPairs(Spin& spin) {
    for (const std::vector<MatrixPos>* cells : {&m_vecBonusSymbolPos, &m_vecChangeWildPos}) {
        for (const MatrixPos& cell : *cells) {
            spin.grid.put(cell, commonSymbol(spin.random));
        }
    }
    m_vecBonusSymbolPos.clear();
    m_vecChangeWildPos.clear();
}

void VovEverazaRules::pair(Spin& spin) {
    const int rows = spin.grid.rows();
    const int reelCount = spin.grid.reels();
    // The number is taken before `clearPairs` empties the lists it comes from.
    int pairs = std::min({static_cast<int>(m_vecChangeWildPos.size()),
                          static_cast<int>(m_vecBonusSymbolPos.size()), kMostPairs});
    // The bonus symbols need as many cells on the reels that hold no paired wild.
    while (pairs > 0 && (reelCount - pairs) * rows < pairs) {
        --pairs;
    }
    clearPairs(spin);
    std::vector<int> reels;
    for (int reel = 0; reel < reelCount; ++reel) {
        reels.push_back(reel);
    }
    for (int placed = 0; placed < pairs; ++placed) {
        // Taking the reel out of the list keeps a second wild off it, and the reels that remain
        // are the ones open to bonus symbols.
        const int reel = Draw::take(spin.random, reels);
        const MatrixPos cell{.x = Draw::below(spin.random, spin.grid.rowsOn(reel)), .y = reel};
        m_vecChangeWildPos.push_back(cell);
        spin.grid.put(cell, SYMBOL_WILD);
    }
    std::vector<MatrixPos> cells;
    for (const int reel : reels) {
        std::ranges::copy(cellsOfReel(spin.grid, reel), std::back_inserter(cells));
    }
    // `rows` can overstate the cells of shorter reels, so the loop also ends when the cells run
    // out.
    for (int placed = 0; placed < pairs && !cells.empty(); ++placed) {
        const MatrixPos cell = Draw::take(spin.random, cells);
        m_vecBonusSymbolPos.push_back(cell);
        spin.grid.put(cell, SYMBOL_BONUS);
    }
}

// Pairs the two lists by rank after sorting copies by reel, which leaves the published order
// alone. With bonus symbols on reels 0 and 4 and wilds on 1 and 3, the first pair has its wild
// higher and marks the wild, and the second has it lower and marks the bonus symbol. No pair
// shares a reel, because `pair` keeps the two kinds on separate reels.
void VovEverazaRules::setDirection() {
    std::vector<MatrixPos> bonuses = m_vecBonusSymbolPos;
    std::vector<MatrixPos> wilds = m_vecChangeWildPos;
    sortUp(bonuses);
    sortUp(wilds);
    m_vecBonusSymbolDir.clear();
    m_vecWildSymbolDir.clear();
    for (std::size_t index = 0; index < bonuses.size() && index < wilds.size(); ++index) {
        if (wilds[index].y < bonuses[index].y) {
            m_vecBonusSymbolDir.push_back(bonuses[index]);
        } else {
            m_vecWildSymbolDir.push_back(wilds[index]);
        }
    }
}

// ---- When the reels have stopped.

void VovEverazaRules::stopped(Spin& spin) {
    if (m_vecChangeWildPos.empty() || m_vecBonusSymbolPos.empty()) {
        return;
    }
    std::vector<MatrixPos> wilds;
    // Each paired wild has a reel to itself, so no cell is listed twice. The list is built at the
    // stop, and until then the grid holds just the single wilds that `pair` placed.
    for (const MatrixPos& cell : m_vecChangeWildPos) {
        std::ranges::copy(cellsOfReel(spin.grid, cell.y), std::back_inserter(wilds));
    }
    wildsAtStop(spin, wilds, kThrow);
}
