/*
 * Rewrites a drawn grid so that it shows a drawn number of wilds, the rapid symbols, and turns
 * them into wins and effects once the reels stop. drawn() resets the spin's state, applies the
 * picked play types in free spins, fits the wilds to the target and gives them looks. stopped()
 * copies that state for the screen, puts bonus symbols where the bonus look was shown, prices
 * again where needed and queues the effects. It reads the fields drawn() left, so the two have to
 * run in that order for each spin.
 */
#include "themes/ruvudarav/RuvudAravRules.h"

#include "themes/common/CellRules.h"
#include "util/Draw.h"

#include <algorithm>

namespace {

constexpr int kPaySymbols = 9;

TAG_SYMBOL_TYPE drawPaySymbol(engine::Random& random) {
    return Draw::below(random, kPaySymbols);
}

SepcialSymbolInfo lookAt(const MatrixPos& cell, const char* look) {
    return SepcialSymbolInfo{.symbolType = SYMBOL_WILD,
                             .iconType = SYMBOL_WILD,
                             .ccbName = look,
                             .pos = {.x = cell.x, .y = cell.y}};
}

int wildsShown(const SymbolGrid& grid) {
    int wilds = 0;
    for (int reel = 0; reel < grid.reels(); ++reel) {
        for (int row = 0; row < grid.rowsOn(reel); ++row) {
            wilds += grid.at({.x = row, .y = reel}) == SYMBOL_WILD ? 1 : 0;
        }
    }
    return wilds;
}

} // namespace

// Replaces the previous pick's result as a whole. drawn() reads the play types only in free spins,
// and stopped() clears them when the round ends.
void RuvudAravRules::setFsPlayTypeAndFsTimes(std::vector<REPIDFIRE_CHOICE_ITEM> types, int times,
                                             bool doubleWin) {
    m_playTypes = std::move(types);
    m_freeSpinTimes = times;
    m_doubleWin = doubleWin;
}

// ---- The grid drawn.

void RuvudAravRules::drawn(Spin& spin) {
    m_scatters.clear();
    m_rapid.clear();
    m_rapidCount = 0;
    m_gridChanged = false;
    m_scattersShown = false;
    m_finalMultiplier = 1;
    m_looks.clear();
    m_pricedGrid.reset();

    // The play types go before the rapid count, because showScatters() may put a scatter over a
    // wild, which must not be counted any more.
    if (spin.mode.inFreeSpins) {
        for (const REPIDFIRE_CHOICE_ITEM type : m_playTypes) {
            applyPlayType(spin, type);
        }
    }

    // Kept now because the flag in the spin is cleared below, once the target and the looks have
    // been drawn.
    const bool forced = spin.bigWinOwed;
    bool freeSpinRapid = false;
    const int target = drawTarget(spin, freeSpinRapid);

    std::vector<MatrixPos>& rapid = m_drawnRapid;
    rulekit::holdingInto(spin.grid, SYMBOL_WILD, rapid);
    m_rapidCount = static_cast<int>(rapid.size());
    adjustToTarget(spin, rapid, target);
    // The cells are kept only for a count that reaches the ladder, while m_rapidCount holds any
    // count, so the cell list may be empty beside a count of 1 to 4.
    if (std::ssize(rapid) >= rapid::kLowestRow) {
        m_rapid = rapid;
    }
    chooseLooks(spin, rapid, forced, freeSpinRapid);

    // Only the award is noted here; the spins themselves are added to those left in stopped().
    if (m_scattersShown) {
        spin.freeSpins.awarded = m_freeSpinTimes;
    }
    // The six rapid symbols are the big win that was owed.
    spin.bigWinOwed = false;
    // The stop prices the grid again only when it is not the one priced here, or by the game as drawn where
    // a pricing again would give the spin back as it stands.
    if (m_gridChanged || rulekit::pricingAgainKeepsSpin(spin)) {
        m_pricedGrid = spin.grid;
    }
}

int RuvudAravRules::drawTarget(Spin& spin, bool& freeSpinRapid) const {
    const rapid::RapidCount drawn =
        rapid::drawCount(spin, spin.bigWinOwed ? std::optional(kForcedCount) : std::nullopt);
    freeSpinRapid = drawn.fromFreeSpinTable;
    return drawn.count;
}

