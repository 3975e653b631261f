#include "themes/ridezore/RidEzoreRules.h"

#include "util/Draw.h"

#include <cstdint>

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
    if (m_bigWin.on && counter > 0 && m_bigWin.planTrigger >= 0) {
        // The round's first respin plans it from the trigger count that the weighted draw gave.
        roundPlan().triggerCount = m_bigWin.planTrigger;
        m_bigWin.planTrigger = -1;
    }
    return LinkRules::drawSpecials(spin, counter);
}

int RidEzoreRules::ownCount(Spin& spin, int counter, int drawn) {
    if (!m_bigWin.on) {
        return drawn;
    }
    if (counter == 0) {
        // The big win's gems start the round, which the plan's trigger count of the weighted draw (none
        // below six) would not always: that count waits for the first respin.
        const int count = kLeastStartingGems + Draw::below(spin.random, kGemChoices);
        m_bigWin.total -= count;
        m_bigWin.planTrigger = roundPlan().triggerCount;
        roundPlan().triggerCount = count;
        return count;
    }
    if (m_bigWin.total <= 0) {
        return 0;
    }
    const int part = Draw::below(spin.random, m_bigWin.total);
    const int count = counter == 1 ? m_bigWin.total : part;
    m_bigWin.total -= count;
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
