/*
 * Draws, places and lights the coins of a link round, and sets the moving wilds of free spins. A
 * draw enters through drawSpecials, which settles a count and a list of cells and hands both to
 * place; afterSpecials then adds the wilds. The stop works from what the draw left: present copies
 * the wilds for the screen, and afterLocking updates the lit group in m_coins, by which
 * paidSpecials filters. The draw keeps its own record of that group in m_lighting, apart from
 * m_coins.
 */
#include "themes/dudorederav/DudorEderavRules.h"

#include "lines/CellSets.h"
#include "themes/common/CellRules.h"
#include "util/Draw.h"

#include <algorithm>

using rulekit::holds;

namespace {

void drop(std::vector<MatrixPos>& cells, const MatrixPos& cell) {
    std::erase(cells, cell);
}

/// The top row of reels 1 to 3, where the coins of a round that the player chose land, lit.
const std::vector<MatrixPos> kChosenCells{{.x = 2, .y = 1}, {.x = 2, .y = 2}, {.x = 2, .y = 3}};

constexpr int kHighestCode = 7 + JACKPOT_GRAND;
constexpr int kMinor = 7 + JACKPOT_MINOR;
constexpr int kMajor = 7 + JACKPOT_MAJOR;
/// The height of a moving wild.
constexpr int kWildHeight = 3;

} // namespace

// Runs near the head of each draw. When a win is owed while a round is running, neither branch
// applies, so the total is not drawn again halfway through.
void DudorEderavRules::getIsInBigWin(const Spin& spin) {
    if (!spin.bigWinOwed) {
        m_bigWinControl = false;
    } else if (!roundRunning()) {
        // A round under the control brings ten or eleven specials in all.
        m_bigWinControl = true;
        m_bigWinTotal = 10 + static_cast<int>(Draw::raw(spin.random) & 1U);
    }
}

void DudorEderavRules::clearFeature() {
    m_lighting = {};
    m_landing.clear();
    m_extra.clear();
    m_majorGiven = false;
    m_coins.clear();
}

// Leaves m_coins and m_lighting.lit alone, so paidSpecials and litCells can still answer for the
// round after stopped has called this; clearFeature wipes those.
void DudorEderavRules::clearPlan() {
    // A round's plan ends with it: a leftover count would keep every later spin from landing specials.
    m_controlled = false;
    m_planMade = false;
    m_triggerCount = 0;
    m_stillToCome = 0;
    m_extraStep = 0;
    m_planned.clear();
    m_extra.clear();
    m_landing.clear();
    m_lighting.landingLit.clear();
}