// Brings the wilds to the target where the rules allow it. With target 7 and 5 drawn, two are
// added; with target 6 and 8 drawn, two are cut. With target 3 and 6 drawn, only two are cut, down
// to 4, and with target 3 and 4 drawn nothing changes.
void RuvudAravRules::adjustToTarget(Spin& spin, std::vector<MatrixPos>& rapid, int target) {
    // Five or more are cut to the target; four or fewer are never more than four.
    const int most = target >= rapid::kLowestRow ? target : rapid::kMostBelowLadder;
    // Signed on purpose: it is negative when the grid holds more wilds than the target.
    const auto missing = target - std::ssize(rapid);
    bool changed = false;
    // The cells open to more are listed only for a spin that lacks some.
    std::vector<MatrixPos>& free = m_free;
    free.clear();
    if (missing > 0 && std::ssize(rapid) <= most) {
        for (int reel = 0; reel < spin.grid.reels(); ++reel) {
            for (int row = 0; row < spin.grid.rowsOn(reel); ++row) {
                const MatrixPos cell{.x = row, .y = reel};
                if (const TAG_SYMBOL_TYPE type = spin.grid.at(cell);
                    type != SYMBOL_WILD && type != SYMBOL_SCATTER) {
                    free.push_back(cell);
                }
            }
        }
    }
    if (std::ssize(rapid) > most) {
        // Each cell is drawn before its symbol: two draws in one call's arguments come in no set order.
        while (std::ssize(rapid) > most) {
            const MatrixPos cell = Draw::take(spin.random, rapid);
            spin.grid.put(cell, drawPaySymbol(spin.random));
        }
        changed = true;
    } else if (missing > 0 && std::ssize(free) >= missing) {
        for (int added = 0; added < missing; ++added) {
            const MatrixPos cell = Draw::take(spin.random, free);
            spin.grid.put(cell, SYMBOL_WILD);
            rapid.push_back(cell);
        }
        changed = true;
    }
    if (changed) {
        // The wins were worked out for the old grid, so the lines are evaluated again before
        // anything reads them.
        spin.evaluateLines();
        m_rapidCount = static_cast<int>(rapid.size());
        m_gridChanged = true;
    }
}

// Draws a look for each rapid symbol by the kind of spin; null means the plain wild and leaves no
// entry in m_looks. The second wild look comes only below the ladder, so a ladder's symbols all
// count in m_jackpotSymbols. In the base game below the ladder the four equal slots give one
// second wild, two bonus looks and one plain.
void RuvudAravRules::chooseLooks(Spin& spin, const std::vector<MatrixPos>& rapid, bool forced,
                                 bool freeSpinRapid) {
    const bool ladder = std::ssize(rapid) >= rapid::kLowestRow;
    for (const MatrixPos& cell : rapid) {
        const char* look = nullptr;
        if (forced) {
            look = Draw::below(spin.random, 5) == 1 ? kBonusLook : nullptr;
        } else if (freeSpinRapid && ladder) {
            look = (Draw::raw(spin.random) & 1U) != 0 ? kBonusLook : nullptr;
        } else if (freeSpinRapid) {
            constexpr const char* kThirds[] = {kSecondWildLook, kBonusLook, nullptr};
            look = kThirds[Draw::below(spin.random, 3)];
        } else if (ladder) {
            look = Draw::below(spin.random, 3) < 2 ? kBonusLook : nullptr;
        } else {
            constexpr const char* kQuarters[] = {kSecondWildLook, kBonusLook, kBonusLook, nullptr};
            look = kQuarters[Draw::below(spin.random, 4)];
        }
        if (look) {
            m_looks.push_back(lookAt(cell, look));
        }
    }
}

void RuvudAravRules::applyPlayType(Spin& spin, REPIDFIRE_CHOICE_ITEM type) {
    switch (type) {
    case CHOICE_ITEM_SCATTER:
        return showScatters(spin);
    case CHOICE_ITEM_MULTIPLE:
        // Set afresh for each spin, since drawn() has just put the multiplier back to 1.
        m_finalMultiplier = m_doubleWin ? 2 : 1;
        return;
    default:
        return;
    }
}

/// No scatter of the drawn grid stays; sometimes two come onto one pay line instead, which grant the round's
/// spins again at the stop.
void RuvudAravRules::showScatters(Spin& spin) {
    const std::vector<MatrixPos> drawnScatters = spin.grid.holding({SYMBOL_SCATTER});
    for (const MatrixPos& cell : drawnScatters) {
        spin.grid.put(cell, drawPaySymbol(spin.random));
    }
    if (!drawnScatters.empty()) {
        spin.evaluateLines();
        m_gridChanged = true;
    }
    const auto& lines = spin.lines.payLines();
    if (Draw::weightedAfterFirst(spin.random, spin.level.vecFsShowTwoScatterPro) != 1 || lines.empty()) {
        return;
    }
    // A copy, because Draw::take() removes the entry it draws and the level's table has to stay
    // whole. With three reels listed, two remain to be used.
    std::vector<int> reels(spin.level.vecScatterShowColProb.begin(), spin.level.vecScatterShowColProb.end());
    Draw::take(spin.random, reels);
    const LineTypeTag& line = lines[static_cast<std::size_t>(Draw::below(spin.random, std::ssize(lines)))];
    for (std::size_t k = 0; k < reels.size() && k < std::size(line.rowOnReel); ++k) {
        const MatrixPos cell{.x = line.rowOnReel[k], .y = reels[k]};
        // A reel list that names a reel the window lacks places nothing there.
        if (spin.grid.contains(cell)) {
            spin.grid.put(cell, SYMBOL_SCATTER);
            m_scatters.push_back(cell);
        }
    }
    spin.evaluateLines();
    m_scattersShown = true;
    m_gridChanged = true;
}

