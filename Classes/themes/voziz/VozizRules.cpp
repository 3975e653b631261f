#include "themes/voziz/VozizRules.h"

#include "themes/common/CellRules.h"
#include "util/Draw.h"

#include <algorithm>
#include <iterator>

using namespace rulekit;

// ---- While the outcome is drawn.

void VozizRules::drawn(Spin& spin) {
    const bool awarded = spin.effects.contains(EFFECT_FREE_SPIN);
    std::vector<MatrixPos> choice = setFreeSpinChangeInfo(spin);
    if (spin.mode.inFreeSpins || awarded) {
        // The bonus symbols give way to pay symbols, reel by reel, each from the bottom up.
        replaceWithPaySymbols(spin.random, spin.grid, SYMBOL_BONUS);
    } else {
        // Each bonus symbol calls its reel's shark.
        std::ranges::copy(spin.grid.holding({SYMBOL_BONUS}), std::back_inserter(choice));
    }
    m_choice = std::move(choice);
    if (!m_choice.empty()) {
        spin.reelRuns = ReelRuns::FromScatters;
    }
}

std::vector<MatrixPos> VozizRules::setFreeSpinChangeInfo(Spin& spin) const {
    std::vector<MatrixPos> reels;
    if (!spin.mode.inFreeSpins || spin.effects.contains(EFFECT_FREE_SPIN)) {
        return reels;
    }
    const int wanted = Draw::weightedAfterFirst(spin.random, spin.level.vecRandomFSBonusChangeBigWild);
    // Distinct reels by their weights: a reel drawn already is drawn again, and when the row weighs no reel
    // that is left, there are no more.
    std::vector<int> chosen;
    while (std::ssize(chosen) < wanted) {
        const std::optional<int> reel =
            drawWeightedAfterFirstFitting(spin.random, spin.level.vecSymbolChangeToWildProb, [&](int at) {
                return at < spin.grid.reels() && std::ranges::find(chosen, at) == chosen.end();
            });
        if (!reel) {
            break;
        }
        chosen.push_back(*reel);
        reels.push_back({.x = 0, .y = *reel});
    }
    return reels;
}

// ---- When the reels have stopped.

void VozizRules::stopped(Spin& spin) {
    for (const MatrixPos& entry : m_choice) {
        fillReel(spin.grid, entry.y, SYMBOL_WILD);
    }
    repeatAddEffect(spin);
    if (!m_choice.empty()) {
        spin.effects.add(spin.mode.inFreeSpins ? kFreeSpinReels : kBonusReels);
    }
    spin.effects.remove(EFFECT_BONUS);
}
