#include "themes/link/LinkBigWildRules.h"

#include "themes/common/CellRules.h"
#include "util/Draw.h"

#include <algorithm>

std::vector<LinkBigWild> LinkBigWilds::wildRunsOf(const SymbolGrid& grid, int reel) const {
    std::vector<LinkBigWild> runs;
    // Most reels show no wild, so hold no run of them.
    if (!grid.reelShows(reel, SYMBOL_WILD)) {
        return runs;
    }
    const auto inRun = [&](const MatrixPos& cell) { return grid.at(cell) == SYMBOL_WILD; };
    for (std::vector<MatrixPos>& cells : rulekit::runsOfReel(grid, reel, m_row.shortest, inRun)) {
        const MatrixPos first = cells.front();
        const int length = static_cast<int>(cells.size());
        runs.push_back({.cells = std::move(cells), .length = length, .first = first});
    }
    return runs;
}

void LinkBigWilds::make(Spin& spin) {
    m_made.clear();
    for (int reel = 0; reel < spin.grid.reels(); ++reel) {
        for (LinkBigWild& run : wildRunsOf(spin.grid, reel)) {
            m_made.push_back(std::move(run));
        }
    }
    const bool wrote = makeNew(spin);
    spin.reelRuns = m_row.reelRuns;
    // Most spins neither show a run of wilds nor make one: nothing is to be kept, the grid is as the caller
    // left it, and its own pricing, which comes next, prices it once. A round that ends on this spin keeps
    // it priced here, since a second pricing reads the end of free spins otherwise.
    if (m_made.empty() && !wrote && !spin.effects.contains(EFFECT_FREE_SPIN_OVER)) {
        return;
    }
    // The runs that the draw showed, on a grid that nothing wrote since it was priced, pay as priced.
    if (spin.grid.anyWritten() || !rulekit::pricingAgainKeepsSpin(spin) || rulekit::awardsFreeSpins(spin)) {
        spin.evaluateLines();
    }
    keepPaying(spin);
}

std::vector<LinkBigWilds::Place> LinkBigWilds::allowedPlaces(const Spin& spin) const {
    // The runs are read as places, a reel, a row and a length, and only the one that a new tall wild takes
    // lists its cells.
    std::vector<Place> places;
    // With free spins to come, a tall wild leaves their scatters alone.
    const bool freeSpinsPending = spin.freeSpins.awarded >= 1;
    for (int reel = 0; reel < spin.grid.reels(); ++reel) {
        const bool taken =
            std::ranges::any_of(m_made, [reel](const auto& wild) { return wild.first.y == reel; });
        if (taken) {
            continue;
        }
        // A new tall wild never covers a coin: the coin stays on its reel and in the round's count.
        const int rows = spin.grid.rowsOn(reel);
        int first = 0;
        for (int row = 0; row <= rows; ++row) {
            const TAG_SYMBOL_TYPE symbol =
                row < rows ? spin.grid.at({.x = row, .y = reel}) : SYMBOL_SPECIAL_1;
            if (symbol < SYMBOL_SPECIAL_1 && (!freeSpinsPending || symbol != SYMBOL_SCATTER)) {
                continue;
            }
            if (row - first >= m_row.shortest) {
                places.push_back({.reel = reel, .first = first, .length = row - first});
            }
            first = row + 1;
        }
    }
    return places;
}

bool LinkBigWilds::makeNew(Spin& spin) {
    // Most spins make none, and then the places that one could take need not be found.
    const int wanted = Draw::weightedAfterFirst(spin.random, spin.level.vecRandomChangeBigSymbolProb);
    if (wanted <= 0) {
        return false;
    }
    std::vector<Place> places = allowedPlaces(spin);
    const int count = std::min(wanted, static_cast<int>(places.size()));
    for (int made = 0; made < count; ++made) {
        const Place place = Draw::take(spin.random, places);
        const int length = std::min(
            Draw::weightedAfterFirst(spin.random, spin.level.vecRandomBigSymbolLengthProb), place.length);
        const int start = Draw::below(spin.random, place.length - length + 1);
        for (int row = place.first; row < place.first + place.length; ++row) {
            if (const MatrixPos cell{.x = row, .y = place.reel}; spin.grid.at(cell) == SYMBOL_WILD) {
                spin.grid.put(cell,
                              SYMBOL_SCORE_8 + Draw::below(spin.random, SYMBOL_SCORE_1 - SYMBOL_SCORE_8 + 1));
            }
        }
        std::vector<MatrixPos> cells;
        cells.reserve(static_cast<std::size_t>(std::max(length, 0)));
        for (int row = place.first + start; row < place.first + start + length; ++row) {
            cells.push_back({.x = row, .y = place.reel});
        }
        spin.grid.putAll(cells, SYMBOL_WILD);
        if (length >= m_row.shortest || (m_row.listsShorter && length > 0)) {
            m_made.push_back({.cells = cells, .length = length, .first = cells.front()});
        }
    }
    return count > 0;
}

void LinkBigWilds::keepPaying(const Spin& spin) {
    const auto pays = [&spin](const MatrixPos& cell) { return rulekit::onWinningLine(spin, cell); };
    std::erase_if(m_made, [&](const LinkBigWild& wild) { return std::ranges::none_of(wild.cells, pays); });
}
