/*
 * Changes the drawn grid around a big wild and tells the screen which effects to play. The work is
 * split in two: drawn plans the spin and may already alter the grid, and stopped lays the planned
 * wilds over it, adds the effect and saves the results for the screen. Between spins,
 * m_nextBigWildPos holds the plan and m_bigWildStore the anchors that stood after the last stop;
 * comparing the two reveals a jump. A base game spin clears both, so that the next free spin
 * starts a new big wild.
 */
#include "themes/zurozarore/ZurozarOreRules.h"

#include "themes/common/CellRules.h"
#include "util/Draw.h"

namespace {

constexpr int kMiddleReel = 2;
/// The lowest and highest types that take the place of a replaced symbol: never a partner.
constexpr int kLowestOther = 2;
constexpr int kHighestOther = 8;
/// The top row of the middle reel, whose big wild then stands on rows 1 to 4.
constexpr int kTopOfMiddle = 4;

// The draw covers seven values, 0 to 6, which become types 2 to 8.
int otherSymbol(Spin& spin) {
    return kLowestOther + Draw::below(spin.random, kHighestOther - kLowestOther + 1);
}

} // namespace

void ZurozarOreRules::replaceOneValidToOther(Spin& spin, int type) {
    for (const MatrixPos& cell : spin.grid.holding({type})) {
        int other = otherSymbol(spin);
        // Draws again until the type differs. Kinds 0 and 1 lie below the range, so for them the
        // first draw stands.
        while (other == type) {
            other = otherSymbol(spin);
        }
        spin.grid.put(cell, other);
    }
}

void ZurozarOreRules::drawn(Spin& spin) {
    m_wildTypes.assign(static_cast<std::size_t>(spin.grid.reels()), 0);
    m_fullBigCol.clear();
    m_changeWildPos.clear();
    m_bigSymbolsCleared = false;
    m_placedBigWild.reset();
    m_reelWithoutAnticipation.reset();
    m_pricedGrid.reset();
    if (!spin.mode.inFreeSpins) {
        normalSpinFunc(spin);
        return;
    }
    replaceOneValidToOther(spin, SYMBOL_WILD);
    m_bigSymbolsCleared = true;
    if (!m_fsBigWildStart) {
        firstInFreeSpin(spin);
        return;
    }
    // From the second free spin on, m_nextBigWildPos is never empty: firstInFreeSpin put an anchor
    // in it, and it is only replaced by a list that has one.
    initNextBigWild(spin);
    judgeChangeBigWildCol(spin);
    spin.evaluateLines();
    m_pricedGrid = spin.grid;
    spin.reelRuns = ReelRuns::FromScattersAndBonus;
}

void ZurozarOreRules::normalSpinFunc(Spin& spin) {
    m_fsBigWildStart = false;
    m_bigWildStore.clear();
    m_nextBigWildPos.clear();
    for (int reel = 1; reel <= spin.grid.reels() - 2; ++reel) {
        const int start =
            reel < std::ssize(m_bigStarts) ? m_bigStarts[static_cast<std::size_t>(reel)] : kNoBigSymbol;
        // Four rows fit from row 0 on reels 1 to 3, and from row 1 only on the five-row middle
        // reel. Any other start means that the symbol is not whole.
        if (start == 0 || (start == 1 && reel == kMiddleReel)) {
            m_wildTypes[static_cast<std::size_t>(reel)] = 1;
            m_fullBigCol.push_back(reel);
        }
    }
    if (m_fullBigCol.empty()) {
        // The grid stands as the game priced it.
        m_pricedGrid = spin.grid;
        return;
    }
    // Both kinds leave the grid first, so that afterwards kSecondKind is held only by the cells
    // that turn wild at the stop.
    replaceOneValidToOther(spin, kSecondKind);
    replaceOneValidToOther(spin, kFirstKind);
    std::vector<MatrixPos> candidates = rulekit::ordinaryCells(spin.grid);
    const int count = Draw::weightedAfterFirst(spin.random, spin.level.vecRandChangeToWildProb);
    for (int drawn = 0; drawn < count && !candidates.empty(); ++drawn) {
        const MatrixPos cell = Draw::take(spin.random, candidates);
        spin.grid.put(cell, kSecondKind);
        m_changeWildPos.push_back(cell);
    }
}

void ZurozarOreRules::coverWithWild(Spin& spin, const MatrixPos& anchor) {
    for (int row = anchor.x; row < anchor.x + kBigWildRows; ++row) {
        spin.grid.put({row, anchor.y}, SYMBOL_WILD);
    }
}

void ZurozarOreRules::firstInFreeSpin(Spin& spin) {
    m_nextBigWildPos.clear();
    m_fsBigWildStart = true;
    const int reel = Draw::weightedAfterFirst(spin.random, spin.level.vecFsBigWildFullCol);
    // Only the middle reel has a fifth row, so only there can the anchor be row 0 or 1.
    const int row = reel == kMiddleReel ? Draw::below(spin.random, 2) : 0;
    m_nextBigWildPos.push_back({row, reel});
    // The pair is (reel, row), the reverse of MatrixPos, which takes the row first.
    m_placedBigWild = {reel, row};
    coverWithWild(spin, {row, reel});
    if (reel >= 0 && reel < std::ssize(m_wildTypes)) {
        m_wildTypes[static_cast<std::size_t>(reel)] = 1;
    }
    m_bigWildType = kFirstKind;
}

