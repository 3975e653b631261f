#include "themes/zozovore/ZozoVoreRules.h"

#include "themes/common/CellRules.h"
#include "util/Draw.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <utility>

namespace {

constexpr int kScattersForFreeSpins = 3;
constexpr int kMostScatters = 5;

} // namespace

// ---- While the outcome is drawn.

void ZozoVoreRules::drawn(Spin& spin) {
    // No wild multiplies on this machine.
    spin.multipliedWilds.clear();
    m_coins.clear();
    m_tookBigWin = false;
    const int scatters = static_cast<int>(spin.grid.holding({SYMBOL_SCATTER}).size());
    if (!spin.mode.inFreeSpins) {
        if (scatters < kScattersForFreeSpins && m_coinNum >= kCoinsForJackpot) {
            drawTreeJackpot(spin);
        }
    } else if (scatters < kScattersForFreeSpins) {
        drawFreeSpinCoins(spin);
    }
}

void ZozoVoreRules::drawTreeJackpot(Spin& spin) {
    m_treeJackpot = Draw::weightedAfterFirst(spin.random, spin.level.vecRandomOneSymbolNum) != 0;
    m_tookBigWin = std::exchange(spin.bigWinOwed, false);
    m_treeJackpot |= m_tookBigWin;
    if (!m_treeJackpot) {
        return;
    }
    m_coinNum = kJackpotDecided;
    // The jackpot spin shows a wild for the tree to take, and pays the grid that it shows.
    if (!spin.grid.shows(SYMBOL_WILD)) {
        spin.grid.putAll(Draw::sample(spin.random, rulekit::ordinaryCells(spin.grid), 1), SYMBOL_WILD);
        spin.evaluateLines();
    }
}

void ZozoVoreRules::drawFreeSpinCoins(Spin& spin) {
    const bool hadWilds = rulekit::replaceWithPaySymbols(spin.random, spin.grid, SYMBOL_WILD) > 0;
    std::vector<MatrixPos> free = rulekit::ordinaryCells(spin.grid);
    const int count = std::min(Draw::weightedAfterFirst(spin.random, spin.level.vecRandomChangeSymbolProb),
                               static_cast<int>(free.size()));
    for (int coin = 0; coin < count; ++coin) {
        // Made in place: a coin is its cell and the wild's layout, which it starts with.
        m_coins.emplace_back().pos = Draw::take(spin.random, free);
    }
    // The highest reel first, in drawing order within a reel: the tree drops them right to left.
    std::ranges::stable_sort(m_coins, std::greater{},
                             [](const ZozoVoreFsWildStc& coin) { return coin.pos.y; });
    if (hadWilds) {
        spin.evaluateLines();
    }
}

// ---- When the reels have stopped.

void ZozoVoreRules::stopped(Spin& spin) {
    m_wilds.clear();
    if (spin.mode.inFreeSpins) {
        if (!m_coins.empty()) {
            for (const ZozoVoreFsWildStc& coin : m_coins) {
                spin.grid.put(coin.pos, SYMBOL_WILD);
            }
            rulekit::repeatAddEffect(spin);
            spin.effects.add(kCoinsFall);
        }
    } else {
        m_wilds = spin.grid.holding({SYMBOL_WILD});
        if (!m_wilds.empty()) {
            spin.effects.add(kWildsFlyToTree);
            // A count that a damaged store left near the top stays there rather than running over.
            const int wilds = static_cast<int>(m_wilds.size());
            m_coinNum = m_coinNum == kJackpotDecided ? 0
                        : m_coinNum > std::numeric_limits<int>::max() - wilds
                            ? std::numeric_limits<int>::max()
                            : m_coinNum + wilds;
        }
        if (std::exchange(m_treeJackpot, false)) {
            spin.effects.add(kTreeJackpot);
        }
        if (spin.effects.contains(EFFECT_FREE_SPIN)) {
            spin.effects.add(kScatters);
        }
    }
    m_scatters = spin.grid.holding({SYMBOL_SCATTER});
    if (spin.mode.inFreeSpins && spin.freeSpins.left >= 0 &&
        std::ssize(m_scatters) >= kScattersForFreeSpins && std::ssize(m_scatters) <= kMostScatters) {
        spin.effects.add(kMoreScatters);
    }
    present();
}

void ZozoVoreRules::present() {
    m_presentedWilds = m_wilds;
    m_presentedCoins = m_coins;
    m_presentedScatters = m_scatters;
}
