#include "themes/sleepingbeauty/SleepingBeautyRules.h"

#include "engine/core/Random.h"
#include "util/Draw.h"

#include <algorithm>

using namespace rulekit;

// ---- While the outcome is drawn.

void SleepingBeautyRules::drawn(Spin& spin) {
    m_pairs.restart();
    m_bonusPresent = false;
    if (spin.mode.inFreeSpins) {
        placeFreeSpinBonuses(spin);
    }
    std::vector<MatrixPos> bonuses = spin.grid.holding({SYMBOL_BONUS});
    if (bonuses.empty()) {
        // A free spin whose own bonus symbols went is priced again, so that it pays what it shows.
        if (spin.mode.inFreeSpins) {
            spin.evaluateLines();
        }
        return;
    }
    m_bonusPresent = true;
    const bool pairing = pairingHappens(spin);
    // The only 9s left are the partners placed below.
    replaceWithPaySymbols(spin.random, spin.grid, SYMBOL_SCORE_9);
    if (pairing) {
        pairBonuses(spin, std::move(bonuses));
    }
    spin.evaluateLines();
    spin.reelRuns = ReelRuns::FromScatters;
}

void SleepingBeautyRules::placeFreeSpinBonuses(Spin& spin) const {
    replaceWithPaySymbols(spin.random, spin.grid, SYMBOL_BONUS);
    const int count = Draw::weightedAfterFirst(spin.random, spin.level.vecRandomChangeSymbolProb);
    writeAtRandom(spin.random, spin.grid,
                  oneCellEachReel(spin.random, spin.grid, {SYMBOL_SCATTER, SYMBOL_BONUS, SYMBOL_WILD}), count,
                  SYMBOL_BONUS);
}

bool SleepingBeautyRules::pairingHappens(Spin& spin) const {
    if (spin.mode.inFreeSpins) {
        return Draw::weightedAfterFirst(spin.random, spin.level.vecRandomChangeBigPro) != 0;
    }
    return Draw::weightedAfterFirst(spin.random, spin.level.vecFsBonusProb) != 0;
}

void SleepingBeautyRules::pairBonuses(Spin& spin, std::vector<MatrixPos> bonuses) {
    // A partner's reel shows no bonus symbol, nor a scatter when the spin wins free spins.
    std::vector<int> reels = spin.effects.contains(EFFECT_FREE_SPIN)
                                 ? reelsWithout(spin.grid, {SYMBOL_BONUS, SYMBOL_SCATTER})
                                 : reelsWithout(spin.grid, {SYMBOL_BONUS});
    // More bonus symbols than reels for partners: those over turn into pay symbols, 9 included.
    while (bonuses.size() > reels.size()) {
        const MatrixPos cell = Draw::take(spin.random, bonuses);
        spin.grid.put(cell, spin.random.between(SYMBOL_SCORE_9, SYMBOL_SCORE_1));
    }
    for (const MatrixPos& bonus : bonuses) {
        const int reel = Draw::take(spin.random, reels);
        const MatrixPos partner{.x = Draw::below(spin.random, spin.grid.rowsOn(reel)), .y = reel};
        spin.grid.put(partner, SYMBOL_SCORE_9);
        m_pairs.working().push_back({.first = bonus, .second = partner});
    }
}

// ---- When the reels have stopped.

void SleepingBeautyRules::stopped(Spin& spin) {
    preStoreEffectDate();
    if (!m_bonusPresent) {
        return;
    }
    for (const ChangeWildPair& pair : m_pairs.working()) {
        if (spin.mode.inFreeSpins) {
            fillReel(spin.grid, pair.second.y, SYMBOL_WILD);
        } else {
            spin.grid.put(pair.second, SYMBOL_WILD);
        }
        spin.grid.put(pair.first, SYMBOL_WILD);
    }
    repeatAddEffect(spin);
    if (!m_pairs.working().empty()) {
        spin.effects.add(spin.mode.inFreeSpins ? kPairBigWilds : kPairWilds);
    }
}