void ZurozarOreRules::initNextBigWild(Spin& spin) {
    for (int reel : {0, spin.grid.reels() - 1}) {
        for (int row = 0; row < spin.grid.rowsOn(reel); ++row) {
            // Clears both kinds from the two outer reels, where the big wild never jumps.
            if (const int type = spin.grid.at({row, reel}); type == kFirstKind || type == kSecondKind) {
                spin.grid.put({row, reel}, otherSymbol(spin));
            }
        }
    }
}

std::optional<MatrixPos> ZurozarOreRules::getOneColPosBySymbolType(Spin& spin, int reel, int type) {
    std::optional<MatrixPos> anchor;
    const int rows = spin.grid.rowsOn(reel);
    const auto anchorFor = [reel](int row) {
        // Rows 0 to 3 are covered from anchor 0, but the top of the middle reel needs anchor 1: a
        // partner in row 4 gives rows 1 to 4, one in row 3 gives rows 0 to 3.
        return MatrixPos{reel == kMiddleReel && row == kTopOfMiddle ? 1 : 0, reel};
    };
    // Each row that lacks the partner gets its own draw, which may put one in any row of the reel.
    // A later hit overrides an earlier anchor, and with no hit the result is empty.
    for (int row = 0; row < rows; ++row) {
        if (const int held = spin.grid.at({row, reel}); held == SYMBOL_SCATTER || held == SYMBOL_BONUS) {
            spin.grid.put({row, reel}, SYMBOL_SCORE_1);
        }
        if (spin.grid.at({row, reel}) == type) {
            anchor = anchorFor(row);
        } else if (Draw::weightedAfterFirst(spin.random, spin.level.vecRandomOneBoolTag) != 0) {
            const int placed = Draw::below(spin.random, rows);
            spin.grid.put({placed, reel}, type);
            anchor = anchorFor(placed);
        }
    }
    return anchor;
}

void ZurozarOreRules::judgeChangeBigWildCol(Spin& spin) {
    const int partner = m_bigWildType == kFirstKind ? kSecondKind : kFirstKind;
    const int standing = m_nextBigWildPos.front().y;
    std::vector<MatrixPos> kept;
    if (standing == 1 || standing == 3) {
        m_reelWithoutAnticipation = standing;
        if (const auto anchor = getOneColPosBySymbolType(spin, kMiddleReel, partner)) {
            kept.push_back(*anchor);
        }
    } else if (standing == kMiddleReel) {
        for (int reel : {1, 3}) {
            if (const auto anchor = getOneColPosBySymbolType(spin, reel, partner)) {
                kept.push_back(*anchor);
            }
        }
    }
    // Without a partner the old anchors remain, and stopped sees no jump.
    if (!kept.empty()) {
        m_nextBigWildPos = std::move(kept);
    }
}

void ZurozarOreRules::stopped(Spin& spin) {
    m_symbolStore = m_changeWildPos;
    m_fullBigColStore = m_fullBigCol;
    // Only the first anchors' reels are compared: a move from reel 2 to reels 1 and 3 compares 2
    // with 1 and counts as a jump.
    const bool jumps = spin.mode.inFreeSpins && !m_bigWildStore.empty() && !m_nextBigWildPos.empty() &&
                       m_bigWildStore.front().y != m_nextBigWildPos.front().y;
    if (spin.mode.inFreeSpins && !m_bigWildStore.empty()) {
        for (const MatrixPos& anchor : m_bigWildStore) {
            // The old reel is covered even when the wild jumps, so for that spin both the old and
            // the new places count as wild.
            coverWithWild(spin, anchor);
        }
        if (jumps) {
            for (const MatrixPos& anchor : m_nextBigWildPos) {
                coverWithWild(spin, anchor);
            }
        }
    } else {
        spin.grid.putAll(m_changeWildPos, SYMBOL_WILD);
    }
    rulekit::repeatAddEffectUnlessPriced(spin, m_pricedGrid);
    m_pricedGrid.reset();
    if (spin.mode.inFreeSpins && m_bigWildStore.empty()) {
        spin.effects.add(kFirstBigWild);
    } else if (jumps) {
        // The kind is swapped before it is stored below, so the screen draws the jump with the new
        // kind.
        m_bigWildType = m_bigWildType == kFirstKind ? kSecondKind : kFirstKind;
        spin.effects.add(kBigWildJumps);
    } else if (!spin.mode.inFreeSpins && !m_changeWildPos.empty()) {
        spin.effects.add(kSmallWilds);
    }
    m_enumTypeStore = m_bigWildType;
    // Saved last, because the tests above need the anchors of the spin before.
    m_bigWildStore = m_nextBigWildPos;
}
