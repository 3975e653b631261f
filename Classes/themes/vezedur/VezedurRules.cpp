/*
 * Decides what a free spin holds, in two stages. `drawn` chooses a fixed wild reel or a meteorite
 * spin, writes it to the grid and the working strike, and evaluates the lines; `stopped` presents
 * that strike and turns a meteorite spin's cells wild. The next fixed reel is drawn against the
 * presented strike, so each spin must be stopped before the following one is drawn.
 */
#include "themes/vezedur/VezedurRules.h"

#include <cstdlib>

namespace {

constexpr std::initializer_list<TAG_SYMBOL_TYPE> kChoiceSymbols{SYMBOL_SCORE_1, SYMBOL_SCORE_2,
                                                                SYMBOL_SCORE_3};

} // namespace

void VezedurRules::drawn(Spin& spin) {
    m_strike.restart();
    if (spin.mode.inFreeSpins) {
        // A result of 0 means a meteorite spin, any other a fixed reel.
        const bool fixedReelSpin = Draw::weightedAfterFirst(spin.random, spin.level.vecFsBonusProb) != 0;
        const std::optional<int> reel = fixedReelSpin ? drawFixedReel(spin) : std::nullopt;
        // A table that weighs only the neighbours of the last fixed reel gives a meteorite spin instead.
        if (reel) {
            m_strike.working().fixedReel = *reel;
            rulekit::fillReel(spin.grid, *reel, SYMBOL_WILD);
        } else {
            // The count is settled before the cells are collected, so symbols just added are
            // struck and those replaced are not.
            ctrlChoiceSymbolCount(spin);
            m_strike.working().wildCells = spin.grid.holding(kChoiceSymbols);
        }
    }
    // The lines see a fixed wild reel here, but a meteorite spin's cells still hold their choice
    // symbols until `stopped`.
    spin.evaluateLines();
    spin.reelRuns = ReelRuns::FromScattersAndBonus;
}

std::optional<int> VezedurRules::drawFixedReel(Spin& spin) const {
    const int last = m_strike.presented().fixedReel;
    // After reel 2, reels 1 and 3 are refused while 2 may come again. The bound guards against a
    // table with more weights than the grid has reels.
    return rulekit::drawWeightedAfterFirstFitting(
        spin.random, spin.level.vecRandomChangeBigPro,
        [&](int reel) { return reel < spin.grid.reels() && std::abs(reel - last) != 1; });
}

void VezedurRules::ctrlChoiceSymbolCount(Spin& spin) const {
    std::vector<MatrixPos> current = spin.grid.holding(kChoiceSymbols);
    const int target = Draw::weightedAfterFirst(spin.random, spin.level.vecRandomChangeSymbolProb);
    const int count = static_cast<int>(current.size());
    if (target < count) {
        // The cell is drawn before its symbol: two draws in one call's arguments come in no set order.
        for (int taken = 0; taken < count - target; ++taken) {
            const MatrixPos cell = Draw::take(spin.random, current);
            // The draw stays below SYMBOL_SCORE_3, the lowest choice symbol, so a replacement
            // can't count as one again. With five on the grid and a target of 3, two cells are
            // replaced.
            spin.grid.put(cell, Draw::below(spin.random, SYMBOL_SCORE_3));
        }
    } else if (target > count) {
        // Scatters are kept when this spin awards free spins; bonus symbols are not.
        std::vector<MatrixPos> allowed =
            spin.effects.contains(EFFECT_FREE_SPIN)
                ? spin.grid.notHolding(
                      {SYMBOL_SCORE_1, SYMBOL_SCORE_2, SYMBOL_SCORE_3, SYMBOL_WILD, SYMBOL_SCATTER})
                : spin.grid.notHolding({SYMBOL_SCORE_1, SYMBOL_SCORE_2, SYMBOL_SCORE_3, SYMBOL_WILD});
        // If the allowed cells run out first, the count stays under the target.
        for (int added = 0; added < target - count && !allowed.empty(); ++added) {
            const MatrixPos cell = Draw::take(spin.random, allowed);
            spin.grid.put(cell,
                          SYMBOL_SCORE_3 + Draw::below(spin.random, SYMBOL_SCORE_1 - SYMBOL_SCORE_3 + 1));
        }
    }
}

void VezedurRules::stopped(Spin& spin) {
    // A last free spin that awards new ones doesn't end the round.
    m_roundEnded = spin.mode.inFreeSpins && spin.effects.contains(EFFECT_FREE_SPIN_OVER) &&
                   !spin.effects.contains(EFFECT_FREE_SPIN);
    // Must precede the reads of `presented()` below. It also runs outside free spins, ahead of the
    // early return.
    m_strike.present();
    if (!spin.mode.inFreeSpins || m_strike.presented().fixedReel != -1) {
        return;
    }
    const std::vector<MatrixPos>& wilds = m_strike.presented().wildCells;
    spin.grid.putAll(wilds, SYMBOL_WILD);
    rulekit::repeatAddEffect(spin);
    // A drawn target of 0 can leave no cells, and then no strike is played.
    if (!wilds.empty()) {
        spin.effects.add(kMeteorite);
    }
}
