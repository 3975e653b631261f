/*
 * Rewrites a spin's window in two phases and queues the machine's own effects. While the outcome
 * is drawn, cells are sorted into working lists and the window is priced without the coming wilds
 * and reel fills. When the reels stop, the lists are copied for the screen, those wilds and fills
 * are written, and the spin is priced again. The change type and the feature flag outlive a spin,
 * so the awarding spin steers the free spins after it.
 */
#include "themes/retired/zazariro/ZazariroRules.h"

#include "themes/common/CellRules.h"
#include "util/Draw.h"

#include <algorithm>

using namespace rulekit;

namespace {

/// The change types whose reels fill with two changed cells; the others need three.
constexpr TAG_SYMBOL_TYPE kLastOfTheTopThree = SYMBOL_SCORE_7;
constexpr std::size_t kTopThreeFill = 2;
constexpr std::size_t kOtherFill = 3;
constexpr std::size_t kMostScattersTurningWild = 2;

} // namespace

// ---- While the outcome is drawn.

void ZazariroRules::drawn(Spin& spin) {
    m_bonusPos = kNoCell;
    m_specialWild.clear();
    m_bonusChangeWild.clear();
    m_scatter.clear();
    m_specialSymbol.clear();
    m_changeToSame.clear();
    m_awardedFreeSpins = spin.freeSpins.awarded;
    if (spin.mode.inFreeSpins) {
        freespinPlayType(spin);
    } else {
        normalPlayType(spin);
    }
}

void ZazariroRules::replaceOneValidToOther(Spin& spin, TAG_SYMBOL_TYPE type) const {
    for (const MatrixPos& cell : spin.grid.holding({type})) {
        const std::optional<int> other = drawBelowFitting(
            spin.random, kPaySymbolCount, [&](int drawn) { return drawn != type && drawn != m_changeType; });
        spin.grid.put(cell, other.value_or(SYMBOL_SCORE_1));
    }
}

void ZazariroRules::normalPlayType(Spin& spin) {
    m_featureFlag = false;
    const std::vector<MatrixPos> wilds = spin.grid.holding({SYMBOL_WILD});
    const std::vector<MatrixPos> bonuses = spin.grid.holding({SYMBOL_BONUS});
    if (!bonuses.empty()) {
        m_bonusPos = bonuses.front();
        for (const MatrixPos& wild : wilds) {
            if (wild.x == m_bonusPos.x) {
                m_specialWild.push_back(wild);
            }
        }
    }
    for (const MatrixPos& wild : m_specialWild) {
        // Here x is the row and y the reel, so the walk follows the row from the wild towards the
        // bonus and leaves out both ends. A wild on reel 0 and a bonus on reel 4 list reels 1, 2
        // and 3; a wild next to the bonus lists none.
        const int step = wild.y < m_bonusPos.y ? 1 : -1;
        for (int reel = wild.y + step; reel != m_bonusPos.y; reel += step) {
            const MatrixPos cell{.x = m_bonusPos.x, .y = reel};
            if (!holds(m_bonusChangeWild, cell)) {
                m_bonusChangeWild.push_back(cell);
            }
        }
    }
    for (const MatrixPos& cell : m_bonusChangeWild) {
        // An inner wild is drawn along with the outer one; a scatter in between gives way.
        std::erase(m_specialWild, cell);
        // The scatter has to go before the pricing below, since the wild that covers its cell is
        // written only at the stop.
        if (spin.grid.at(cell) == SYMBOL_SCATTER) {
            spin.grid.put(cell, Draw::below(spin.random, kPaySymbolCount));
        }
    }
    spin.evaluateLines();
    spin.reelRuns = ReelRuns::FromScatters;
}