// ---- The stop.

void RuvudAravRules::present() {
    // The screen reads these copies while effects play, so drawing the next spin can reset its own
    // lists without disturbing them.
    m_storedRapidCount = m_rapidCount;
    m_storedRapid = m_rapid;
    m_storedScatters = m_scatters;
}

void RuvudAravRules::stopped(Spin& spin) {
    m_jackpotSymbols = 0;
    present();
    int secondWilds = 0;
    // A look belongs to the rapid symbol drawn on its cell; a cell that holds none any more keeps its symbol.
    std::erase_if(m_looks,
                  [&](const SepcialSymbolInfo& look) { return spin.grid.at(look.pos) != SYMBOL_WILD; });
    for (const SepcialSymbolInfo& look : m_looks) {
        if (look.ccbName == kBonusLook) {
            spin.grid.put(look.pos, SYMBOL_BONUS);
            ++m_jackpotSymbols;
        } else if (look.ccbName == kSecondWildLook) {
            ++secondWilds;
        }
    }
    // The bonus looks are no longer wilds on the grid, so they were counted above; the wilds still
    // there include the second wild look, which does not count. Four rapid symbols with two bonus
    // looks, one second wild and one plain give 2 + 2 - 1 = 3.
    m_jackpotSymbols += wildsShown(spin.grid) - secondWilds;
    if (!m_looks.empty() || m_gridChanged) {
        rulekit::repeatAddEffectUnlessPriced(spin, m_pricedGrid);
    }
    m_pricedGrid.reset();

    const bool inFreeSpins = spin.mode.inFreeSpins;
    // Scatters that won free spins within free spins: their line wins are dropped and the pick's
    // number of spins is added instead.
    if (inFreeSpins && spin.effects.contains(EFFECT_FREE_SPIN)) {
        m_storedScatters = spin.grid.holding({SYMBOL_SCATTER});
        std::erase_if(spin.wins, [](const LineInfoTag& win) { return win.symbolType == SYMBOL_SCATTER; });
        spin.freeSpins.left += m_freeSpinTimes;
        spin.freeSpins.awarded = m_freeSpinTimes;
        spin.effects.add(kFreeSpinsAdded);
    }
    if (m_storedRapidCount > rapid::kMostBelowLadder) {
        spin.effects.add(kJackpot);
    }
    m_threeScatters.clear();
    // In the base game the same effect opens the pick, so no spins are added here.
    if (!inFreeSpins && spin.effects.contains(EFFECT_FREE_SPIN)) {
        m_threeScatters = spin.grid.holding({SYMBOL_SCATTER});
        spin.effects.add(kPepperPick);
    }
    // Has to come after the check for EFFECT_FREE_SPIN above: the effect added here would
    // otherwise pass that check and add the spins twice.
    if (m_scattersShown) {
        spin.freeSpins.left += m_freeSpinTimes;
        spin.effects.add(EFFECT_FREE_SPIN);
        spin.effects.add(kFreeSpinsAdded);
        // The spins just added keep the round going, so its end is taken back and the play types
        // below are not cleared.
        spin.effects.remove(EFFECT_FREE_SPIN_OVER);
    } else if (spin.effects.contains(EFFECT_FREE_SPIN_OVER)) {
        // m_doubleWin may keep its value, as drawing reads it only for a listed
        // CHOICE_ITEM_MULTIPLE.
        m_playTypes.clear();
        m_freeSpinTimes = 0;
    }

    // Bonus symbols set down above are rapid symbols in another look, so they earn neither a line
    // win nor the bonus effect. This follows the pricing, so that whatever it recorded for them
    // goes too.
    std::erase_if(spin.wins, [](const LineInfoTag& win) { return win.symbolType == SYMBOL_BONUS; });
    spin.effects.remove(EFFECT_BONUS);
    m_special = rapid::specialLines(spin.grid, spin.lines.payLines(), kRuvudAravBars);
    rapid::recordSpecialLines(spin.wins, m_special);
}
