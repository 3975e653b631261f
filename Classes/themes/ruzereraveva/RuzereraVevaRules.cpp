#include "themes/ruzereraveva/RuzereraVevaRules.h"

#include "themes/common/CellRules.h"
#include "themes/common/ForcedGridRules.h"
#include "util/Draw.h"

#include <algorithm>

using namespace rulekit;

const rulekit::ForcedBigWin RuzereraVevaRules::kBigWin = [] {
    using namespace rulekit;
    using namespace rulekit::cell;
    constexpr int W = SYMBOL_WILD;
    return rulekit::ForcedBigWin{
        .first = {.rows = {{{kB, W, kB, kA, kB}, {W, kA, W, kA, kA}, {kA, kB, kB, W, kB}}}},
        .second = {.rows = {{{kB, kA, kB, W, kB}, {W, kA, kA, kA, kA}, {kA, W, kB, W, kB}}}},
        .ranges = {.a = SymbolRange{0, 1}, .b = SymbolRange{2, 4}},
    };
}();

namespace {

constexpr int kFireBallPlay = 0;
constexpr int kVolcanoPlay = 1;
/// Reel 0 of a volcano spin is priced as this, which pays nothing, until the collection ends.
constexpr TAG_SYMBOL_TYPE kStandIn = SYMBOL_NONE;

std::vector<MatrixPos> collectable(const SymbolGrid& grid) {
    return grid.notHolding({SYMBOL_SCORE_9, kStandIn});
}

} // namespace

// ---- While the outcome is drawn.

void RuzereraVevaRules::drawn(Spin& spin) {
    m_dropsWilds = false;
    // An owed big win waits for a spin with no reward spins to come; while they run it stays owed.
    if (spin.bigWinOwed && spin.respins.left == 0) {
        m_forced = true;
        spin.bigWinOwed = false;
    }
    const bool reelZeroRewritten = removeFirstColSymbol(spin);
    if (spin.respins.left <= 0) {
        firstInReSpin(spin);
    }
    if (m_forced && m_stage == kPlain) {
        m_forced = false;
        addBigWinOneTimes(spin);
        return;
    }
    if (m_stage == kFireBallStage) {
        fireBall(spin);
    } else if (m_stage == kVolcanoStage) {
        collectNines(spin);
    } else if (reelZeroRewritten) {
        // The lines were priced with the 9 that reel 0 no longer shows.
        spin.evaluateLines();
    }
}

bool RuzereraVevaRules::removeFirstColSymbol(Spin& spin) {
    const std::vector<MatrixPos> reel = cellsOfReel(spin.grid, 0);
    const bool allNines = !reel.empty() && std::ranges::all_of(reel, [&](const MatrixPos& cell) {
        return spin.grid.at(cell) == SYMBOL_SCORE_9;
    });
    if (allNines) {
        const MatrixPos cell = reel[static_cast<std::size_t>(Draw::below(spin.random, std::ssize(reel)))];
        spin.grid.put(cell, static_cast<TAG_SYMBOL_TYPE>(1 + Draw::below(spin.random, 8)));
    }
    return allNines;
}

void RuzereraVevaRules::firstInReSpin(Spin& spin) {
    m_chunks.clear();
    m_changeWild.clear();
    m_symbol9Pos.clear();
    m_symbol9PosStore.clear();
    m_bonusCell = kNoCell;
    m_stage = kPlain;
    const int play = Draw::weightedAfterFirst(spin.random, spin.level.vecRandomOnePlayType);
    if (m_forced) {
        return;
    }
    if (play == kFireBallPlay) {
        // A grid without an ordinary cell has nowhere to put the bonus symbol: the spin stays plain.
        const std::vector<MatrixPos> cells = ordinaryCells(spin.grid);
        if (cells.empty()) {
            return;
        }
        m_firstSpin = true;
        spin.respins.left = 1;
        m_stage = kFireBallStage;
        m_bonusCell = cells[static_cast<std::size_t>(Draw::below(spin.random, std::ssize(cells)))];
    } else if (play == kVolcanoPlay) {
        m_firstSpin = true;
        spin.respins.left = kVolcanoSpins;
        m_stage = kVolcanoStage;
        fillReel(spin.grid, 0, SYMBOL_SCORE_9);
        m_remainingSymbols =
            std::min(Draw::weightedAfterFirst(spin.random, spin.level.vecRandomOneSymbolNum), kMostNines);
        const int divisor = 3 + static_cast<int>(Draw::raw(spin.random) & 1U);
        while (m_remainingSymbols > 0) {
            const int chunk = std::max(m_remainingSymbols % divisor, m_remainingSymbols / divisor);
            m_chunks.push_back(chunk);
            m_remainingSymbols -= chunk;
        }
    }
}

