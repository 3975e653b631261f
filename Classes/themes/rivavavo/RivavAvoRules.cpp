#include "themes/rivavavo/RivavAvoRules.h"

#include "themes/common/CellRules.h"
#include "util/Draw.h"

#include <algorithm>
#include <optional>

namespace {

bool takenIn(const std::vector<MatrixPos>& cells, const MatrixPos& cell) {
    return std::ranges::any_of(
        cells, [&](const MatrixPos& taken) { return taken.x == cell.x && taken.y == cell.y; });
}

void removeCell(std::vector<MatrixPos>& cells, const MatrixPos& cell) {
    const auto found = std::ranges::find_if(
        cells, [&](const MatrixPos& taken) { return taken.x == cell.x && taken.y == cell.y; });
    if (found != cells.end()) {
        cells.erase(found);
    }
}

} // namespace

void RivavAvoRules::drawn(Spin& spin) {
    m_used.clear();
    m_wilds.clear();
    m_multipliers.clear();
    spin.multipliedWilds.clear();
    if (spin.mode.inFreeSpins) {
        rulekit::replaceWithPaySymbols(spin.random, spin.grid, SYMBOL_WILD);
        addWildInFs(spin);
        randomMulitipInfo(spin);
    }
    spin.evaluateLines();
    spin.reelRuns = ReelRuns::FromScattersAndBonus;
}

void RivavAvoRules::addWildInFs(Spin& spin) {
    // Both counts are drawn below their rows' declared totals, as the outcome control's count draws are.
    int drops = rulekit::drawAgainstFirst(spin.random, spin.level.vecSymbolChangeToWildProb);
    std::vector<TAG_SYMBOL_TYPE> excluded;
    // A spin that awards free spins or a bonus game keeps its scatters or bonus symbols.
    for (const TAG_SYMBOL_TYPE kept : {SYMBOL_SCATTER, SYMBOL_BONUS}) {
        const SymbolLinkTypeTag award = kept == SYMBOL_SCATTER ? EFFECT_FREE_SPIN : EFFECT_BONUS;
        if (spin.effects.contains(award)) {
            excluded.push_back(kept);
            for (const MatrixPos& cell : spin.grid.holding({kept})) {
                m_used.push_back(cell);
            }
        }
    }
    std::vector<MatrixPos> candidates = spin.grid.cells();
    std::erase_if(candidates, [&](const MatrixPos& cell) {
        return std::ranges::count(excluded, spin.grid.at(cell)) > 0;
    });
    drops = std::min<int>(drops, static_cast<int>(candidates.size()));
    const int steps = rulekit::drawAgainstFirst(spin.random, spin.level.vecFsWildContMoveProb);

    for (int drop = 0; drop < drops && !candidates.empty(); ++drop) {
        const MatrixPos landing = Draw::take(spin.random, candidates);
        spin.grid.put(landing, SYMBOL_WILD);
        m_used.push_back(landing);
        RivavAvoWildInfo wild{.wildPos = landing};
        MatrixPos current = landing;
        for (int step = 0; step < steps; ++step) {
            const std::optional<MatrixPos> next = getWildMovePos(spin, current);
            if (!next) {
                break;
            }
            m_used.push_back(*next);
            wild.vecMoveInfo.push_back({.pos = *next});
            removeCell(candidates, *next);
            current = *next;
        }
        m_wilds.push_back(std::move(wild));
    }
}

std::optional<MatrixPos> RivavAvoRules::getWildMovePos(const Spin& spin, const MatrixPos& cell) const {
    const MatrixPos neighbours[] = {{.x = cell.x, .y = cell.y + 1},
                                    {.x = cell.x, .y = cell.y - 1},
                                    {.x = cell.x - 1, .y = cell.y},
                                    {.x = cell.x + 1, .y = cell.y}};
    std::vector<MatrixPos> open;
    for (const MatrixPos& next : neighbours) {
        if (!spin.grid.contains(next) || takenIn(m_used, next)) {
            continue;
        }
        const TAG_SYMBOL_TYPE type = spin.grid.at(next);
        if (type != SYMBOL_SCATTER && type != SYMBOL_BONUS && type != SYMBOL_WILD) {
            open.push_back(next);
        }
    }
    if (open.empty()) {
        return std::nullopt;
    }
    MatrixPos next = Draw::pick(spin.random, open);
    next.stateA = cell.stateA;
    next.stateB = cell.stateB;
    return next;
}

namespace {

/// The drawn position is the multiplier; a multiplying wild is never worth less than a plain one, so a draw
/// of 0 (or a row that is missing or weighs nothing) multiplies by 1.
int drawMultiplier(Spin& spin) {
    return std::max(1, Draw::weightedAfterFirst(spin.random, spin.level.vecRandomSymbolMulitip));
}

} // namespace

/// Every walk cell draws its multiplier.
void RivavAvoRules::randomMulitipInfo(Spin& spin) {
    for (RivavAvoWildInfo& wild : m_wilds) {
        for (RivavAvoWildMultipInfo& step : wild.vecMoveInfo) {
            step.multiple = drawMultiplier(spin);
            spin.multipliedWilds.push_back(
                {.row = step.pos.x, .reel = step.pos.y, .symbolMulti = step.multiple});
        }
    }
}

/// Each wild of the base grid that lies on a winning line draws a multiplier, and the lines are priced again
/// with them.
void RivavAvoRules::getNormalSpinWildInfo(Spin& spin) {
    for (const MatrixPos& cell : spin.grid.holding({SYMBOL_WILD})) {
        if (!rulekit::onWinningLine(spin, cell)) {
            continue;
        }
        const int multiple = drawMultiplier(spin);
        m_multipliers.push_back({.pos = cell, .multiple = multiple});
        spin.multipliedWilds.push_back({.row = cell.x, .reel = cell.y, .symbolMulti = multiple});
    }
    if (!m_multipliers.empty()) {
        rulekit::repeatAddEffect(spin);
    }
}

void RivavAvoRules::stopped(Spin& spin) {
    m_storedWilds = m_wilds;
    if (!spin.mode.inFreeSpins) {
        // The wilds of the grid that the reels stopped on draw their multipliers, before the win is counted.
        getNormalSpinWildInfo(spin);
        m_storedMultipliers = m_multipliers;
        if (!m_storedMultipliers.empty()) {
            spin.effects.add(kMultiplierWilds);
        }
        return;
    }
    m_storedMultipliers.clear();
    for (const RivavAvoWildInfo& wild : m_wilds) {
        for (const RivavAvoWildMultipInfo& step : wild.vecMoveInfo) {
            spin.grid.put(step.pos, SYMBOL_WILD);
        }
    }
    rulekit::repeatAddEffect(spin);
    if (!m_wilds.empty()) {
        spin.effects.add(kWalkingWilds);
    }
}
