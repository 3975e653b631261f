/*
 * Decides a spin's wild reel and egg cells while the outcome is drawn, and publishes the eggs once
 * the reels stop. drawn() resets the previous spin's answers, lets a free spin rewrite the grid,
 * and only then looks for stacks, so the eggs are chosen on the final symbols. stopped() copies
 * the cells to a second list, which the screen reads, so that the next draw can clear the first.
 */
#include "themes/vodizido/VodizidoRules.h"

#include "util/Draw.h"

#include <algorithm>

using namespace rulekit;

const rulekit::ForcedBigWin VodizidoRules::kBigWin = [] {
    using namespace rulekit;
    using namespace rulekit::cell;
    return rulekit::ForcedBigWin{
        .first = {.rows = {{{kA, kB, kA, kA, kR}, {kA, kB, kB, kB, kB}, {kB, kA, kA, kA, kR}}}},
        .second = {.rows = {{{kB, kA, kB, kA, kR}, {kB, kB, kA, kR, kA}, {kA, kB, kA, kR, kA}}}},
        .ranges = {.a = SymbolRange{0, 1}, .b = SymbolRange{2, 5}, .random = SymbolRange{1, 8}},
        .chosenSpins = 2,
    };
}();

namespace {

constexpr int kMiddleRow = 1;
constexpr std::size_t kCandidates = 4;
constexpr int kLeastStack = 2;

/// The place of a type's list among the candidates, which stand from type 3 down to type 0.
std::size_t candidateOf(TAG_SYMBOL_TYPE type) {
    // Type 3 gives 4 - 1 - 3 = 0 and type 0 gives 3. A type outside 0 to 3 would index past the
    // array, so chooseEggs() filters the types before it asks.
    return kCandidates - 1 - static_cast<std::size_t>(type);
}

} // namespace

// ---- While the outcome is drawn.

void VodizidoRules::drawn(Spin& spin) {
    m_bigWins.randomBigWinInfo(spin);
    m_vecDanPos.clear();
    for (std::vector<MatrixPos>& candidates : m_vecDanCandidate) {
        candidates.clear();
    }
    // Both answers are reset on every draw, because the game mode reads them after each one and
    // would otherwise repeat the last free spin's wild reel or clearing.
    m_wildReel = -1;
    m_wroteBigWin = false;
    if (spin.mode.inFreeSpins) {
        freeSpinWildReel(spin);
    }
    chooseEggs(spin);
}

void VodizidoRules::freeSpinWildReel(Spin& spin) {
    if (m_bigWins.due(spin)) {
        m_bBigWinSpin = true;
        m_wroteBigWin = true;
        replaceWithPaySymbols(spin.random, spin.grid, SYMBOL_WILD);
        m_bigWins.addBigWinOneTimes(spin);
    }
    // The flag is used up here, so the narrower choice of reels holds for this spin alone.
    // m_wroteBigWin stays set until the next draw for the game mode to read.
    if (m_bBigWinSpin) {
        m_wildReel = Draw::below(spin.random, std::min(kForcedWildReels, spin.grid.reels()));
        m_bBigWinSpin = false;
    } else {
        // The clamp keeps the drawn index on the grid when the level table has more entries than
        // there are reels.
        m_wildReel = std::clamp(Draw::weightedAfterFirst(spin.random, spin.level.vecFsBigWildFullCol), 0,
                                spin.grid.reels() - 1);
    }
    // Not priced here: the eggs ask after the lines as drawn (or as the big win wrote them), and the stop
    // prices the grid with its wild reel.
    fillReel(spin.grid, m_wildReel, SYMBOL_WILD);
}

void VodizidoRules::chooseEggs(Spin& spin) {
    for (int reel = 0; reel < spin.grid.reels(); ++reel) {
        // In a MatrixPos x is the row and y the reel.
        const MatrixPos middle{.x = kMiddleRow, .y = reel};
        const TAG_SYMBOL_TYPE type = spin.grid.at(middle);
        if (type < SYMBOL_SCORE_9 || type > kHighestEggSymbol) {
            continue;
        }
        std::vector<MatrixPos> stack{middle};
        // Rows 0 and 2 are each compared with the middle cell, so a stack that counts has two or
        // three cells, and equal symbols that miss the middle row make none.
        for (const int row : {kMiddleRow - 1, kMiddleRow + 1}) {
            if (spin.grid.at({.x = row, .y = reel}) == type) {
                stack.push_back({.x = row, .y = reel});
            }
        }
        if (std::ssize(stack) >= kLeastStack) {
            std::vector<MatrixPos>& candidates = m_vecDanCandidate[candidateOf(type)];
            candidates.insert(candidates.end(), stack.begin(), stack.end());
        }
    }
    // The longest list; a tie goes to the better symbol.
    const std::vector<MatrixPos>* chosen = &m_vecDanCandidate.front();
    for (const std::vector<MatrixPos>& candidates : m_vecDanCandidate) {
        // Lists run from type 3 down to type 0, and an equal size replaces the earlier choice.
        // Sizes of 4, 0, 4 and 2 therefore end at type 1. With no stacks at all the choice is an
        // empty list.
        if (candidates.size() >= chosen->size()) {
            chosen = &candidates;
        }
    }
    const bool wins =
        std::ranges::any_of(*chosen, [&](const MatrixPos& cell) { return onWinningLine(spin, cell); });
    int least = kEggsOnALine;
    if (chosen->empty() || !wins) {
        least = Draw::weightedAfterFirst(spin.random, spin.level.vecRandomOneBoolTag) != 0
                    ? kEggsOffTheLinesOnYes
                    : kEggsOffTheLines;
    }
    // Three stacks of two make six cells: enough when one of them wins or the draw gives zero, too
    // few when it asks for seven. A single stack of two never hatches, and an empty list never
    // reaches the least of three.
    if (std::ssize(*chosen) >= least) {
        m_vecDanPos = *chosen;
    }
}

// ---- When the reels have stopped.

void VodizidoRules::stopped(Spin& spin) {
    preStoreEffectDate();
    repeatAddEffect(spin);
    if (!m_vecDanPos.empty()) {
        spin.effects.add(kEggs);
    }
}