void RuzereraVevaRules::addBigWinOneTimes(Spin& spin) {
    writeForcedBigWin(spin, kBigWin);
}

void RuzereraVevaRules::fireBall(Spin& spin) {
    m_changeWild.clear();
    spin.grid.put(m_bonusCell, SYMBOL_BONUS);
    if (std::exchange(m_firstSpin, false)) {
        // The bonus symbol covers a pay symbol that the lines were priced with.
        spin.evaluateLines();
        return;
    }
    replaceWithPaySymbols(spin.random, spin.grid, SYMBOL_WILD);
    const int wanted = Draw::weightedAfterFirst(spin.random, spin.level.vecRandomChangeSymbolProb);
    std::vector<MatrixPos> candidates = ordinaryCells(spin.grid);
    const auto leave = [&](const MatrixPos& cell) {
        m_changeWild.push_back(cell);
        std::erase(candidates, cell);
    };
    // Two cells of one reel other than the bonus symbol's.
    const std::optional<int> reel =
        drawBelowFitting(spin.random, spin.grid.reels(), [this](int at) { return at != m_bonusCell.y; });
    const int rows = reel ? spin.grid.rowsOn(*reel) : 0;
    if (rows >= 2) {
        const int first = Draw::below(spin.random, rows);
        const int second = *drawBelowFitting(spin.random, rows, [first](int row) { return row != first; });
        leave({.x = first, .y = *reel});
        leave({.x = second, .y = *reel});
    }
    // The others among the ordinary cells left, as many as there are.
    for (int more = wanted - 2; more > 0 && !candidates.empty(); --more) {
        leave(candidates[static_cast<std::size_t>(Draw::below(spin.random, std::ssize(candidates)))]);
    }
    spin.grid.putAll(m_changeWild, SYMBOL_WILD);
    spin.evaluateLines();
    m_dropsWilds = true;
}

/// The collection's spins pay nothing until it ends: reel 0 stands aside while they are priced. They are
/// priced on the 9s they show, so that a scatter that a 9 covers awards nothing.
void RuzereraVevaRules::collectNines(Spin& spin) {
    replaceWithPaySymbols(spin.random, spin.grid, SYMBOL_WILD);
    fillReel(spin.grid, 0, kStandIn);
    replaceWithPaySymbols(spin.random, spin.grid, SYMBOL_SCORE_9);
    if (std::exchange(m_firstSpin, false)) {
        landChunk(spin);
    } else {
        spin.grid.putAll(m_symbol9PosStore, SYMBOL_SCORE_9);
        // A chunk left to come arrives on the last reward spin, or on two in three of the others.
        if (!m_chunks.empty() && (spin.respins.left == 1 || Draw::below(spin.random, 3) != 0)) {
            landChunk(spin);
        }
    }
    spin.evaluateLines();
    m_symbol9Pos = spin.grid.holding({SYMBOL_SCORE_9});
    fillReel(spin.grid, 0, SYMBOL_SCORE_9);
}

void RuzereraVevaRules::landChunk(Spin& spin) {
    if (m_chunks.empty()) {
        return;
    }
    writeAtRandom(spin.random, spin.grid, collectable(spin.grid), m_chunks.front(), SYMBOL_SCORE_9);
    m_chunks.erase(m_chunks.begin());
}

void RuzereraVevaRules::preStoreEffectDate() {
    m_bonusPosStore = m_bonusCell;
    m_symbol9PosStore = m_symbol9Pos;
}

// ---- When the reels have stopped.

void RuzereraVevaRules::stopped(Spin& spin) {
    m_toldRewardSpins = false;
    int& left = spin.respins.left;
    if (m_stage == kFireBallStage && left > 0) {
        repeatAddEffect(spin);
        m_toldRewardSpins = left == 1;
        spin.effects.add(kFireBall);
    } else if (m_stage == kVolcanoStage) {
        if (left != kVolcanoSpins && m_symbol9Pos.size() > m_symbol9PosStore.size()) {
            ++left;
            m_toldRewardSpins = true;
        }
        if (std::ssize(m_symbol9Pos) >= kMostNines) {
            left = 0;
            m_toldRewardSpins = true;
        }
        if (left == 0) {
            // The collection ends: its lines are priced with reel 0 and every collected cell showing a 9.
            repeatAddEffect(spin);
        }
        spin.effects.add(kVolcano);
    }
    m_rewardSpinNum = left;
    preStoreEffectDate();
}
