#include "themes/ridezore/RidEzoreRules.h"

#include "util/Draw.h"

#include <algorithm>

namespace {

/// The gems of a big win's round, and how many of them start it.
constexpr int kLeastBigWinGems = 11;
constexpr int kLeastStartingGems = 6;
constexpr int kGemChoices = 3;
/// A round worth this many times the bet is a mega win, or a big win.
constexpr std::int64_t kMegaWin = 16;
constexpr std::int64_t kBigWin = 8;

} // namespace

void RidEzoreRules::checkBigWin(const Spin& spin) {
    if (!spin.bigWinOwed) {
        m_bigWin = {};
    } else if (!roundRunning()) {
        // Drawn afresh on every spin until one starts the round; the round keeps what is left of it.
        m_bigWin = {.on = true, .total = kLeastBigWinGems + Draw::below(spin.random, kGemChoices)};
    }
}

int RidEzoreRules::drawSpecials(Spin& spin, int counter) {
    checkBigWin(spin);
    if (!m_bigWin.on) {
        return LinkRules::drawSpecials(spin, counter);
    }
    int count = 0;
    if (counter == 0) {
        forgetRound(spin);
        count = kLeastStartingGems + Draw::below(spin.random, kGemChoices);
        m_bigWin.total -= count;
        roundPlan().triggerCount = count;
    } else if (m_bigWin.total > 0) {
        const int part = Draw::below(spin.random, m_bigWin.total);
        count = counter == 1 ? m_bigWin.total : part;
        m_bigWin.total -= count;
    }
    std::vector<MatrixPos> cells;
    std::ranges::copy_if(spin.grid.cells(), std::back_inserter(cells), [this](const MatrixPos& cell) {
        return std::ranges::find(lockedCells(), cell) == lockedCells().end();
    });
    count = std::min(count, static_cast<int>(cells.size()));
    for (int k = 0; k < count; ++k) {
        // The starting gems draw their values; those of the round are worth one.
        const int value =
            counter == 0 ? 1 + Draw::weightedAfterFirst(spin.random, spin.level.vecRandomOneSymbolRase) : 1;
        placeSpecial(spin, Draw::take(spin.random, cells), value);
    }
    return count;
}

void RidEzoreRules::stopped(Spin& spin) {
    LinkRules::stopped(spin);
    m_celebrated = 0;
    const std::int64_t bet = game().totalBet();
    if (!spin.effects.contains(kRoundEnds) || bet <= 0) {
        return;
    }
    // The round's running value, each gem raised by one on every later stop that locked more, is what the
    // round pays. It counts the stop that fills the window too, whose counter is already spent: the
    // celebration counts up what the round pays.
    const std::int64_t worth = roundTotal();
    if (worth >= kMegaWin * bet) {
        spin.effects.add(EFFECT_MEGAWIN);
    } else if (worth >= kBigWin * bet) {
        spin.effects.add(EFFECT_BIGWIN);
    } else {
        return;
    }
    m_celebrated = worth;
}