// Later steps overrule the count and the cells of earlier ones, so their order matters: the
// round's total must be known before the plans are made, and scatters must go before coins are
// placed. Returns the coins placed.
int DudorEderavRules::drawSpecials(Spin& spin, int counter) {
    m_window = {.rows = spin.grid.rows(), .reels = spin.grid.reels()};
    getIsInBigWin(spin);
    m_landedLit.clear();
    roundPlan().triggerCount = 0;
    const bool free = spin.mode.inFreeSpins;
    const bool chosen = (m_choiceMade || roundForced()) && !free;
    // A forced round counts as a choice from here on: no cluster or plan is made on this spin, and
    // afterPricing clears the flag.
    m_choiceMade = m_choiceMade || roundForced();
    if (counter == 0) {
        forgetRound(spin);
        clearFeature();
    }
    int count = Draw::weightedAfterFirst(spin.random, counter != 0 ? spin.level.vecRandomInrsSpecialSymbolProb
                                                                   : spin.level.vecRandomSpecialSymbolProb);
    if (free) {
        count = 0;
    }
    // The coins of the start come out of the owed total: of 10, with three to start, 7 are left
    // for the respins.
    if (m_bigWinControl && counter == 0) {
        count = row().specialsToStart;
        m_bigWinTotal -= count;
    }
    std::vector<MatrixPos> forced;
    if (chosen) {
        forced = kChosenCells;
        count = static_cast<int>(forced.size());
    }
    // Once every special has been given out, a fresh draw must not add more. Cells already in
    // m_landing still land, as the count is set again from them below.
    if (m_controlled && m_stillToCome == 0) {
        count = 0;
    }
    if (counter == 0 && count >= row().specialsToStart) {
        m_triggerCount = count;
        m_triggerSpin = true;
    }
    if (counter > 0 && m_stillToCome == 0 && m_triggerCount > 0) {
        // The round's first respin: the draw is the round's total.
        m_stillToCome = m_bigWinControl ? m_bigWinTotal : count - m_triggerCount;
        // Zeroed so that later respins do not take their draw for a total. A total of 9 after a
        // start of 3 leaves 6 to come.
        m_triggerCount = 0;
        m_controlled = true;
        if (count >= kGrandFrom) {
            markGrand();
        }
    }
    if (m_stillToCome > 0) {
        count = 0;
    }

    // The cells that the reels show, but for scatters and locked coins, reel by reel and each from the bottom
    // up, into a list kept from spin to spin: only a draw that places coins lists them, and lists them as
    // sets of the whole window, where each draw asked every cell and the cells listed cost as much as the
    // rest of the draw. Where no coin is placed here, the list is the landing plan's or none.
    std::vector<MatrixPos>& candidates = m_candidates;
    candidates.clear();
    if (count > 0) {
        grid::appendCells(grid::shownCells(spin.grid) &
                              ~(grid::cellsHolding(spin.grid, SYMBOL_SCATTER) | grid::cellsOf(lockedCells())),
                          candidates);
        count = std::min(count, static_cast<int>(candidates.size()));
    }
    // Narrows the list to one connected cluster, so the random takes in place settle only the
    // order in which its cells are used.
    if (m_triggerSpin && !m_choiceMade) {
        candidates = dudorederav::triggerCluster(spin.random, candidates, count, m_window);
        count = std::min(count, static_cast<int>(candidates.size()));
    }
    // True when the counter stands at its full value: on a round's first respin and after each
    // reset.
    const bool planStep = !m_triggerSpin && !m_choiceMade && counter == row().respins;
    if (planStep && !m_planMade) {
        const dudorederav::FeaturePlan plan =
            dudorederav::featurePlan(spin.random, lockedCells(), m_stillToCome, m_window);
        m_planned = plan.planned;
        m_extra = plan.extra;
        m_planMade = true;
    }
    // A value from 1 to 3, to be met by the counter. It is drawn again if extra cells remain after
    // a step was used.
    if (m_extraStep == 0 && !m_extra.empty()) {
        m_extraStep = static_cast<int>(Draw::raw(spin.random) % 3) + 1;
    }
    if (planStep) {
        m_landing = dudorederav::landingPlan(
            spin.random, m_lighting, m_planned, m_stillToCome,
            Draw::weightedAfterFirst(spin.random, spin.level.vecRandomChangeSymbolProb), m_window);
    }
    if (const auto entry = m_landing.find(counter); entry != m_landing.end()) {
        candidates.clear();
        std::ranges::copy_if(entry->second, std::back_inserter(candidates),
                             [this](const MatrixPos& cell) { return !holds(lockedCells(), cell); });
        count = static_cast<int>(candidates.size());
    } else if (!m_landing.empty()) {
        // A plan exists but holds nothing for this value: with cells under 3 and 1 only, the
        // respin at 2 lands no planned coin.
        count = 0;
        candidates.clear();
    }
    if (!m_extra.empty()) {
        if (m_landing.empty()) {
            count = 0;
            candidates.clear();
        }
        if (m_extraStep == counter) {
            // With two extra cells the remainder is 0 or 1, so one or two land; a cell left over
            // waits for a new step.
            const int surprises =
                m_extra.size() == 1 ? 1 : static_cast<int>(Draw::raw(spin.random) % m_extra.size()) + 1;
            for (int k = 0; k < surprises; ++k) {
                candidates.push_back(Draw::take(spin.random, m_extra));
            }
            count += surprises;
            m_extraStep = 0;
        }
    }

    bool starting = false;
    if (m_triggerCount > 0 && counter == 0) {
        // With the scatters replaced first, the test below finds none, and the owed round does not
        // give way to free spins.
        if (m_bigWinControl) {
            rulekit::replaceWithPaySymbols(spin.random, spin.grid, SYMBOL_SCATTER);
        }
        const auto scatters = std::ssize(spin.grid.holding({SYMBOL_SCATTER}));
        if (!free && !m_choiceMade && scatters >= 3 && scatters <= 5) {
            // The free spins that the scatters won come first.
            count = 0;
        }
        starting = count >= row().specialsToStart;
        if (starting) {
            roundPlan().triggerCount = count;
        }
    }
    if (counter > 0 || starting) {
        // No scatter stays while respins are left, nor on the start that sets them: each gives way before the
        // coins are placed.
        rulekit::replaceWithPaySymbols(spin.random, spin.grid, SYMBOL_SCATTER);
    }
    const int placed = place(spin, candidates, count, forced, counter > 0 || starting);
    // Cleared only now, because place reads it to light the coins of the start.
    m_triggerSpin = false;
    return placed;
}

