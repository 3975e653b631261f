#include "themes/zuzure/ZUZURERules.h"

#include "themes/common/CellRules.h"
#include "util/Draw.h"

#include <algorithm>

namespace {

std::vector<MatrixPos> paySymbolCells(const SymbolGrid& grid) {
    std::vector<MatrixPos> cells = grid.cells();
    std::erase_if(cells, [&](const MatrixPos& cell) { return !isPaySymbol(grid.at(cell)); });
    return cells;
}

} // namespace

int ZUZURERules::changeBonusRotateDir(engine::Random& random, const SymbolGrid& grid,
                                      const MatrixPos& bonus) {
    std::vector<int> allowed;
    if (bonus.y > 0) {
        allowed.push_back(kLeft);
    }
    if (bonus.y < grid.reels() - 1) {
        allowed.push_back(kRight);
    }
    if (bonus.x > 0) {
        allowed.push_back(kBottom);
    }
    if (allowed.size() <= 1) {
        return allowed.empty() ? kNone : allowed.front();
    }
    // A direction is drawn among the three, again while it would leave the window.
    return *rulekit::drawBelowFitting(
        random, 3, [&](int direction) { return std::ranges::find(allowed, direction) != allowed.end(); });
}

std::vector<MatrixPos> ZUZURERules::pathOf(const SymbolGrid& grid, const MatrixPos& bonus, int direction) {
    std::vector<MatrixPos> path;
    const int stepRow = direction == kBottom ? -1 : 0;
    const int stepReel = direction == kLeft ? -1 : direction == kRight ? 1 : 0;
    if (stepRow == 0 && stepReel == 0) {
        return path;
    }
    for (MatrixPos cell{.x = bonus.x + stepRow, .y = bonus.y + stepReel}; grid.contains(cell);
         cell = {.x = cell.x + stepRow, .y = cell.y + stepReel}) {
        path.push_back(cell);
    }
    return path;
}

void ZUZURERules::drawn(Spin& spin) {
    m_working = {};
    // The machine gives an owed big win no feature of its own; dropping it keeps it from the next machine.
    spin.bigWinOwed = false;
    m_working.bonuses = spin.grid.holding({SYMBOL_BONUS});
    for (int tries = 0; !m_working.bonuses.empty() && tries < Draw::kMaxRedraws; ++tries) {
        const MatrixPos& bonus = m_working.bonuses.front();
        m_working.bonusReel = bonus.y;
        m_working.direction = changeBonusRotateDir(spin.random, spin.grid, bonus);
        m_working.path = pathOf(spin.grid, bonus, m_working.direction);
        if (!moveScatterPos(spin)) {
            break;
        }
    }
    if (spin.mode.inFreeSpins) {
        ctrlChoiceSymbolCount(spin);
    }
    spin.evaluateLines();
    spin.reelRuns = ReelRuns::FromScatters;
}

/// A spin that awards free spins keeps its scatters: a bonus whose path crosses one moves to a pay-symbol
/// cell drawn at random, and its path is chosen again. Gives whether it moved; with no cell to move to it
/// stays.
bool ZUZURERules::moveScatterPos(Spin& spin) {
    if (!spin.effects.contains(EFFECT_FREE_SPIN)) {
        return false;
    }
    const bool crossesScatter = std::ranges::any_of(
        m_working.path, [&](const MatrixPos& cell) { return spin.grid.at(cell) == SYMBOL_SCATTER; });
    std::vector<MatrixPos> cells = paySymbolCells(spin.grid);
    if (!crossesScatter || cells.empty()) {
        return false;
    }
    const MatrixPos to = Draw::pick(spin.random, cells);
    spin.grid.put(m_working.bonuses.front(), Draw::below(spin.random, SYMBOL_SCATTER));
    spin.grid.put(to, SYMBOL_BONUS);
    m_working.bonuses = spin.grid.holding({SYMBOL_BONUS});
    return true;
}

void ZUZURERules::ctrlChoiceSymbolCount(Spin& spin) {
    if (!spin.grid.contains(kCentre)) {
        return;
    }
    const TAG_SYMBOL_TYPE tag = spin.grid.at(kCentre);
    if (!isPaySymbol(tag)) {
        return;
    }
    rulekit::replaceWithPaySymbols(spin.random, spin.grid, tag);
    spin.grid.put(kCentre, tag);
    std::vector<MatrixPos> candidates = paySymbolCells(spin.grid);
    std::erase(candidates, kCentre);
    // A count larger than the cells that could take the tag is drawn again; when none fits, none is taken.
    const int count =
        rulekit::drawWeightedAfterFirstFitting(spin.random, spin.level.vecRandomChangeSymbolProb,
                                               [&](int drawn) { return drawn <= std::ssize(candidates); })
            .value_or(0);
    // Each tag cell is drawn among all the candidates, again while it is a tag cell already.
    for (int placed = 0; placed < count; ++placed) {
        const std::optional<MatrixPos> cell =
            rulekit::drawFitting(spin.random, candidates, [&](const MatrixPos& each) {
                return !rulekit::holds(m_working.tags, each);
            });
        if (!cell) {
            break;
        }
        m_working.tags.push_back(*cell);
        spin.grid.put(*cell, tag);
    }
}

void ZUZURERules::stopped(Spin& spin) {
    m_stored = m_working;
    const bool tags = spin.mode.inFreeSpins && !m_working.tags.empty();
    if (tags) {
        spin.grid.putAll(m_working.tags, SYMBOL_WILD);
        spin.grid.put(kCentre, SYMBOL_WILD);
    }
    const bool bonus = !m_working.bonuses.empty();
    if (bonus) {
        spin.grid.putAll(m_working.path, SYMBOL_WILD);
    }
    rulekit::repeatAddEffect(spin);
    // Bonus symbols turn into paths here: three on a line start no game, which would hold the machine up.
    spin.effects.remove(EFFECT_BONUS);
    std::erase_if(spin.wins, [](const LineInfoTag& win) { return win.symbolType == SYMBOL_BONUS; });
    if (tags) {
        spin.effects.add(kRainbow);
    }
    if (bonus) {
        spin.effects.add(kBonusTurn);
    }
}
