#include "themes/viziririd/ViziRiridRules.h"

#include "themes/common/CellRules.h"
#include "util/Draw.h"

#include <algorithm>

namespace {

/// The runs of cells in one reel that `inRun` accepts, closed by a cell that it refuses or the reel's end;
/// only runs of three cells or more.
template <class InRun>
std::vector<ViziRiridChangeInfo> runsOf(const SymbolGrid& grid, int reel, InRun inRun) {
    std::vector<ViziRiridChangeInfo> runs;
    for (std::vector<MatrixPos>& cells : rulekit::runsOfReel(grid, reel, 3, inRun)) {
        const MatrixPos first = cells.front();
        const int length = static_cast<int>(cells.size());
        runs.push_back({.cells = std::move(cells), .length = length, .first = first});
    }
    return runs;
}

} // namespace

void ViziRiridRules::afterSpecials(Spin& spin, int specials) {
    m_bigWilds.clear();
    if (phase() != Phase::Base || spin.respins.left != 0 || spin.mode.inFreeSpins ||
        specials >= row().specialsToStart) {
        return;
    }
    findBigWilds(spin);
    makeBigWilds(spin);
    spin.evaluateLines();
    keepPayingBigWilds(spin);
}

void ViziRiridRules::findBigWilds(const Spin& spin) {
    for (int reel = 0; reel < spin.grid.reels(); ++reel) {
        for (ViziRiridChangeInfo& run : runsOf(
                 spin.grid, reel, [&](const MatrixPos& cell) { return spin.grid.at(cell) == SYMBOL_WILD; })) {
            m_bigWilds.push_back(std::move(run));
        }
    }
}

std::vector<ViziRiridChangeInfo> ViziRiridRules::allowedPlaces(const Spin& spin) const {
    std::vector<ViziRiridChangeInfo> places;
    const bool freeSpinsPending = spin.freeSpins.awarded >= 1;
    for (int reel = 0; reel < spin.grid.reels(); ++reel) {
        const bool taken =
            std::ranges::any_of(m_bigWilds, [reel](const auto& wild) { return wild.first.y == reel; });
        if (taken) {
            continue;
        }
        // With free spins to come, a big wild leaves their scatters alone.
        for (ViziRiridChangeInfo& run : runsOf(spin.grid, reel, [&](const MatrixPos& cell) {
                 return !freeSpinsPending || spin.grid.at(cell) != SYMBOL_SCATTER;
             })) {
            places.push_back(std::move(run));
        }
    }
    return places;
}

void ViziRiridRules::makeBigWilds(Spin& spin) {
    std::vector<ViziRiridChangeInfo> places = allowedPlaces(spin);
    const int count = std::min(Draw::weightedAfterFirst(spin.random, spin.level.vecRandomChangeBigSymbolProb),
                               static_cast<int>(places.size()));
    for (int made = 0; made < count; ++made) {
        ViziRiridChangeInfo place = Draw::take(spin.random, places);
        const int length = std::min(
            Draw::weightedAfterFirst(spin.random, spin.level.vecRandomBigSymbolLengthProb), place.length);
        const int start = Draw::below(spin.random, place.length - length + 1);
        for (const MatrixPos& cell : place.cells) {
            if (spin.grid.at(cell) == SYMBOL_WILD) {
                spin.grid.put(cell,
                              SYMBOL_SCORE_8 + Draw::below(spin.random, SYMBOL_SCORE_1 - SYMBOL_SCORE_8 + 1));
            }
        }
        std::vector<MatrixPos> cells(place.cells.begin() + start, place.cells.begin() + start + length);
        spin.grid.putAll(cells, SYMBOL_WILD);
        if (length > 2) {
            m_bigWilds.push_back({.cells = cells, .length = length, .first = cells.front()});
        }
    }
}

void ViziRiridRules::keepPayingBigWilds(const Spin& spin) {
    const auto pays = [&spin](const MatrixPos& cell) {
        return std::ranges::any_of(spin.wins, [&cell](const LineInfoTag& win) {
            return std::ranges::find(win.winCells, cell) != win.winCells.end();
        });
    };
    std::erase_if(m_bigWilds,
                  [&](const ViziRiridChangeInfo& wild) { return std::ranges::none_of(wild.cells, pays); });
}

void ViziRiridRules::present() {
    LinkRules::present();
    m_presentedBigWilds = m_bigWilds;
}

void ViziRiridRules::stopping(Spin& spin) {
    if (!m_presentedBigWilds.empty()) {
        spin.effects.add(kBigWild);
    }
}
