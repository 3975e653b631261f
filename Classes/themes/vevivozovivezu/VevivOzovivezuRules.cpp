#include "themes/vevivozovivezu/VevivOzovivezuRules.h"

#include "themes/common/CellRules.h"
#include "util/Draw.h"

#include <algorithm>

void VevivOzovivezuRules::afterSpecials(Spin& spin, int specials) {
    m_columns.clear();
    if (!spin.mode.inFreeSpins || spin.respins.left != 0 || specials >= row().specialsToStart) {
        return;
    }
    const int wanted = Draw::weightedAfterFirst(spin.random, spin.level.vecRandomChangeBigSymbolProb);
    // The wilds drawn go; the columns are written once the reels stop.
    rulekit::replaceWithPaySymbols(spin.random, spin.grid, SYMBOL_WILD);
    std::vector<int> reels = rulekit::reelsWithout(spin.grid, {SYMBOL_SCATTER, SYMBOL_BONUS});
    for (int reel : rulekit::chooseReels(spin.random, std::move(reels), wanted)) {
        m_columns.insert(m_columns.begin(), reel);
    }
}

void VevivOzovivezuRules::present() {
    LinkRules::present();
    m_presentedColumns = m_columns;
}

void VevivOzovivezuRules::stopping(Spin& spin) {
    if (m_presentedColumns.empty()) {
        return;
    }
    rulekit::wildReels(spin.grid, m_presentedColumns);
    spin.evaluateLines();
    spin.effects.add(kWildColumns);
}

void VevivOzovivezuRules::queueScatterShow(Spin& spin) {
    LinkRules::queueScatterShow(spin);
    m_offer = 0;
    if (spin.mode.inFreeSpins) {
        // In free spins three to five scatters show and mark the spins they add.
        return;
    }
    spin.effects.remove(kChoice);
    spin.effects.remove(kFreeSpinBar);
    if (spin.effects.contains(EFFECT_FREE_SPIN)) {
        // The free spins won are not started: the choice offers five of them, or a round.
        spin.effects.remove(EFFECT_FREE_SPIN);
        m_offer = kOfferedFreeSpins;
        spin.freeSpins.awarded = kOfferedFreeSpins;
        spin.effects.add(kChoice);
    }
}

void VevivOzovivezuRules::afterLocking(Spin& spin) {
    if (!roundRunning()) {
        return;
    }
    if (phase() == Phase::Triggered) {
        m_grandReward.reset();
    }
    if (!m_grandReward && std::ssize(roundSpecials()) >= kGrandRewardFrom) {
        const auto index = static_cast<std::size_t>(
            Draw::weightedAfterFirst(spin.random, spin.level.vecRandomFullLightingRewardProb));
        // An index past the table gives the first multiple.
        const int multiple = index < kGrandRewards.size() ? kGrandRewards[index] : kGrandRewards.front();
        m_grandReward = multiple > 0 ? LinkExtra{.multiple = multiple} : LinkExtra{.tier = JACKPOT_GRAND};
    }
}

std::vector<LinkExtra> VevivOzovivezuRules::roundExtras() const {
    if (phase() != Phase::Collecting || !m_grandReward) {
        return {};
    }
    return {*m_grandReward};
}