int DudorEderavRules::place(Spin& spin, std::vector<MatrixPos>& candidates, int count,
                            std::vector<MatrixPos>& forced, bool roundOn) {
    int placed = 0;
    for (int k = 0; k < count; ++k) {
        MatrixPos cell;
        bool litNow = m_triggerSpin;
        if (!forced.empty()) {
            cell = forced.front();
            forced.erase(forced.begin());
            drop(candidates, cell);
            litNow = true;
        } else if (!candidates.empty()) {
            cell = Draw::take(spin.random, candidates);
        } else {
            break;
        }
        int value = std::min(1 + Draw::weightedAfterFirst(spin.random, spin.level.vecRandomOneSymbolRase),
                             kHighestCode);
        // On a round's start a drawn jackpot does not count as one, so with the round on it falls
        // to the value 1 below.
        const bool jackpot = linkvalue::isJackpot(value) && !m_triggerSpin;
        if (jackpot) {
            // After a Major, any later jackpot becomes a Minor, a Grand included, until
            // clearFeature resets the flag.
            if (m_majorGiven) {
                value = kMinor;
            } else if (value == kMajor) {
                m_majorGiven = true;
            }
        }
        litNow = litNow || holds(m_lighting.landingLit, cell);
        if (roundOn && !jackpot) {
            // A coin of a round is worth one multiple; it grows as the lit group does.
            value = 1;
        }
        placeSpecial(spin, cell, value);
        // m_landedLit answers for this draw, m_lighting.lit for the landing plans to come. An
        // unlit coin off the plan, such as a surprise, enters no list.
        if (litNow) {
            m_landedLit.push_back(cell);
            m_lighting.lit.push_back(cell);
        } else if (holds(m_planned, cell)) {
            m_lighting.unlit.push_back(cell);
        }
        drop(m_planned, cell);
        ++placed;
    }
    return placed;
}

bool DudorEderavRules::lit(const specialSymbolRaseInfo& special) const {
    return holds(m_landedLit, special.pos);
}

// Wilds that the reels drew themselves give way in free spins before the moving ones are set, so
// only the moving ones count.
void DudorEderavRules::afterSpecials(Spin& spin, int /*specials*/) {
    m_wilds.clear();
    m_inLine.clear();
    if (!spin.mode.inFreeSpins) {
        return;
    }
    rulekit::replaceWithPaySymbols(spin.random, spin.grid, SYMBOL_WILD);
    gameModeOneChangBigWild(spin);
}

