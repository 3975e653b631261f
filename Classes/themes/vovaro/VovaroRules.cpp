/*
 * Settles each spin in two steps. `drawn` fixes the wild types of the big symbols, the free-spin
 * wild column and the cells of the small wilds; `stopped` writes those small wilds onto the grid,
 * evaluates the lines and adds the effects. The big-symbol starts must be set before `drawn`,
 * which reads them and, in free spins, overwrites them. Wild types and a pending choice carry over
 * from spin to spin, while the flags, the small wilds and the full wild reel are reset by each
 * `drawn`.
 */
#include "themes/vovaro/VovaroRules.h"

#include "themes/common/CellRules.h"
#include "util/Draw.h"

namespace {

constexpr int kFirstBigReel = 1;
constexpr int kSecondBigReel = 3;

} // namespace

// A reel outside the array reads as 0, the same value as `kPlainBigWild`, so a caller cannot tell
// the two apart.
int VovaroRules::wildType(int reel) const {
    return reel >= 0 && reel < std::ssize(m_wildTypes) ? m_wildTypes[static_cast<std::size_t>(reel)] : 0;
}

void VovaroRules::setWildType(int reel, int type) {
    if (reel >= 0 && reel < std::ssize(m_wildTypes)) {
        m_wildTypes[static_cast<std::size_t>(reel)] = type;
    }
}

// The starts list may be empty or shorter than the grid; a reel it does not reach counts as not
// whole.
bool VovaroRules::startsWhole(int reel) const {
    return reel >= 0 && reel < std::ssize(m_bigStarts) && m_bigStarts[static_cast<std::size_t>(reel)] == 0;
}

void VovaroRules::drawn(Spin& spin) {
    m_oneColFullWild = m_threeColFullWild = false;
    m_smallWilds.clear();
    m_fullWildReel.reset();
    m_bigSymbolsCleared = false;

    drawWildTypes(spin);
    if (spin.mode.inFreeSpins) {
        drawFreeSpinColumn(spin);
    }
    // This follows the free-spin column, which changes both starts and types. With reels 1 and 3
    // whole and both of type 1, reel 1 is set to 0, and that 0 lasts into later spins until
    // another draw replaces it.
    if (startsWhole(kFirstBigReel) && startsWhole(kSecondBigReel) &&
        wildType(kFirstBigReel) == kSpecialBigSymbol && wildType(kSecondBigReel) == kSpecialBigSymbol) {
        setWildType(kFirstBigReel, kPlainBigWild);
    }
    m_oneColFullWild = startsWhole(kFirstBigReel) && wildType(kFirstBigReel) == kSpecialBigSymbol;
    m_threeColFullWild = startsWhole(kSecondBigReel) && wildType(kSecondBigReel) == kSpecialBigSymbol;
    if (m_oneColFullWild || m_threeColFullWild) {
        drawSmallWilds(spin);
    }
}

void VovaroRules::drawWildTypes(Spin& spin) {
    for (int reel : {kFirstBigReel, kSecondBigReel}) {
        // A draw of 2 or more leaves the type of the last spins.
        if (const int type = Draw::weightedAfterFirst(spin.random, spin.level.vecRandomChangeSymbolProb);
            type <= kSpecialBigSymbol) {
            setWildType(reel, type);
        }
    }
}

void VovaroRules::drawFreeSpinColumn(Spin& spin) {
    bool changed = rulekit::replaceWithPaySymbols(spin.random, spin.grid, SYMBOL_WILD) > 0;
    m_bigSymbolsCleared = true;
    for (int reel : {kFirstBigReel, kSecondBigReel}) {
        if (reel < std::ssize(m_bigStarts)) {
            m_bigStarts[static_cast<std::size_t>(reel)] = kNotWhole;
        }
    }
    if (Draw::weightedAfterFirst(spin.random, spin.level.vecFsBonusProb) != 0) {
        const int reel = Draw::weightedAfterFirst(spin.random, spin.level.vecRandomChangeBigPro);
        if (reel >= 0 && reel < spin.grid.reels()) {
            m_fullWildReel = reel;
            // With four starts and reel 4 drawn, the list grows to five. Reels other than 1 and 3
            // can become the column too, but they set neither whole-reel flag and so bring no
            // small wilds.
            if (reel >= std::ssize(m_bigStarts)) {
                m_bigStarts.resize(static_cast<std::size_t>(reel) + 1, kNotWhole);
            }
            m_bigStarts[static_cast<std::size_t>(reel)] = 0;
            for (int row = 0; row < spin.grid.rowsOn(reel); ++row) {
                spin.grid.put({row, reel}, SYMBOL_WILD);
            }
            setWildType(reel, kSpecialBigSymbol);
            changed = true;
        }
    }
    if (changed) {
        spin.evaluateLines();
    }
}

void VovaroRules::drawSmallWilds(Spin& spin) {
    const std::vector<MatrixPos> candidates = rulekit::ordinaryCells(spin.grid);
    // Drawn below the row's declared total, as the outcome control's count of change wilds is, and drawn
    // even when no cell is left to take a wild.
    const int count =
        std::min<int>(rulekit::drawAgainstFirst(spin.random, spin.level.vecRandChangeToWildProb),
                      static_cast<int>(candidates.size()));
    // Drawn with replacement: a cell may come twice.
    for (int drawn = 0; drawn < count; ++drawn) {
        m_smallWilds.push_back(Draw::pick(spin.random, candidates));
    }
}

void VovaroRules::stopped(Spin& spin) {
    // Copied even when empty, so the cells of an earlier spin do not linger on the screen.
    present();
    if (!m_smallWilds.empty()) {
        spin.grid.putAll(m_smallWilds, SYMBOL_WILD);
    }
    spin.evaluateLines();
    // The types are read again because `setWildType` is public and may have changed one since
    // `drawn`. The effect is added even if the draw gave no small wilds.
    if ((m_oneColFullWild && wildType(kFirstBigReel) == kSpecialBigSymbol) ||
        (m_threeColFullWild && wildType(kSecondBigReel) == kSpecialBigSymbol)) {
        spin.effects.add(kSmallWilds);
    }
    if (spin.effects.contains(EFFECT_BONUS)) {
        // The value 5 fills two of the three places, so an even draw offers it twice as often as
        // 8.
        m_nextFreeSpinTime =
            kOfferedSpins[static_cast<std::size_t>(Draw::below(spin.random, kOfferedSpins.size()))];
        spin.freeSpins.awarded = m_nextFreeSpinTime;
        m_choicePending = true;
        spin.effects.add(kChoice);
    }
}
