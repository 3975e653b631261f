/*
 * Settles the bonus reel and the extra wild cells while the outcome is drawn, and writes them into
 * the grid when the reels stop. drawn() resets the state and calls setHaveBonusInfo(), which keeps
 * one bonus symbol, moves it to a drawn reel and picks the extra cells; a free spin without one
 * first has it placed by setFreeSpinHaveOneBonus(). stopped() copies the positions into the store
 * members, which the screen reads, so drawing another spin does not disturb them.
 */
#include "themes/zezodidod/ZezodidodRules.h"

#include "themes/common/CellRules.h"
#include "themes/common/ScatterMoveRules.h"
#include "util/Draw.h"

#include <algorithm>
#include <array>

using namespace rulekit;

namespace {

// Draws one of the nine symbol values 0 to 8; the bound 9 is excluded.
TAG_SYMBOL_TYPE commonType(engine::Random& random) {
    return static_cast<TAG_SYMBOL_TYPE>(Draw::below(random, 9));
}

} // namespace

// ---- While the outcome is drawn.

void ZezodidodRules::drawn(Spin& spin) {
    // Cleared first because setHaveBonusInfo() can return without setting either member, which
    // would leave the last spin's cells.
    m_changeWildPos.clear();
    m_bonusPos = kNoCell;
    setHaveBonusInfo(spin);
}

void ZezodidodRules::setHaveBonusInfo(Spin& spin) {
    const std::vector<MatrixPos> bonuses = spin.grid.holding({SYMBOL_BONUS});
    if (bonuses.empty()) {
        m_haveBonus = false;
        // A free spin places one, and then keeps it; with nowhere to put it the spin goes without.
        if (spin.mode.inFreeSpins) {
            // This calls back into setHaveBonusInfo() only after placing a bonus symbol, so the
            // second pass finds one and the recursion ends there.
            setFreeSpinHaveOneBonus(spin);
        }
        return;
    }
    // The order matters: changeBonusPos() replaces the cell in m_bonusPos, and the extra wilds
    // keep off the reel it settles on.
    setOnlyOneBonus(spin, bonuses);
    m_haveBonus = true;
    m_bonusPos = bonuses.front();
    changeBonusPos(spin);
    initChangeWildPos(spin);
    // An award's scatters on the bonus reel would go under its wilds: they move onto a line away from it.
    const std::array<int, 1> bonusReel{m_bonusPos.y};
    if (spin.freeSpins.awarded > 0 && moveOffReels(spin, SYMBOL_SCATTER, bonusReel)) {
        // No extra wild covers a scatter that moved.
        std::erase_if(m_changeWildPos,
                      [&](const MatrixPos& cell) { return spin.grid.at(cell) == SYMBOL_SCATTER; });
        spin.evaluateLines();
        spin.reelRuns = ReelRuns::FromScattersAndBonus;
    }
}

void ZezodidodRules::setOnlyOneBonus(Spin& spin, const std::vector<MatrixPos>& bonuses) const {
    // Starts at 1 to keep the first bonus symbol, the one the caller records in m_bonusPos.
    for (std::size_t index = 1; index < bonuses.size(); ++index) {
        spin.grid.put(bonuses[index], commonType(spin.random));
    }
}

/// A drawn reel without a row free of scatters leaves the bonus symbol where it is.
void ZezodidodRules::changeBonusPos(Spin& spin) {
    // The first number is the total: {1, 0, 0, 1, 0, 0} has its only weight third, which gives
    // reel 2. A result past the last reel leaves the row list empty.
    const int reel = drawAgainstFirst(spin.random, spin.level.vecFreespinChangeSpecialBigwild);
    std::vector<MatrixPos> rows;
    for (int row = 0; row < spin.grid.rows() && reel < spin.grid.reels(); ++row) {
        if (spin.grid.at({.x = row, .y = reel}) != SYMBOL_SCATTER) {
            rows.push_back({.x = row, .y = reel});
        }
    }
    if (rows.empty()) {
        return;
    }
    // The old cell is overwritten first, so if the draw returns that same cell the bonus symbol
    // written last remains.
    spin.grid.put(m_bonusPos, commonType(spin.random));
    m_bonusPos = rows[static_cast<std::size_t>(Draw::below(spin.random, std::ssize(rows)))];
    spin.grid.put(m_bonusPos, SYMBOL_BONUS);
}

void ZezodidodRules::initChangeWildPos(Spin& spin) {
    const int wanted =
        drawAgainstFirst(spin.random, spin.mode.inFreeSpins ? spin.level.vecSymbolFSChangeToWildProb
                                                            : spin.level.vecSymbolChangeToWildProb);
    std::vector<MatrixPos> candidates;
    for (int row = 0; row < spin.grid.rows(); ++row) {
        for (int reel = 0; reel < spin.grid.reels(); ++reel) {
            const MatrixPos cell{.x = row, .y = reel};
            const TAG_SYMBOL_TYPE type = spin.grid.at(cell);
            // rowsOn() bounds each reel by its own height, and bonus, wild and scatter symbols are
            // never covered.
            if (reel != m_bonusPos.y && row < spin.grid.rowsOn(reel) && type != SYMBOL_BONUS &&
                type != SYMBOL_WILD && type != SYMBOL_SCATTER) {
                candidates.push_back(cell);
            }
        }
    }
    // Taken cells leave the list, so none repeats; three wanted with two candidates gives two.
    for (int left = wanted; left > 0 && !candidates.empty(); --left) {
        m_changeWildPos.push_back(Draw::take(spin.random, candidates));
    }
}

void ZezodidodRules::setFreeSpinHaveOneBonus(Spin& spin) {
    std::vector<MatrixPos> candidates;
    for (int reel = 0; reel < spin.grid.reels(); ++reel) {
        for (int row = 0; row < spin.grid.rowsOn(reel); ++row) {
            const MatrixPos cell{.x = row, .y = reel};
            // Only cells before a reel's first scatter qualify: a scatter in row 1 leaves row 0,
            // and one in row 0 rules out the reel.
            if (spin.grid.at(cell) == SYMBOL_SCATTER) {
                break;
            }
            candidates.push_back(cell);
        }
    }
    if (candidates.empty()) {
        return;
    }
    spin.grid.put(candidates[static_cast<std::size_t>(Draw::below(spin.random, std::ssize(candidates)))],
                  SYMBOL_BONUS);
    setHaveBonusInfo(spin);
}

void ZezodidodRules::preStoreEffectDate() {
    m_bonusPosStore = m_bonusPos;
    m_changeWildPosStore = m_changeWildPos;
}

// ---- When the reels have stopped.

void ZezodidodRules::stopped(Spin& spin) {
    // Stored before the early return, so a spin without a bonus symbol replaces the previous
    // spin's positions with kNoCell and an empty list.
    preStoreEffectDate();
    if (!m_haveBonus) {
        return;
    }
    fillReel(spin.grid, m_bonusPosStore.y, SYMBOL_WILD);
    spin.grid.putAll(m_changeWildPosStore, SYMBOL_WILD);
    repeatAddEffect(spin);
    spin.effects.add(kBonusReel);
}