void ZazariroRules::freespinPlayType(Spin& spin) {
    replaceOneValidToOther(spin, SYMBOL_BONUS);
    if (!m_guaranteed) {
        replaceOneValidToOther(spin, SYMBOL_WILD);
    }
    m_scatter = spin.grid.holding({SYMBOL_SCATTER});
    if (isPaySymbol(m_changeType)) {
        replaceOneValidToOther(spin, m_changeType);
    }
    const int count = Draw::weightedAfterFirst(spin.random, spin.level.vecRandomChangeSymbolProb);
    if (m_awardedFreeSpins < 1 && !m_guaranteed) {
        std::vector<MatrixPos> candidates =
            oneCellEachReel(spin.random, spin.grid, {SYMBOL_SCATTER, SYMBOL_BONUS, SYMBOL_WILD});
        for (int placed = 0; placed < count && !candidates.empty(); ++placed) {
            const auto chosen = candidates.begin() + Draw::below(spin.random, std::ssize(candidates));
            spin.grid.put(*chosen, m_changeType);
            m_specialSymbol.push_back(*chosen);
            candidates.erase(chosen);
        }
    } else if (m_awardedFreeSpins >= 1) {
        // An awarding spin uses only reels without scatters, so the scatters stay as drawn.
        // Erasing each used reel keeps it to one change symbol a reel.
        std::vector<int> reels = reelsWithout(spin.grid, {SYMBOL_SCATTER});
        for (int placed = 0; placed < count && !reels.empty(); ++placed) {
            const auto chosen = reels.begin() + Draw::below(spin.random, std::ssize(reels));
            const MatrixPos cell{.x = Draw::below(spin.random, spin.grid.rowsOn(*chosen)), .y = *chosen};
            spin.grid.put(cell, m_changeType);
            m_specialSymbol.push_back(cell);
            reels.erase(chosen);
        }
    }
    // Types up to SYMBOL_SCORE_7 need two placed cells, later ones three. Two cells on reels of
    // three rows leave 2 x 2 = 4 cells to fill. With too few, the list is emptied, but the symbols
    // already placed stay in the window.
    const std::size_t needed = m_changeType <= kLastOfTheTopThree ? kTopThreeFill : kOtherFill;
    if (m_specialSymbol.size() >= needed) {
        for (const MatrixPos& special : m_specialSymbol) {
            for (const MatrixPos& cell : cellsOfReel(spin.grid, special.y)) {
                if (cell.x != special.x) {
                    m_changeToSame.push_back(cell);
                }
            }
        }
        // Without this the fill at the stop could cover a scatter, or the wild that it has just
        // become.
        std::erase_if(m_changeToSame, [this](const MatrixPos& cell) { return holds(m_scatter, cell); });
    } else {
        m_specialSymbol.clear();
    }
    spin.evaluateLines();
    spin.reelRuns = ReelRuns::FromScatters;
}

// ---- When the reels have stopped.

void ZazariroRules::present() {
    // The screen reads these copies, so the next outcome can fill the working lists without
    // disturbing the spin on show. The change type needs no copy, as drawing never writes it.
    m_bonusPosStore = m_bonusPos;
    m_specialWildStore = m_specialWild;
    m_bonusChangeWildStore = m_bonusChangeWild;
    m_scatterStore = m_scatter;
    m_specialSymbolStore = m_specialSymbol;
    m_changeToSameStore = m_changeToSame;
    m_freeSpinStore = m_awardedFreeSpins;
}

void ZazariroRules::stopped(Spin& spin) {
    present();
    if (!spin.mode.inFreeSpins) {
        spin.grid.putAll(m_bonusChangeWild, SYMBOL_WILD);
    } else if (m_featureFlag) {
        if (!m_scatter.empty() && m_scatter.size() <= kMostScattersTurningWild) {
            spin.grid.putAll(m_scatter, SYMBOL_WILD);
        }
        spin.grid.putAll(m_changeToSame, m_changeType);
    }
    // The pricing follows the writes above, because it has to see the new wilds and filled reels.
    repeatAddEffect(spin);
    // The flag is still up during the free spins, so winning more of them keeps the change type
    // instead of drawing another.
    if (spin.freeSpins.awarded > 0 && !m_featureFlag) {
        m_featureFlag = true;
        const int drawn = Draw::weightedAfterFirst(spin.random, spin.level.vecRandomOneSymbolType);
        // Picks 1 to 11 name symbol types 1 to 11; any other names 0.
        m_changeType = drawn >= 1 && drawn <= SYMBOL_WILD ? drawn : SYMBOL_SCORE_9;
        spin.effects.add(kChangeType);
    }
    if (spin.mode.inFreeSpins && !m_specialSymbol.empty()) {
        spin.effects.add(kChangeToSame);
    }
    if (m_bonusPos.y != -1 && !m_specialWild.empty()) {
        spin.effects.add(kBonusWilds);
    }
}
