/*
 * Decides the centre symbol and what it brings, then carries that out when the reels stop. drawn
 * sets the spread cells or the big wild's reel aside and prices the grid without those wilds;
 * stopped presents the choice, writes the wilds and adds the effect for the screen. stopped relies
 * on drawn having run for the same spin.
 */
#include "themes/zizo/ZizoRules.h"

#include "util/Draw.h"

using namespace rulekit;

namespace {

enum Centre { kBonusCentre = 0, kWildCentre = 1 };

} // namespace

// ---- While the outcome is drawn.

void ZizoRules::drawn(Spin& spin) {
    replaceWithPaySymbols(spin.random, spin.grid, SYMBOL_SCATTER);
    replaceWithPaySymbols(spin.random, spin.grid, SYMBOL_BONUS);
    // The first entry is what the others are drawn against: {1, 0, 1} gives index 1, the wild, and
    // {1, 1} gives index 0, the bonus. Any other result leaves a pay symbol.
    const int centre = drawAgainstFirst(spin.random, spin.level.vecSymbolChangeToWildProb);
    if (centre == kBonusCentre) {
        spin.grid.put(kCentre, SYMBOL_BONUS);
    } else if (centre == kWildCentre) {
        spin.grid.put(kCentre, SYMBOL_WILD);
    } else {
        // The upper bound is exclusive, so the + 1 keeps SYMBOL_SCORE_1 in the draw.
        spin.grid.put(kCentre, Draw::below(spin.random, SYMBOL_SCORE_1 + 1));
    }
    // Done whatever the centre is, so that no cells of an earlier spin are presented.
    m_changeToWild.restart();
    if (centre == kWildCentre) {
        const int count = drawAgainstFirst(spin.random, spin.level.vecRandChangeToWildProb);
        m_changeToWild.working() = Draw::sample(spin.random, ordinaryCells(spin.grid), count);
    } else if (centre == kBonusCentre) {
        m_bigWildCol =
            drawWeightedAfterFirstFitting(spin.random, spin.level.vecRandomChangeBigPro, [](int reel) {
                return reel == 1 || reel == 3;
            }).value_or(kFallbackReel);
    }
    // The chosen cells and reel keep their symbols until the reels stop.
    spin.evaluateLines();
    spin.reelRuns = ReelRuns::FromScatters;
}

// ---- When the reels have stopped.

void ZizoRules::stopped(Spin& spin) {
    m_changeToWild.present();
    // Without a bonus centre this is still the reel of an earlier spin, or -1, so the centre is
    // checked before it is used.
    m_bigWildStoreCol = m_bigWildCol;
    const TAG_SYMBOL_TYPE centre = spin.grid.at(kCentre);
    if (centre == SYMBOL_WILD) {
        for (const MatrixPos& cell : m_changeToWild.presented()) {
            spin.grid.put(cell, SYMBOL_WILD);
        }
        repeatAddEffect(spin);
        spin.effects.add(kSpread);
    } else if (centre == SYMBOL_BONUS && m_bigWildStoreCol >= 0) {
        fillReel(spin.grid, m_bigWildStoreCol, SYMBOL_WILD);
        // The big wild fills reel 1 or 3 and the centre lies on reel 2, so it needs a write of its
        // own.
        spin.grid.put(kCentre, SYMBOL_WILD);
        repeatAddEffect(spin);
        spin.effects.add(kBigWild);
    } else {
        repeatAddEffect(spin);
    }
}
