/*
 * Decides which wilds multiply and by how much, in two phases. The draw phase settles the forced
 * big win, then the drop, then the landed wilds, filling working lists for the screen and records
 * for pricing. The stop phase publishes those lists, turns the dropped cells wild and adds the
 * effects that the screen plays. The order of the random draws is part of the result, so moving
 * one changes those after it.
 */
#include "themes/dazov/DazovRules.h"

#include "themes/common/CellRules.h"
#include "util/Draw.h"

#include <algorithm>

const rulekit::ForcedBigWin DazovRules::kBigWin = [] {
    using namespace rulekit;
    using namespace rulekit::cell;
    constexpr int W = SYMBOL_WILD;
    return rulekit::ForcedBigWin{
        .first = {.rows = {{{kA, W, kB, kR, W}, {kR, kA, W, kB, kR}, {W, kR, kR, kA, kR}}}},
        .second = {.rows = {{{kA, kA, W, kR, kR}, {kB, kR, W, kA, kR}, {W, kB, kB, kR, kR}}}},
        .ranges = {.a = SymbolRange{0, 1}, .b = SymbolRange{2, 4}, .random = SymbolRange{2, 7}},
    };
}();

namespace {

/// The multipliers of the wilds on a grid written for a big win.
constexpr int kBigWinMultipliers = 3;

} // namespace

void DazovRules::drawn(Spin& spin) {
    m_isBigWinSpin = false;
    m_currNormal = {};
    m_currDropped = {};

    m_bigWins.randomBigWinInfo(spin);
    m_isBigWinSpin = m_bigWins.due(spin);
    // Drawn before the mode is looked at, so a spin outside free spins uses up this draw as well.
    bool dropAllowed = Draw::weightedAfterFirst(spin.random, spin.level.vecRandomOneBoolTag) != 0;
    if (m_isBigWinSpin) {
        m_bigWins.addBigWinOneTimes(spin);
        // A drop would replace the wilds that the big win's grid has just been given.
        dropAllowed = false;
    }
    std::vector<structChangeMultiWild> records;
    if (spin.mode.inFreeSpins && dropAllowed) {
        dropWilds(spin, records);
    }
    // Must follow the drop, which clears the landed wilds from the grid. The dropped cells are not
    // wild on the grid until the stop, so they are not multiplied a second time here.
    multiplyLandedWilds(spin, records);
    // Without a multiplier wild the list stays as it was: it prices only wilds.
    if (!records.empty()) {
        spin.multipliedWilds = std::move(records);
    }
}

void DazovRules::dropWilds(Spin& spin, std::vector<structChangeMultiWild>& records) {
    rulekit::replaceWithPaySymbols(spin.random, spin.grid, SYMBOL_WILD);
    std::vector<MatrixPos> candidates = rulekit::ordinaryCells(spin.grid);
    std::erase(candidates, kNoDrop);
    const int count = Draw::weightedAfterFirst(spin.random, spin.level.vecRandomChangeSymbolProb);
    std::vector<MatrixPos> cells = Draw::sample(spin.random, std::move(candidates), count);
    // The highest reel first; the cells of one reel keep the order they were drawn in.
    std::ranges::stable_sort(cells, std::ranges::greater{}, &MatrixPos::y);
    // Multipliers are drawn after the sort, so each stays with its cell. Cells drawn as {2, 1},
    // {0, 4}, {1, 4} are handled as {0, 4}, {1, 4}, {2, 1}.
    for (const MatrixPos& cell : cells) {
        const int multiplier =
            Draw::weightedAfterFirst(spin.random, spin.level.vecRandomOneSymbolRaseFreespin);
        m_currDropped.cells.push_back(cell);
        m_currDropped.multipliers.push_back(multiplier);
        records.push_back({.row = cell.x, .reel = cell.y, .symbolMulti = multiplier});
    }
}

void DazovRules::multiplyLandedWilds(Spin& spin, std::vector<structChangeMultiWild>& records) {
    for (const MatrixPos& cell : spin.grid.holding({SYMBOL_WILD})) {
        const int multiplier = m_isBigWinSpin
                                   ? Draw::below(spin.random, kBigWinMultipliers) + 1
                                   : Draw::weightedAfterFirst(spin.random, spin.level.vecRandomOneSymbolRase);
        m_currNormal.cells.push_back(cell);
        m_currNormal.multipliers.push_back(multiplier);
        records.push_back({.row = cell.x, .reel = cell.y, .symbolMulti = multiplier});
    }
}

// Publishes the lists first, because everything below reads the published ones. An empty list adds
// no effect.
void DazovRules::stopped(Spin& spin) {
    present();
    if (spin.mode.inFreeSpins) {
        spin.grid.putAll(m_dropped.cells, SYMBOL_WILD);
    }
    rulekit::repeatAddEffect(spin);
    if (!m_normal.cells.empty()) {
        spin.effects.add(kNormalWilds);
    }
    if (!m_dropped.cells.empty()) {
        spin.effects.add(kDroppedWilds);
    }
}
