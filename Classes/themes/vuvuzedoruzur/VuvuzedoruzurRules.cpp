#include "themes/vuvuzedoruzur/VuvuzedoruzurRules.h"

#include "themes/common/CellRules.h"
#include "themes/common/ScatterMoveRules.h"
#include "util/Draw.h"

namespace {

using namespace rulekit::cell;

constexpr int F = kR; // A filler cell, drawn on its own from the mid pay symbols.
constexpr int b = kA; // The two symbols that make the win, drawn once a write and never the same.
constexpr int c = kB;

// The three best pay symbols make the win; the six below them fill the rest.
const std::vector<int> kWinSymbols{SYMBOL_SCORE_9, SYMBOL_SCORE_8, SYMBOL_SCORE_7};
constexpr rulekit::PatternRanges kFillers{.random = rulekit::SymbolRange{SYMBOL_SCORE_6, SYMBOL_SCORE_1}};

bool startsFreeSpins(const Spin& spin) {
    return !spin.mode.inFreeSpins && spin.freeSpins.awarded > 0;
}

} // namespace

// Rows from the bottom up.
const std::array<rulekit::GridPattern, 4> VuvuzedoruzurRules::kBigWinGrids{{
    {.rowCount = 4, .rows = {{{F, c, F, F, F}, {c, F, c, F, F}, {b, F, F, F, F}, {F, b, b, F, F}}}},
    {.rowCount = 4, .rows = {{{c, c, F, F, F}, {c, F, c, F, F}, {b, F, F, F, F}, {b, b, b, F, F}}}},
    {.rowCount = 4, .rows = {{{c, F, c, F, F}, {F, c, F, F, F}, {F, b, F, F, F}, {b, F, b, F, b}}}},
    {.rowCount = 4, .rows = {{{c, F, c, F, c}, {F, c, b, F, F}, {F, b, F, F, F}, {b, F, b, F, b}}}},
}};

const rulekit::GridPattern* VuvuzedoruzurRules::bigWinGridFor(std::int64_t ratio) {
    if (ratio > kMostRatioForBigWin) {
        return nullptr;
    }
    if (ratio >= 26) {
        return &kBigWinGrids[0];
    }
    if (ratio >= 16) {
        return &kBigWinGrids[1];
    }
    return ratio >= 6 ? &kBigWinGrids[2] : &kBigWinGrids[3];
}

void VuvuzedoruzurRules::beforeLines(Spin& spin) {
    // Outside free spins no reel is wild, so the last round's multipliers must not price natural wilds.
    if (!spin.mode.inFreeSpins) {
        spin.multipliedWilds.clear();
    }
}

void VuvuzedoruzurRules::drawn(Spin& spin) {
    if (rulekit::takeOwedBigWin(spin)) {
        m_bigWinAt = kBigWinAtSpinsLeft;
    }
    if (startsFreeSpins(spin)) {
        m_dolphinReel = -1;
    }
    if (!spin.mode.inFreeSpins) {
        return;
    }
    if (m_bigWinAt == spin.freeSpins.left) {
        writeBigWin(spin);
    }
    if (m_dolphinReel < spin.grid.reels() - 1) {
        ++m_dolphinReel;
        // The first reel pays x1 and lists none: no multiplier of an earlier round is left to price this one.
        if (m_dolphinReel == 0) {
            spin.multipliedWilds.clear();
        }
        if (m_dolphinReel >= 1) {
            spin.multipliedWilds.clear();
            for (const MatrixPos& cell : rulekit::cellsOfReel(spin.grid, m_dolphinReel)) {
                spin.multipliedWilds.push_back(
                    {.row = cell.x, .reel = cell.y, .symbolMulti = m_dolphinReel + 1});
            }
        }
    }
    keepTriggersOffTheDolphin(spin);
}

void VuvuzedoruzurRules::writeBigWin(Spin& spin) {
    const std::int64_t ratio = spin.bet.total > 0 ? m_lastWin / spin.bet.total : 0;
    const rulekit::GridPattern* grid = bigWinGridFor(ratio);
    if (grid == nullptr) {
        return;
    }
    rulekit::SharedTypes shared;
    shared.a = kWinSymbols[static_cast<std::size_t>(Draw::below(spin.random, std::ssize(kWinSymbols)))];
    shared.b = *rulekit::drawFitting(spin.random, kWinSymbols, [&](int type) { return type != shared.a; });
    rulekit::writePattern(spin.random, spin.grid, *grid, kFillers, shared);
    spin.evaluateLines();
    spin.reelRuns = ReelRuns::FromScattersAndBonus;
    m_bigWinAt.reset();
}

void VuvuzedoruzurRules::keepTriggersOffTheDolphin(Spin& spin) {
    const bool bonus = spin.effects.contains(EFFECT_BONUS);
    const bool freeSpins = spin.freeSpins.awarded >= 1;
    if (!bonus && !freeSpins) {
        return;
    }
    const int bonusCount = bonus ? rulekit::replaceWithPaySymbols(spin.random, spin.grid, SYMBOL_BONUS) : 0;
    const int scatterCount =
        freeSpins ? rulekit::replaceWithPaySymbols(spin.random, spin.grid, SYMBOL_SCATTER) : 0;
    // With both, only the bonus symbols are set again: the spin starts the bonus game and no free spins.
    const std::array kept{m_dolphinReel};
    if (bonus) {
        rulekit::placeOnOneLine(spin, bonusCount, SYMBOL_BONUS, kept);
    } else {
        rulekit::placeOnOneLine(spin, scatterCount, SYMBOL_SCATTER, kept);
    }
    spin.evaluateLines();
    spin.reelRuns = ReelRuns::FromScattersAndBonus;
}

void VuvuzedoruzurRules::stopped(Spin& spin) {
    m_presentedReel = m_dolphinReel;
    if (!spin.mode.inFreeSpins || m_dolphinReel < 0) {
        return;
    }
    rulekit::fillReel(spin.grid, m_dolphinReel, SYMBOL_WILD);
    rulekit::repeatAddEffect(spin);
    spin.effects.add(kDolphin);
}
