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
    int drops = Draw::weightedAfterFirst(spin.random, spin.level.vecSymbolChangeToWildProb);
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
    const int steps = Draw::weightedAfterFirst(spin.random, spin.level.vecFsWildContMoveProb);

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

/// Every walk cell draws its multiplier. The drawn position is the multiplier; a walk wild is never worth
/// less than a plain one, so a draw of 0 (or a row that is missing or weighs nothing) multiplies by 1.
void RivavAvoRules::randomMulitipInfo(Spin& spin) {
    for (RivavAvoWildInfo& wild : m_wilds) {
        for (RivavAvoWildMultipInfo& step : wild.vecMoveInfo) {
            step.multiple =
                std::max(1, Draw::weightedAfterFirst(spin.random, spin.level.vecRandomSymbolMulitip));
            spin.multipliedWilds.push_back(
                {.row = step.pos.x, .reel = step.pos.y, .symbolMulti = step.multiple});
        }
    }
}

void RivavAvoRules::stopped(Spin& spin) {
    m_storedWilds = m_wilds;
    if (!spin.mode.inFreeSpins) {
        return;
    }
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
