#include "themes/zoriru/ZoriruRules.h"

#include "themes/common/CellRules.h"
#include "util/Draw.h"

#include <algorithm>

using rulekit::holds;

namespace {

/// The highest choice: the six best pay symbols.
constexpr int kLastChoice = 5;

} // namespace

int ZoriruRules::getRandomChoiceSymbol(Spin& spin) {
    const std::vector<int>& weights = spin.level.vecRandomChoiceSymbolProb;
    if (weights.size() < 2) {
        return 0;
    }
    const auto draw = weights.front() > 0
                          ? static_cast<std::int64_t>(Draw::below(spin.random, weights.front()))
                          : static_cast<std::int64_t>(Draw::raw(spin.random));
    std::int64_t sum = 0;
    for (std::size_t place = 1; place < weights.size(); ++place) {
        sum += weights[place];
        if (draw < sum) {
            return static_cast<int>(place) - 1;
        }
    }
    return 0;
}

int ZoriruRules::getChoiceSymbolType(Spin& spin) {
    const int pick = getRandomChoiceSymbol(spin);
    return pick >= 1 && pick <= kLastChoice ? pick : 0;
}

void ZoriruRules::beforeLines(Spin& spin) {
    if (!spin.mode.inFreeSpins) {
        // The first paid spin after a round lets its cells go before any line is priced.
        if (!m_fixed.empty()) {
            clearFixedCells();
        }
        return;
    }
    fixChosenSymbol(spin);
}

void ZoriruRules::fixChosenSymbol(Spin& spin) {
    const int chosen = m_choiceType;
    m_new.clear();
    if (m_roundBegins) {
        m_fixed.push_back(kFirstFixedCell);
    }
    for (const MatrixPos& cell : spin.grid.cells()) {
        if (spin.grid.at(cell) == chosen && !holds(m_fixed, cell)) {
            m_fixed.push_back(cell);
            m_new.push_back(cell);
        }
    }
    for (const MatrixPos& cell : m_fixed) {
        if (spin.grid.at(cell) != chosen) {
            spin.grid.put(cell, chosen);
        }
    }
    if (spin.bigWinOwed) {
        writeForcedLine(spin);
    }
}

/// An owed big win in free spins: the chosen symbol on one pay line drawn at random, on all but its last two
/// reels. Those cells are fixed too.
void ZoriruRules::writeForcedLine(Spin& spin) {
    const std::vector<LineTypeTag>& lines = spin.lines.payLines();
    if (lines.empty()) {
        return;
    }
    spin.bigWinOwed = false;
    const LineTypeTag& line = Draw::pick(spin.random, lines);
    for (int reel = 0; reel < spin.grid.reels() - 2; ++reel) {
        const MatrixPos cell{line.rowOnReel[static_cast<std::size_t>(reel)], reel};
        spin.grid.put(cell, m_choiceType);
        m_new.push_back(cell);
        m_fixed.push_back(cell);
    }
}

void ZoriruRules::drawn(Spin& spin) {
    m_bigSymbolCleared = false;
    if (spin.mode.inFreeSpins || !spin.effects.contains(EFFECT_FREE_SPIN)) {
        return;
    }
    // The cell that takes the first fixed unit holds no big symbol.
    const int reel = kFirstFixedCell.y;
    if (m_bigSymbolType != SYMBOL_NONE && spin.grid.at(kFirstFixedCell) == m_bigSymbolType) {
        for (int row = 0; row < spin.grid.rowsOn(reel); ++row) {
            if (spin.grid.at({row, reel}) == m_bigSymbolType) {
                spin.grid.put({row, reel}, Draw::below(spin.random, kPaySymbols));
            }
        }
        m_bigSymbolCleared = true;
    }
    spin.evaluateLines();
    spin.reelRuns = ReelRuns::FromScattersAndBonus;
}

void ZoriruRules::stopped(Spin& spin) {
    if (spin.mode.inFreeSpins) {
        if (!m_new.empty()) {
            spin.effects.add(kNewFixedCells);
        }
        return;
    }
    if (spin.freeSpins.awarded < 1) {
        return;
    }
    // The table is drawn from even when an owed big win then takes one of the two best instead. That win
    // stays owed: the round's first free spin writes it.
    m_choiceType = getChoiceSymbolType(spin);
    if (spin.bigWinOwed) {
        m_choiceType = Draw::below(spin.random, 2);
    }
    spin.effects.add(kChoiceRoulette);
    if (m_roundBegins) {
        m_fixed.push_back(kFirstFixedCell);
    }
}
