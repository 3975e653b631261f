/*
 * Drops wilds onto a spin's grid while its outcome is drawn, and sums up what they pay once the
 * reels have stopped. The first stage clears the grid of its drawn wilds, picks distinct reels,
 * drops wilds onto them and only then counts scatters and evaluates lines, so both see the final
 * grid. Its records and its free-spin flag stay in members for the second stage to read, so the
 * two must run in that order for a spin.
 */
#include "themes/ravezer/RavEzeRRules.h"

#include "util/Draw.h"

#include <algorithm>

using namespace rulekit;

namespace {

constexpr int kEnoughScatters = 3;
constexpr int kMostWildsAReel = 3;

} // namespace

// ---- While the outcome is drawn.

void RavEzeRRules::drawn(Spin& spin) {
    // Must come before the drops, or it would replace the dropped wilds as well.
    replaceWithPaySymbols(spin.random, spin.grid, SYMBOL_WILD);
    m_drops.clear();
    const CsvLevelsInfo::Row& counts =
        spin.mode.inFreeSpins ? spin.level.vecRandomColumnFreeProb : spin.level.vecRandomColumnProb;
    randomColumu(spin, Draw::weightedAfterFirst(spin.random, counts));
    for (const int reel : m_vecRandomColumn) {
        dropWilds(spin, reel);
    }
    spin.respins.specials = m_drops;
    // Counted after the drops, since a wild may have landed on a scatter. The flag outlives the
    // spin and stays set until clearFreeSpinScatter.
    if (spin.mode.inFreeSpins && std::ssize(spin.grid.holding({SYMBOL_SCATTER})) >= kEnoughScatters) {
        m_isFreeSpinScatter = true;
    }
    spin.evaluateLines();
    spin.reelRuns = ReelRuns::FromScatters;
}

void RavEzeRRules::randomColumu(Spin& spin, int count) {
    m_vecRandomColumn.clear();
    for (int drawn = 0; drawn < count; ++drawn) {
        if (!randomOneColumu(spin)) {
            return;
        }
    }
}

bool RavEzeRRules::randomOneColumu(Spin& spin) {
    const int reels = spin.grid.reels();
    // The row's value v names reel v - 1; 0 names no reel and is never taken, nor is a reel taken already.
    const std::optional<int> number =
        drawWeightedAfterFirstFitting(spin.random, spin.level.vecRandomOneColumnProb, [&](int v) {
            return v >= 1 && v <= reels &&
                   std::ranges::find(m_vecRandomColumn, v - 1) == m_vecRandomColumn.end();
        });
    if (number) {
        m_vecRandomColumn.push_back(*number - 1);
    }
    return number.has_value();
}

void RavEzeRRules::dropWilds(Spin& spin, int reel) {
    const int rows = std::min(spin.grid.rowsOn(reel), kMostWildsAReel);
    const int wilds =
        std::clamp(Draw::weightedAfterFirst(spin.random, spin.level.vecRandomOneRowSymbolProb), 0, rows);
    // One wild lands on a random row, two on rows 0-1 or 1-2, three fill rows 0 to 2.
    const int start = wilds == 2 ? static_cast<int>(Draw::raw(spin.random) & 1U) : 0;
    // One draw serves the whole reel: its wilds all carry a box or none does.
    const bool box = Draw::weightedAfterFirst(spin.random, spin.level.vecRandomChangeSymbolProb) != 0;
    for (int row = start; row < start + wilds; ++row) {
        const MatrixPos cell{.x = wilds == 1 ? Draw::below(spin.random, rows) : row, .y = reel};
        m_drops.push_back({.pos = cell, .value = kWildValue, .showValue = box});
        spin.grid.put(cell, SYMBOL_WILD);
    }
}

// ---- When the reels have stopped.

void RavEzeRRules::stopped(Spin& spin) {
    Shown& shown = m_shown.working();
    shown = {};
    shown.vecScatterPos = spin.grid.holding({SYMBOL_SCATTER});
    // Three scatters in a free spin have already set the flag in drawn, so they bring neither the
    // show nor long runs.
    if (std::ssize(shown.vecScatterPos) < kEnoughScatters || m_isFreeSpinScatter) {
        m_nextRuns = kShortRuns;
    } else {
        spin.effects.add(kScatterShow);
        m_nextRuns = kLongRuns;
    }
    shown.vecWildPos = spin.grid.holding({SYMBOL_WILD});
    if (!shown.vecWildPos.empty()) {
        shown.vecMoneyBox = m_drops;
    }
    shown.addMoneyNum = addMoney(shown.vecMoneyBox, spin.bet.total);
    m_shown.present();
}

std::int64_t RavEzeRRules::addMoney(const std::vector<specialSymbolRaseInfo>& records,
                                    std::int64_t totalBet) {
    std::int64_t money = 0;
    for (const specialSymbolRaseInfo& record : records) {
        if (record.showValue) {
            // Multiplied before dividing, and rounded per box: a bet of 25 pays 25 x 2 / 4 = 12 a
            // box, so two boxes pay 24, not 25.
            money += totalBet * record.value / kBoxDivisor;
        }
    }
    return money;
}
