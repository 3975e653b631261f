#include "themes/vuzid/VuzidRules.h"

#include "themes/common/CellRules.h"
#include "util/Draw.h"

#include <algorithm>

namespace {

/// One of the pay symbols 1 to 8.
TAG_SYMBOL_TYPE paySymbol(engine::Random& random) {
    return static_cast<TAG_SYMBOL_TYPE>(SYMBOL_SCORE_8 +
                                        Draw::below(random, SYMBOL_SCORE_1 - SYMBOL_SCORE_8 + 1));
}

/// The runs of at least two cells of one reel that `inRun` accepts, closed by a cell it refuses or the top.
template <class InRun>
std::vector<FsChangeBigWildInfo> runsOf(const SymbolGrid& grid, int reel, InRun inRun) {
    std::vector<FsChangeBigWildInfo> runs;
    for (std::vector<MatrixPos>& cells : rulekit::runsOfReel(grid, reel, 2, inRun)) {
        const MatrixPos first = cells.front();
        const int length = static_cast<int>(cells.size());
        runs.push_back({.cells = std::move(cells), .cellNum = length, .startPos = first});
    }
    return runs;
}

} // namespace

void VuzidRules::afterSpecials(Spin& spin, int specials) {
    m_wildRuns.clear();
    drawBlocks(spin);
    if (phase() == Phase::Respinning) {
        unlitOlderSpecials(spin);
    }
    if (spin.mode.inFreeSpins && spin.respins.left == 0 && specials < row().specialsToStart) {
        makeWildRuns(spin);
    }
}

void VuzidRules::drawBlocks(Spin& spin) {
    // While respins are left, the starting spin's included, every locked special is cut into blocks and each
    // block's value drawn anew as the spin is drawn, ahead of the pay symbols the older specials give way to.
    m_drawnBlocks.clear();
    if (spin.respins.left > 0) {
        m_drawnBlocks = vaultblock::cut(lockedCells(), spin.grid.rows(), spin.grid.reels());
        vaultblock::drawValues(m_drawnBlocks, spin.level, spin.random);
    }
}

void VuzidRules::unlitOlderSpecials(Spin& spin) {
    // The reels draw only the specials that land now: the older ones stand over the reels as blocks. The stop
    // locks them all again before the lines are priced.
    for (const MatrixPos& cell : lockedCells()) {
        const bool landed = std::ranges::any_of(spin.respins.specials, [&cell](const auto& special) {
            return special.pos.x == cell.x && special.pos.y == cell.y;
        });
        if (!landed) {
            spin.grid.put(cell, paySymbol(spin.random));
        }
    }
}

void VuzidRules::makeWildRuns(Spin& spin) {
    for (int reel = 0; reel < spin.grid.reels(); ++reel) {
        for (FsChangeBigWildInfo& run : runsOf(
                 spin.grid, reel, [&](const MatrixPos& cell) { return spin.grid.at(cell) == SYMBOL_WILD; })) {
            m_wildRuns.push_back(std::move(run));
        }
    }
    std::vector<FsChangeBigWildInfo> places = candidates(spin);
    const int count = std::min(Draw::weightedAfterFirst(spin.random, spin.level.vecRandomChangeBigSymbolProb),
                               static_cast<int>(places.size()));
    for (int made = 0; made < count; ++made) {
        FsChangeBigWildInfo place = Draw::take(spin.random, places);
        const int length = std::min(
            Draw::weightedAfterFirst(spin.random, spin.level.vecRandomBigSymbolLengthProb), place.cellNum);
        const int start = Draw::below(spin.random, place.cellNum - length + 1);
        for (const MatrixPos& cell : place.cells) {
            if (spin.grid.at(cell) == SYMBOL_WILD) {
                spin.grid.put(cell, paySymbol(spin.random));
            }
        }
        std::vector<MatrixPos> cells(place.cells.begin() + start, place.cells.begin() + start + length);
        spin.grid.putAll(cells, SYMBOL_WILD);
        const MatrixPos first{.x = place.startPos.x + start, .y = place.startPos.y};
        m_wildRuns.push_back({.cells = std::move(cells), .cellNum = length, .startPos = first});
    }
    spin.evaluateLines();
}

std::vector<FsChangeBigWildInfo> VuzidRules::candidates(const Spin& spin) const {
    std::vector<FsChangeBigWildInfo> places;
    // With free spins won on this spin, a run leaves their scatters alone.
    const bool keepScatters = spin.freeSpins.awarded >= 1;
    for (int reel = 0; reel < spin.grid.reels(); ++reel) {
        if (std::ranges::any_of(m_wildRuns, [reel](const auto& run) { return run.startPos.y == reel; })) {
            continue;
        }
        for (FsChangeBigWildInfo& run : runsOf(spin.grid, reel, [&](const MatrixPos& cell) {
                 return !keepScatters || spin.grid.at(cell) != SYMBOL_SCATTER;
             })) {
            places.push_back(std::move(run));
        }
    }
    return places;
}

void VuzidRules::queueScatterShow(Spin& spin) {
    // In free spins three to five scatters add free spins; outside them their show is the choice.
    LinkRules::queueScatterShow(spin);
    spin.effects.remove(kChoice);
    m_offer = 0;
    if (!spin.mode.inFreeSpins && spin.effects.contains(EFFECT_FREE_SPIN)) {
        // The free spins won are not started: the choice offers five of them, or a round.
        m_offer = kOfferedFreeSpins;
        spin.freeSpins.awarded = kOfferedFreeSpins;
        spin.effects.add(kChoice);
    }
}

void VuzidRules::afterLocking(Spin& /*spin*/) {
    if (!roundRunning()) {
        m_blocks.clear();
        m_lastBlocks.clear();
        m_toDraw.clear();
        return;
    }
    m_lastBlocks = std::move(m_blocks);
    m_blocks = std::move(m_drawnBlocks);
    m_drawnBlocks.clear();
    m_toDraw = vaultblock::toDraw(m_blocks, m_lastBlocks);
}

VuzidRules::Payout VuzidRules::payout(LinkGame& game) const {
    Payout payout{.blocks = vaultblock::payoutOrder(m_blocks)};
    for (const ValidMatrixInfo& block : payout.blocks) {
        const std::int64_t amount = block.isJackpot
                                        ? game.pool(block.jackpotType, true)
                                        : game.totalBet() * block.rase / specialSymbolRaseInfo::iBase;
        payout.amounts.push_back(amount);
        payout.total += amount;
    }
    return payout;
}

std::int64_t VuzidRules::blocksOnShow() const {
    std::int64_t worth = 0;
    for (const auto& [key, block] : m_blocks) {
        if (!block.isJackpot) {
            worth += game().totalBet() * block.rase / specialSymbolRaseInfo::iBase;
        }
    }
    return worth;
}

std::int64_t VuzidRules::roundWorth() {
    std::int64_t worth = 0;
    for (const auto& [key, block] : m_blocks) {
        worth += block.isJackpot ? game().pool(block.jackpotType, false)
                                 : game().totalBet() * block.rase / specialSymbolRaseInfo::iBase;
    }
    return worth;
}