void DudorEderavRules::gameModeOneChangBigWild(Spin& spin) {
    std::vector<DudorEderavChangeInfo> candidates;
    for (const int reel : rulekit::reelsWithout(spin.grid, {SYMBOL_SCATTER})) {
        const int rows = spin.grid.rowsOn(reel);
        const int rise = Draw::weightedAfterFirst(spin.random, spin.level.vecRandomBigSymbolLengthProb);
        // On three rows a rise of 1 starts at row 2, and a rise of 3 or more at row 0, where the
        // wild fills the reel at once.
        const MatrixPos start{.x = std::max(0, rows - rise), .y = reel};
        candidates.push_back({.cells = {start}, .height = rows, .start = start});
    }
    const int wanted =
        std::min(static_cast<int>(candidates.size()),
                 Draw::weightedAfterFirst(spin.random, spin.level.vecRandomChangeBigSymbolProb));
    for (int k = 0; k < wanted; ++k) {
        DudorEderavChangeInfo wild = Draw::take(spin.random, candidates);
        for (const MatrixPos& cell : wild.cells) {
            if (spin.grid.contains(cell) && spin.grid.at(cell) == SYMBOL_WILD) {
                spin.grid.put(cell, rulekit::drawPaySymbolOtherThan(spin.random, SYMBOL_WILD));
            }
        }
        if (wild.height > 2) {
            // On three rows the remainder by 1 is 0, so the start moves only on taller reels.
            wild.start.x += static_cast<int>(Draw::raw(spin.random) % static_cast<unsigned>(wild.height - 2));
        }
        wild.height = kWildHeight;
        wild.cells.clear();
        for (int j = 0; j < kWildHeight; ++j) {
            // A start at row 2 gives rows 2, 3 and 4, of which a three-row window holds only the
            // first.
            const MatrixPos cell{.x = wild.start.x + j, .y = wild.start.y};
            wild.cells.push_back(cell);
            // Cells above the window lie on no pay line: a wild that starts there is hidden from this
            // pricing.
            if (spin.grid.contains(cell)) {
                spin.grid.put(cell, SYMBOL_WILD);
            }
        }
        m_wilds.push_back(std::move(wild));
    }
    spin.evaluateLines();
    for (const DudorEderavChangeInfo& wild : m_wilds) {
        const bool inLine = std::ranges::any_of(
            wild.cells, [&spin](const MatrixPos& cell) { return rulekit::onWinningLine(spin, cell); });
        if (inLine && std::ranges::find(m_inLine, wild.start.y) == m_inLine.end()) {
            m_inLine.push_back(wild.start.y);
        }
    }
}

bool DudorEderavRules::isAreadySetChangeInfoInCol(int reel) const {
    return std::ranges::any_of(m_wilds, [reel](const DudorEderavChangeInfo& wild) {
        return std::ranges::any_of(wild.cells, [reel](const MatrixPos& cell) { return cell.y == reel; });
    });
}

// A long run is followed by Back and then by Normal, unless another long run is asked for
// meanwhile. The choice is dropped at the end, so it acts on one spin only.
void DudorEderavRules::afterPricing(Spin& spin) {
    if ((m_choiceMade && spin.mode.inFreeSpins) || m_restartRequested) {
        m_reelRun = ReelRun::Long;
        m_restartRequested = false;
        m_longRun = true;
    } else if (m_longRun) {
        m_reelRun = ReelRun::Back;
        m_longRun = false;
    } else {
        m_reelRun = ReelRun::Normal;
    }
    m_choiceMade = false;
}

// The copies let the next draw rebuild m_wilds while the screen still reads this stop's. The lit
// results start empty, and afterLocking fills them.
void DudorEderavRules::present() {
    LinkRules::present();
    m_shownWilds = m_wilds;
    m_shownInLine = m_inLine;
    m_turnedLit.clear();
    m_grew = false;
}

// Covers the whole reel of each moving wild and prices the lines again, since the draw counted
// only the cells inside the window: a wild that entered at row 2 now counts on all three rows.
void DudorEderavRules::stopping(Spin& spin) {
    if (m_shownWilds.empty()) {
        return;
    }
    for (const DudorEderavChangeInfo& wild : m_shownWilds) {
        rulekit::fillReel(spin.grid, wild.start.y, SYMBOL_WILD);
    }
    spin.evaluateLines();
    spin.effects.add(kMovingWilds);
}

// The effects are read after the core's step has run. The free spin effect is traded for the
// choice, so the two do not stand together.
void DudorEderavRules::queueScatterShow(Spin& spin) {
    LinkRules::queueScatterShow(spin);
    m_offer = 0;
    if (!spin.mode.inFreeSpins && spin.effects.contains(EFFECT_FREE_SPIN)) {
        // The free spins won wait for the choice: five of them, or a round.
        spin.effects.remove(EFFECT_FREE_SPIN);
        m_offer = kOfferedFreeSpins;
        spin.freeSpins.awarded = kOfferedFreeSpins;
        spin.effects.add(kChoice);
    }
}

// Keeps m_coins in step with the locked coins: a start rebuilds the list, and a respin without new
// coins leaves it alone.
void DudorEderavRules::afterLocking(Spin& /*spin*/) {
    if (!roundRunning()) {
        return;
    }
    if (phase() == Phase::Triggered && startsRound()) {
        // Every coin of the start is lit.
        m_coins.clear();
        for (const specialSymbolRaseInfo& special : stopSpecials()) {
            m_coins.push_back({.cell = special.pos, .lit = true});
        }
        return;
    }
    if (phase() != Phase::Respinning || stopSpecials().empty()) {
        return;
    }
    std::vector<MatrixPos> landed;
    for (const specialSymbolRaseInfo& special : stopSpecials()) {
        landed.push_back(special.pos);
    }
    // The landed coins must not be in m_coins yet, because litGroup takes that list as the coins
    // locked before.
    const dudorederav::LitPass pass = dudorederav::litGroup(landed, m_coins);
    for (const MatrixPos& cell : landed) {
        m_coins.push_back({.cell = cell, .lit = holds(pass.turnedLit, cell)});
    }
    m_turnedLit = pass.turnedLit;
    m_grew = pass.grew;
    if (!m_grew) {
        return;
    }
    // The coins lit before this stop gain one multiple; jackpots keep their tier.
    for (specialSymbolRaseInfo& special : roundSpecialsInPlay()) {
        // Coins that turned lit on this stop, landed or joined, keep their value: a coin already
        // lit at 2 goes to 3, while one that lands now stays at 1.
        if (!special.isJackpot && isLit(special.pos) && !holds(m_turnedLit, special.pos)) {
            ++special.value;
        }
    }
}

void DudorEderavRules::stopped(Spin& spin) {
    LinkRules::stopped(spin);
    if (phase() == Phase::Collecting && spin.effects.contains(kRoundEnds)) {
        clearPlan();
    }
}

bool DudorEderavRules::isLit(const MatrixPos& cell) const {
    return std::ranges::any_of(
        m_coins, [&cell](const dudorederav::LockedCoin& coin) { return coin.lit && coin.cell == cell; });
}

std::vector<MatrixPos> DudorEderavRules::litCells() const {
    std::vector<MatrixPos> cells;
    for (const dudorederav::LockedCoin& coin : m_coins) {
        if (coin.lit) {
            cells.push_back(coin.cell);
        }
    }
    return cells;
}

std::vector<specialSymbolRaseInfo> DudorEderavRules::paidSpecials() const {
    std::vector<specialSymbolRaseInfo> paid;
    std::ranges::copy_if(roundSpecials(), std::back_inserter(paid),
                         [this](const specialSymbolRaseInfo& special) { return isLit(special.pos); });
    return paid;
}

// Both clears are needed: clearPlan covers the counts and the planned cells, clearFeature the lit
// coins and the Major flag.
void DudorEderavRules::resetNextProData(Spin& spin) {
    clearPlan();
    clearFeature();
    m_wilds.clear();
    m_inLine.clear();
    m_choiceMade = false;
    m_bigWinControl = false;
    resetRound(spin);
    spin.effects.remove(EFFECT_FREE_SPIN);
}
