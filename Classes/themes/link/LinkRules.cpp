/*
 * Runs a link-respin round over a spin in two halves: `drawn` rewrites the grid before the reels
 * run, `stopped` settles the round once they stand. The draw passes a count of specials through
 * the row's rules and the round's plan, places them, and may set the respin counter going. The
 * stop locks them, moves the counter and the phase, and works out the round's worth when the
 * counter reaches zero. The halves share `m_phase`, `m_plan`, `m_locked` and `m_newSpecials`, so
 * they must alternate: `drawn` clears the new specials that the following `stopped` reads.
 */
#include "themes/link/LinkRules.h"

#include "themes/common/CellRules.h"
#include "util/Draw.h"

#include <algorithm>
#include <iterator>
#include <ranges>

using rulekit::holds;

namespace {

/// The values of a round that a forced big win starts: `total` less one of two to four times the bet, and
/// one Mini, shuffled.
std::vector<int> scriptedValues(engine::Random& random, int total) {
    // A total of 12 gives eleven multiples and one code 7, the Mini. The shuffle matters because
    // `valueOf` takes values from the front: unshuffled, the Mini would be the last one placed.
    std::vector<int> values;
    for (int k = 0; k + 1 < total; ++k) {
        values.push_back(2 + Draw::below(random, 3));
    }
    values.push_back(7);
    for (std::size_t k = 1; k < values.size(); ++k) {
        std::swap(values[k], values[static_cast<std::size_t>(Draw::below(random, static_cast<int>(k) + 1))]);
    }
    return values;
}

/// How many specials start a round that a forced big win sets in advance.
int scriptedStart(engine::Random& random, const LinkRow& row) {
    // Six to start with a spread of 3 gives 6, 7 or 8; a spread of 1 takes no random number.
    return row.specialsToStart +
           (row.scriptedStartSpread > 1 ? Draw::below(random, row.scriptedStartSpread) : 0);
}

} // namespace

// The tier means something only beside `isJackpot`: a coin of value 4 carries the Mini's tier too.
// A code of 11 is a jackpot whose tier falls back to the Mini.
specialSymbolRaseInfo linkvalue::special(const MatrixPos& cell, int value) {
    return {.pos = cell, .value = value, .isJackpot = isJackpot(value), .jackpotType = tierOf(value)};
}

// On five reels, a lone scatter on reel 1 flashes, one on reel 4 does not, and one on reel 3 needs
// another on reels 0 to 2. With four reels, reel 3 is the last and the earlier test decides it.
bool linkScatterFlashes(const std::vector<int>& scatterReels, int reel, int reels) {
    if (scatterReels.size() >= 3) {
        return true;
    }
    if (reel == reels - 1) {
        return false;
    }
    constexpr int kLateReel = 3;
    return reel != kLateReel || std::ranges::any_of(scatterReels, [](int at) { return at < kLateReel; });
}

// A jackpot whose tier lies outside Mini to Grand pays 0 without touching a pool. A coin
// multiplies before it divides, so the integer division drops a fraction once, at the end.
std::int64_t linkPays(const specialSymbolRaseInfo& special, LinkGame& game, bool reset) {
    if (special.isJackpot) {
        return special.jackpotType >= JACKPOT_MINI && special.jackpotType <= JACKPOT_GRAND
                   ? game.pool(special.jackpotType, reset)
                   : 0;
    }
    return game.totalBet() * special.value / specialSymbolRaseInfo::iBase;
}

void LinkRules::drawn(Spin& spin) {
    // Taken before the draw, because `startRound` raises the counter: 0 here still means a spin
    // outside a round for the steps that follow.
    const int counter = spin.respins.left;
    if (m_phase == Phase::Collecting) {
        // The round was paid on its last stop; this spin is a normal one.
        m_phase = Phase::Base;
        spin.respins.specialsLocked = false;
    } else if (m_phase == Phase::Triggered && counter > 0) {
        m_phase = Phase::Respinning;
    }
    // Must come before the count is drawn, since `countToPlace` reads the flag, the script and the
    // forced symbol that this step sets.
    armForcedBigWin(spin);
    m_newSpecials.clear();
    // The count is cut to the cells left free: a round starts only with the specials that landed.
    const int count = drawSpecials(spin, counter);
    startRound(spin, count);
    if ((spin.respins.left > 0 && !m_row.respinsKeepScatters) ||
        (m_row.freeSpinsClearScatters && inFreeSpins(spin))) {
        // Unless the row keeps them, no scatter stays on the grid while respins are left: each becomes one of
        // the nine pay symbols.
        rulekit::replaceWithPaySymbols(spin.random, spin.grid, SYMBOL_SCATTER);
    }
    // Handed over before the wilds are placed, so the list holds the specials alone.
    spin.respins.specials = m_newSpecials;
    placeMultiplierWilds(spin);
    afterSpecials(spin, count);
    consolation(spin, counter);
    m_roundForced = false;
    // Most spins outside a round place nothing, and stand as the game, or the tall wilds, last priced them.
    if (spin.grid.anyWritten() || !rulekit::pricingAgainKeepsSpin(spin) || rulekit::awardsFreeSpins(spin)) {
        spin.evaluateLines();
    }
    // A choice of reel run that an earlier step already made stands; the row fills in only for
    // `Kept`.
    if (spin.reelRuns == ReelRuns::Kept) {
        spin.reelRuns = m_row.reelRunsAfterDraw;
    }
    afterPricing(spin);
}

// The calls nest from the inside out: the row's rules give a count, the plan cuts it, a machine's
// own rules may replace it, and the result is placed.
int LinkRules::drawSpecials(Spin& spin, int counter) {
    return placeSpecials(spin, counter,
                         ownCount(spin, counter, followPlan(spin, counter, countToPlace(spin, counter))));
}

// `m_locked` starts again from the held cells rather than empty, so the middle reels stay out of
// the free cells. With the Major's flag cleared here, a Major on one spin outside a round does not
// lower the jackpots of the next.
void LinkRules::forgetRound(const Spin& spin) {
    m_locked = heldCells(spin);
    m_roundSpecials.clear();
    m_majorDrawn = false;
}

// The cell must not be locked already: `countRespins` compares the size of `m_locked` with the
// window, so a cell listed twice would end the round early.
void LinkRules::placeSpecial(Spin& spin, const MatrixPos& cell, int value) {
    m_locked.push_back(cell);
    m_newSpecials.push_back(linkvalue::special(cell, value));
    spin.grid.put(cell, symbolOf(m_newSpecials.back(), false));
}

// Turns an owed big win into whatever the row's way of giving it needs. The late-free-spin way
// arms a count of free spins left, then raises `m_bigWinSpin` for the one spin that reaches it;
// the flag falls again on the next draw.
void LinkRules::armForcedBigWin(Spin& spin) {
    m_bigWinSpin = false;
    if (m_row.forcedBigWin == LinkRow::ForcedBigWin::ScriptedRound) {
        scriptForcedBigWin(spin);
        return;
    }
    if (m_row.forcedBigWin == LinkRow::ForcedBigWin::OwnRules ||
        m_row.forcedBigWin == LinkRow::ForcedBigWin::OnTheGrid) {
        return;
    }
    if (m_row.forcedBigWin == LinkRow::ForcedBigWin::ThroughBigSymbol) {
        forceThroughBigSymbol(spin);
        return;
    }
    if (spin.bigWinOwed && !roundRunning()) {
        // Realised on a free spin two to four from the end.
        m_bigWinAt.assign(1, 2 + Draw::below(spin.random, 3));
        // Settled on arming, not on realising; left owed, it would be armed with a new number on
        // each later spin outside a round.
        spin.bigWinOwed = false;
    }
    if (const auto at = std::ranges::find(m_bigWinAt, spin.freeSpins.left); at != m_bigWinAt.end()) {
        m_bigWinSpin = true;
        // Removed once met, so that free spins added later, which bring the count back to the same
        // number, do not force a second round.
        m_bigWinAt.erase(at);
    }
}

void LinkRules::forceThroughBigSymbol(Spin& spin) {
    if (spin.bigWinOwed && !roundRunning()) {
        // Two different free spins two to four from the end: the second is drawn again while it is the first.
        m_bigWinAt.assign(1, 2 + Draw::below(spin.random, 3));
        const int first = m_bigWinAt.front();
        // Two of the three numbers fit whatever the first was: after a 3, the second is 2 or 4.
        m_bigWinAt.push_back(2 + *rulekit::drawBelowFitting(
                                     spin.random, 3, [first](int drawn) { return 2 + drawn != first; }));
        m_bigScatterShown = false;
        m_bigCoinShown = false;
        spin.bigWinOwed = false;
    }
    const auto at = std::ranges::find(m_bigWinAt, spin.freeSpins.left);
    if (at == m_bigWinAt.end()) {
        return;
    }
    m_bigWinAt.erase(at);
    // A big scatter first, then a big coin; one that the outcome control drew by itself counts as shown.
    const TAG_SYMBOL_TYPE drawn = m_game.bigSymbol();
    // The big symbol is looked at only on the two armed spins, and each forces one symbol at most.
    // If the first armed spin drew a coin by itself, the second forces the scatter, unless it
    // draws a scatter or another coin.
    if (drawn == SYMBOL_SPECIAL_1) {
        m_bigCoinShown = true;
    } else if (drawn == SYMBOL_SCATTER) {
        m_bigScatterShown = true;
    } else if (!m_bigScatterShown) {
        m_bigScatterShown = true;
        m_game.forceBigSymbol(SYMBOL_SCATTER);
    } else if (!m_bigCoinShown) {
        m_bigCoinShown = true;
        m_game.forceBigSymbol(SYMBOL_BONUS);
    }
}

// Three cases: nothing owed wipes the script, owed outside a round plans one, and owed inside a
// round leaves it alone. That is why a round taken at its start plays on as an ordinary one: with
// the debt cleared below, the next draw wipes the script.
void LinkRules::scriptForcedBigWin(Spin& spin) {
    if (!spin.bigWinOwed) {
        m_script = {};
    } else if (!roundRunning()) {
        // Planned afresh on every spin until one starts the round; the round keeps its plan. A round taken at
        // its start takes the big win on this spin, whatever the spin lands, and draws its start only after
        // the spin's own count (`countToPlace`).
        const bool takenNow = m_row.scriptedRoundTakenAtStart;
        const int total = m_row.scriptedTotalFrom + Draw::below(spin.random, 3);
        const int start = takenNow ? 0 : scriptedStart(spin.random, m_row);
        m_script = {.on = true,
                    .start = start,
                    .total = total,
                    .values = m_row.scriptedMini ? scriptedValues(spin.random, total) : std::vector<int>{}};
        if (takenNow) {
            spin.bigWinOwed = false;
        }
    }
}

// Positions carry the row in `x` and the reel in `y`. On five reels the middle reel is reel 2,
// while a big symbol holds reels 1 to 3.
std::vector<MatrixPos> LinkRules::heldCells(const Spin& spin) const {
    std::vector<MatrixPos> cells;
    if (inFreeSpins(spin) && m_row.freeSpinMiddleReel) {
        for (int row = 0; row < spin.grid.rowsOn(middleReel(spin)); ++row) {
            cells.push_back({.x = row, .y = middleReel(spin)});
        }
    }
    if (inFreeSpins(spin) && m_row.freeSpinBigSymbol) {
        for (int reel = 1; reel < spin.grid.reels() - 1; ++reel) {
            for (int row = 0; row < spin.grid.rowsOn(reel); ++row) {
                cells.push_back({.x = row, .y = reel});
            }
        }
    }
    return cells;
}

// The rules run from weakest to strongest, each able to overwrite the count before it, so their
// order is part of the behaviour. Besides the count, a spin outside a round leaves its
// `triggerCount` in the plan, without which `startRound` starts nothing.
int LinkRules::countToPlace(Spin& spin, int counter) {
    const bool free = inFreeSpins(spin) && m_row.freeSpinCountRows;
    const CsvLevelsInfo& level = spin.level;
    const CsvLevelsInfo::Row& weights =
        free
            ? (counter == 0 ? level.vecRandomSpecialSymbolProbFree : level.vecRandomInrsSpecialSymbolProbFree)
            : (counter == 0 ? level.vecRandomSpecialSymbolProb : level.vecRandomInrsSpecialSymbolProb);
    if (counter == 0) {
        forgetRound(spin);
    }
    int count = Draw::weightedAfterFirst(spin.random, weights);
    const bool fewForFreeSpins = m_row.fewSpecialsWithFreeSpins && spin.freeSpins.awarded > 4 && counter == 0;
    // The cap gives 0 to 2 specials. Applied here, the forced counts below still overwrite it;
    // rows that let the free spins come first apply it after them instead.
    if (fewForFreeSpins && !m_row.freeSpinsHoldOffForcedRound) {
        count = Draw::below(spin.random, 3);
    }
    // With the default numbers the round starts with 6, and the mark makes `followPlan` add 7 in
    // place of the drawn difference, 13 in all.
    if (m_bigWinSpin && counter == 0) {
        count = m_row.specialsToStart;
        m_plan.forced = true;
    }
    if (m_script.on) {
        if (counter == 0 && m_row.scriptedRoundTakenAtStart) {
            m_script.start = scriptedStart(spin.random, m_row);
        }
        // On a respin this is the whole round's total, not what lands now: `followPlan` takes the
        // starting specials off it, so a total of 12 after a start of 6 leaves 6 to add.
        count = counter == 0 ? m_script.start : m_script.total;
    }
    if (fewForFreeSpins && m_row.freeSpinsHoldOffForcedRound) {
        count = Draw::below(spin.random, 3);
    }
    if (inFreeSpins(spin) && (m_row.freeSpinMiddleReel || m_row.freeSpinsLandRows)) {
        count = std::max(count, spin.grid.rows());
    }
    // Placed after the floor of one window's rows, so a row without specials in free spins drops
    // that floor as well.
    if (inFreeSpins(spin) && !m_row.specialsInFreeSpins) {
        count = 0;
    }
    if (m_roundForced && !inFreeSpins(spin)) {
        count = m_row.specialsToStart;
    }
    // A plan that has added its last special stands at 0 and lands nothing more. One below 0,
    // where the total was less than the start, keeps the drawn count unless the row forbids it.
    if (m_plan.planned &&
        (m_plan.remainingAdds == 0 || (m_row.spentPlanLandsNone && m_plan.remainingAdds < 0))) {
        count = 0;
    }
    if (counter == 0 && bigCoin(spin)) {
        // A big coin starts a round, whose trigger count is one at least.
        if (m_row.bigCoinLandsOne) {
            count = std::max(count, 1);
        }
        // At least one even when no small coin lands, since a trigger count of 0 would keep the
        // round from starting and its first respin from being planned.
        m_plan.triggerCount = std::max(count, 1);
    } else if (counter == 0 && starts(count)) {
        m_plan.triggerCount = std::max(count, 1);
    }
    // Only the spin that would start a round: a respin's trigger count is the round's start, for its plan.
    if (m_row.scattersHoldOffRound && counter == 0 && m_plan.triggerCount > 0 && !inFreeSpins(spin) &&
        !m_roundForced) {
        // Counted on the drawn grid, before `placeSpecials` can turn the scatters into pay
        // symbols.
        const auto scatters = std::ssize(spin.grid.holding({SYMBOL_SCATTER}));
        if (scatters >= 3 && scatters <= 5) {
            m_plan.triggerCount = 0;
            count = 0;
        }
    }
    if (spin.mode.isFree() && spin.freeSpins.left == 1 && counter == 0 && !m_row.lastFreeSpinStartsRound) {
        // Both are cleared, because `placeSpecials` may raise the count again to a free-spin
        // minimum; the trigger count of 0 is what makes `startRound` refuse.
        m_plan.triggerCount = 0;
        count = 0;
    }
    return count;
}

// Spreads a round's total over its respins. Say 6 specials start it and the first respin draws 10:
// 4 remain to add, and a step of 1 to `respins` is drawn. A step of 2 lands nothing while the
// counter is 3, then a drawn number of pieces when it is 2, after which the next respin draws a
// new step.
int LinkRules::followPlan(Spin& spin, int counter, int count) {
    LinkPlan& plan = m_plan;
    bool pickStep = plan.planned;
    if (counter > 0 && plan.remainingAdds == 0) {
        // No adds left and no trigger count means that the plan is spent or was not made, so the
        // count passes through as `countToPlace` left it.
        if (plan.triggerCount <= 0) {
            return count;
        }
        // The round's first respin: the draw of the in-round row is the round's total (less the row's
        // offset; a scripted round's total is its own).
        if (!m_script.on) {
            count += m_row.roundTotalLess;
        }
        plan.remainingAdds = count - plan.triggerCount;
        if (plan.forced) {
            plan.forced = false;
            plan.remainingAdds = m_row.forcedBigWinAdds;
        }
        // Clearing it makes this block run once a round: a trigger count still standing is what
        // marks the first respin.
        plan.triggerCount = 0;
        plan.planned = true;
        // By default a total of 15 marks the Grand and 14 does not. The mark is written either
        // way, so one left from an earlier round does not carry over.
        m_grand = endsInGrand(count) || (bigCoin(spin) && count > m_row.grandAboveWithBigCoin);
        pickStep = true;
        if (m_row.spentPlanLandsNone && plan.remainingAdds <= 0) {
            return 0;
        }
    }
    if (pickStep && plan.addStep == 0) {
        if (plan.remainingAdds <= 0) {
            return count;
        }
        plan.addStep = 1 + Draw::below(spin.random, m_row.respins);
    }
    if (plan.remainingAdds <= 0) {
        return count;
    }
    if (plan.addStep != counter) {
        return 0;
    }
    const int pieces = Draw::weightedAfterFirst(spin.random, spin.level.vecRandomChangeSymbolProb);
    plan.addStep = 0;
    // Three pieces drawn with one left to add land one. A draw of no pieces lands nothing, but the
    // step is spent all the same and the next respin draws another.
    const int added = std::min(pieces, plan.remainingAdds);
    plan.remainingAdds -= added;
    return added;
}

// Fills cells with `count` specials after fitting it to the room left. The number returned is the
// size of `m_newSpecials`, so specials that a machine placed earlier in the same draw count too.
int LinkRules::placeSpecials(Spin& spin, int counter, int count) {
    const bool free = inFreeSpins(spin);
    const bool middleFirst = free && counter == 0 && m_row.freeSpinMiddleReel;
    using GiveWay = LinkRow::ScattersGiveWay;
    const bool startsHere = counter == 0 && m_plan.triggerCount > 0 && starts(count);
    if ((m_row.scattersGiveWay == GiveWay::OnRespins && counter > 0) ||
        (m_row.scattersGiveWay == GiveWay::OnRoundSpins && (counter > 0 || startsHere))) {
        // Done before the free cells are listed, so that the cells the scatters held are open to
        // specials.
        rulekit::replaceWithPaySymbols(spin.random, spin.grid, SYMBOL_SCATTER);
    }
    // The cells left free stay for the spin's later steps, in a list that keeps its memory from spin to spin.
    // Outside free spins, where nothing else takes a free cell, a spin that places nothing (most of them)
    // needs none.
    std::vector<MatrixPos>& freeCells = m_freeCells;
    // Emptied ahead of the early return; otherwise later steps could draw from the cells of an
    // older spin.
    freeCells.clear();
    if (count <= 0 && !free) {
        return static_cast<int>(m_newSpecials.size());
    }
    for (int reel = 0; reel < spin.grid.reels(); ++reel) {
        for (int row = 0; row < spin.grid.rowsOn(reel); ++row) {
            const MatrixPos cell{.x = row, .y = reel};
            if (!holds(m_locked, cell) &&
                (!m_row.specialsSkipScatters || spin.grid.at(cell) != SYMBOL_SCATTER)) {
                freeCells.push_back(cell);
            }
        }
    }
    count = std::min(count, static_cast<int>(freeCells.size()));
    if (free && counter == 0) {
        count = std::max(count, std::min(m_row.freeSpinLeastSpecials, static_cast<int>(freeCells.size())));
    }
    if (middleFirst) {
        // Raised after the cut to the free cells, because the middle reel's cells are held and so
        // are not among them.
        count = std::max(count, spin.grid.rowsOn(middleReel(spin)));
    }
    // Counts down so that the lowest numbers fall on the middle reel. With 5 specials and 3 rows,
    // 4 and 3 go to random cells, and 2, 1 and 0 to the middle rows.
    for (int k = count - 1; k >= 0; --k) {
        MatrixPos cell;
        if (middleFirst && k < spin.grid.rowsOn(middleReel(spin))) {
            // Not added to `m_locked`: `heldCells` put it there when the spin began.
            cell = {.x = k, .y = middleReel(spin)};
        } else if (!freeCells.empty()) {
            // Taking the cell out of the list keeps it from being drawn twice, and leaves the rest
            // for the multiplier wilds.
            cell = Draw::take(spin.random, freeCells);
            m_locked.push_back(cell);
        } else {
            // Goes on rather than stopping, since the numbers still to come may belong to the
            // middle reel, which needs no free cell.
            continue;
        }
        const bool onMiddle = free && m_row.freeSpinMiddleReel && cell.y == middleReel(spin);
        m_newSpecials.push_back(linkvalue::special(cell, valueOf(spin, free)));
        spin.grid.put(cell, symbolOf(m_newSpecials.back(), onMiddle));
    }
    return static_cast<int>(m_newSpecials.size());
}

// Later rules replace earlier ones: the row's draw, the fixed value of one, the script, the bet's
// limit, then the single Major. An index of 6 from the row becomes code 7, the Mini.
int LinkRules::valueOf(Spin& spin, bool free) {
    if (!m_row.specialValuesDrawn) {
        return 1;
    }
    const CsvLevelsInfo::Row& values = free && m_row.freeSpinValueRow
                                           ? spin.level.vecRandomOneSymbolRaseFreespin
                                           : spin.level.vecRandomOneSymbolRase;
    int value = 1 + Draw::weightedAfterFirst(spin.random, values);
    // `startRound` has not run yet, so on the spin that starts a round the counter is still 0 and
    // its specials keep their drawn values.
    if (m_row.roundSpecialsWorthOne && spin.respins.left >= 1) {
        value = 1;
    }
    if (m_script.on && !m_script.values.empty()) {
        // A script that has run short (a round that asks for more than it planned) draws as any other.
        value = m_script.values.front();
        m_script.values.erase(m_script.values.begin());
    }
    if (linkvalue::isJackpot(value)) {
        value = valueAtBet(value, spin);
    }
    if (m_row.oneMajor && linkvalue::isJackpot(value)) {
        // After the first Major, a Mini or a Grand turns into a Minor as well. The test follows
        // `valueAtBet`, so a Major lowered for the bet does not count as one.
        if (m_majorDrawn) {
            value = 7 + JACKPOT_MINOR;
        } else if (value == 7 + JACKPOT_MAJOR) {
            m_majorDrawn = true;
        }
    }
    return value;
}

TAG_SYMBOL_TYPE LinkRules::symbolOf(const specialSymbolRaseInfo& special, bool onMiddle) const {
    if (onMiddle) {
        return SYMBOL_SPECIAL_3;
    }
    // A code above the Grand is a jackpot of the Mini's tier that keeps the coin's symbol.
    if (m_row.jackpotSymbols && special.isJackpot && special.value <= 7 + JACKPOT_GRAND) {
        return SYMBOL_SPECIAL_JACKPOT_MINI + special.jackpotType;
    }
    return SYMBOL_SPECIAL_1;
}

void LinkRules::placeMultiplierWilds(Spin& spin) {
    if (!m_row.freeSpinMultiplierWilds) {
        return;
    }
    // Cleared before the free-spin test, so that no wild of the last free spin is left on a base
    // spin.
    m_multiplierWilds.clear();
    spin.multipliedWilds.clear();
    if (!inFreeSpins(spin)) {
        return;
    }
    rulekit::replaceWithPaySymbols(spin.random, spin.grid, SYMBOL_WILD);
    // `startRound` has already set this lock, so the spin that starts a round gets no wilds
    // either, nor do its respins.
    if (spin.respins.specialsLocked) {
        return;
    }
    const int count = std::min(Draw::weightedAfterFirst(spin.random, spin.level.vecRandomOneSymbolNum),
                               static_cast<int>(m_freeCells.size()));
    for (int k = 0; k < count; ++k) {
        const MatrixPos cell = Draw::take(spin.random, m_freeCells);
        // The row's drawn index is the multiplier itself.
        const int multiplier =
            Draw::weightedAfterFirst(spin.random, spin.level.vecRandomOneSymbolRaseFreespin);
        m_multiplierWilds.push_back({.row = cell.x, .reel = cell.y, .symbolMulti = multiplier});
        spin.grid.put(cell, SYMBOL_WILD);
    }
    spin.multipliedWilds = m_multiplierWilds;
}

// Sets the counter and the lock; the phase waits for `countRespins` at the stop. In the default
// draw the first respin has zeroed the trigger count by now, so a respin with many specials does
// not start the round over.
void LinkRules::startRound(Spin& spin, int count) {
    if ((starts(count) || bigCoin(spin)) && m_plan.triggerCount > 0) {
        spin.respins.left = m_row.respins;
        spin.respins.specialsLocked = true;
    }
}

// Each condition must hold: the last free spin, no free spins awarded, no win on it or before it
// in the round, and no respins before or after the draw.
void LinkRules::consolation(Spin& spin, int counter) {
    if (!m_row.freeSpinConsolation || !inFreeSpins(spin) || spin.freeSpins.left != 1 ||
        spin.freeSpins.awarded != 0 || !spin.wins.empty() || spin.respins.left != 0 || counter != 0 ||
        m_game.lastWin() != 0) {
        return;
    }
    const std::vector<LineTypeTag> lines = m_game.payLines();
    if (lines.empty()) {
        return;
    }
    const LineTypeTag line = Draw::pick(spin.random, lines);
    // The low three bits of the draw give a symbol from 1 to 8. Writing it on the line's first
    // three reels makes `drawn` price the grid again.
    const auto symbol = static_cast<TAG_SYMBOL_TYPE>(1 + (Draw::raw(spin.random) & 7));
    for (int reel = 0; reel < 3; ++reel) {
        spin.grid.put({.x = line.rowOnReel[reel], .y = reel}, symbol);
    }
}

// Copies the new specials, which the next draw clears, and lowers the flags that `countRespins`
// and `endRound` raise later in the same stop. It must therefore run before them.
void LinkRules::present() {
    m_stopSpecials = m_newSpecials;
    m_startsRound = false;
    m_counterChanged = false;
    m_tookBigWin = false;
}

// Order matters: the grid is settled and locked first, then the counter moves, then a counter at
// zero ends the round, and the end of free spins is looked at last.
void LinkRules::stopped(Spin& spin) {
    m_testRewardOnce = 0;
    present();
    if (m_row.scatterCopies) {
        spin.effects.add(kScatterCopies);
    }
    breakTripleWildLines(spin);
    stopping(spin);
    if (inFreeSpins(spin) && m_row.freeSpinMiddleReel) {
        const int reel = middleReel(spin);
        for (int row = 0; row < spin.grid.rowsOn(reel); ++row) {
            // The reel counts as wild for this pricing. On a stop inside a round `lockSpecials`
            // then writes coins over it, since its cells are in `m_locked`.
            spin.grid.put({.x = row, .y = reel}, SYMBOL_WILD);
        }
        spin.evaluateLines();
    }
    queueScatterShow(spin);
    lockSpecials(spin);
    countRespins(spin);
    endRound(spin);
    holdFreeSpinsEnd(spin);
    // Read last, as the steps above may set the counter back or, on a full window, to zero.
    m_respinsLeft = spin.respins.left;
}

void LinkRules::breakTripleWildLines(Spin& spin) {
    if (!m_row.freeSpinMultiplierWilds || !inFreeSpins(spin) || m_multiplierWilds.size() != 3) {
        return;
    }
    bool changed = false;
    for (const LineInfoTag& win : std::vector<LineInfoTag>(spin.wins)) {
        std::vector<MatrixPos> wilds;
        std::ranges::copy_if(win.winCells, std::back_inserter(wilds),
                             [&spin](const MatrixPos& cell) { return spin.grid.at(cell) == SYMBOL_WILD; });
        if (wilds.size() == 3) {
            // The test reads the live grid, so once a wild is replaced, another line through the
            // same three finds two and leaves them alone.
            spin.grid.put(wilds.back(), SYMBOL_SCORE_9 + Draw::below(spin.random, kPaySymbolCount));
            changed = true;
        }
    }
    if (changed) {
        spin.evaluateLines();
    }
}

void LinkRules::queueScatterShow(Spin& spin) {
    // Read every spin, into a list that keeps its memory. Most grids show no scatter, which one look at the
    // whole table tells without walking the reels.
    m_scatters.clear();
    if (!spin.grid.shows(SYMBOL_SCATTER)) {
        return;
    }
    for (int reel = 0; reel < spin.grid.reels(); ++reel) {
        for (int row = 0; row < spin.grid.rowsOn(reel); ++row) {
            if (spin.grid.at({.x = row, .y = reel}) == SYMBOL_SCATTER) {
                m_scatters.push_back({.x = row, .y = reel});
            }
        }
    }
    // With two scatters or six nothing is queued, though their cells stay listed for the screen.
    if (m_scatters.size() < 3 || m_scatters.size() > 5) {
        return;
    }
    if (m_row.freeSpinScatterAdds && inFreeSpins(spin)) {
        spin.effects.add(kFreeSpinsAdded);
        spin.effects.remove(EFFECT_FREE_SPIN);
        return;
    }
    if (m_row.scatterBar) {
        spin.effects.add(kFreeSpinBar);
    }
    if (m_row.scatterShow) {
        spin.effects.add(kScatterShow);
    }
}

void LinkRules::lockSpecials(Spin& spin) {
    // The counter covers the stop that starts a round, whose phase is still `Base`; the phase
    // covers the last respin, whose counter is already 0.
    if (spin.respins.left > 0 || m_phase == Phase::Respinning) {
        spin.grid.putAll(m_locked, SYMBOL_SPECIAL_1);
        if (m_row.jackpotSymbols) {
            // The new specials are not in the round's list until `countRespins` adds them, so both
            // lists are written over the plain coins.
            for (const auto* specials : {&m_roundSpecials, &m_newSpecials}) {
                for (const specialSymbolRaseInfo& special : *specials) {
                    spin.grid.put(special.pos, symbolOf(special, false));
                }
            }
        }
        spin.evaluateLines();
    }
}

int LinkRules::resetCounter(int counter) const {
    switch (m_row.counter) {
    case LinkRow::Counter::ResetOnNewSpecial:
        return m_row.respins;
    case LinkRow::Counter::ResetWhenLit:
        return std::ranges::any_of(m_stopSpecials, [this](const auto& special) { return lit(special); })
                   ? m_row.respins
                   : counter;
    case LinkRow::Counter::AddOne:
        return counter + 1;
    }
    return counter;
}

// Works on the spin's own counter by reference. A special that lands on the last respin finds it
// at 0 and, by the default rule, sets it back to 3, so `endRound` sees a round still running.
void LinkRules::countRespins(Spin& spin) {
    int& counter = spin.respins.left;
    if (counter == m_row.respins) {
        m_counterChanged = true;
    }
    if (counter >= 0 && m_phase == Phase::Respinning && !m_stopSpecials.empty()) {
        counter = resetCounter(counter);
        m_counterChanged = true;
    }
    if (counter > 0) {
        spin.effects.add(kLockNew);
    }
    if ((starts(static_cast<int>(m_stopSpecials.size())) || (bigCoin(spin) && counter > 0)) &&
        m_phase == Phase::Base) {
        // Starting the round drops the lock queued above: the round's entry locks the specials itself.
        spin.evaluateLines();
        spin.effects.add(kRoundStarts);
        m_phase = Phase::Triggered;
        m_startsRound = true;
        m_roundTotal = 0;
    }
    // Runs before the new specials join the list, so they do not gain on the stop they land. A
    // coin going from 6 to 7 keeps `isJackpot` false and pays as a multiple, not as the Mini.
    if (m_row.specialsGrow && m_phase == Phase::Respinning && !m_stopSpecials.empty()) {
        for (specialSymbolRaseInfo& special : m_roundSpecials) {
            ++special.value;
        }
    }
    if (roundRunning()) {
        m_roundSpecials.insert(m_roundSpecials.end(), m_stopSpecials.begin(), m_stopSpecials.end());
    }
    afterLocking(spin);
    // Held cells count as locked too. A window of 15 cells ends the round at 15 locked, whatever
    // the counter says, because `endRound` runs next on the same stop.
    if (roundRunning() && std::ssize(m_locked) >= std::ssize(spin.grid.cells())) {
        counter = 0;
        m_counterChanged = true;
    }
}

void LinkRules::endRound(Spin& spin) {
    if (spin.respins.left != 0 || !roundRunning()) {
        return;
    }
    // Also on the stop that starts the round, when it fills the window: the round is paid there.
    spin.effects.add(kRoundEnds);
    m_phase = Phase::Collecting;
    m_roundTotal = roundWorth();
    if (spin.bigWinOwed && m_row.forcedBigWin != LinkRow::ForcedBigWin::OnTheGrid) {
        spin.bigWinOwed = false;
        m_tookBigWin = true;
    }
    // The leftovers go now, as a spent plan would hold the specials of later spins at none.
    m_plan.clear();
    m_script = {};
    if (m_freeSpinsEndHeld) {
        m_freeSpinsEndHeld = false;
        spin.effects.add(EFFECT_FREE_SPIN_OVER);
    }
}

// Pools are read without a reset, so working out the total starts no tier again. An extra with a
// tier pays its pool and its multiple is ignored.
std::int64_t LinkRules::roundWorth() {
    std::int64_t worth = 0;
    for (const specialSymbolRaseInfo& special : paidSpecials()) {
        worth += linkPays(special, m_game, false);
    }
    for (const LinkExtra& extra : roundExtras()) {
        worth += extra.tier ? m_game.pool(*extra.tier, false)
                            : m_game.totalBet() * extra.multiple / specialSymbolRaseInfo::iBase;
    }
    return worth;
}

// Runs after `endRound`: a round that starts and fills the window on the last free spin is no
// longer running here, so the free spins end on that stop without being held.
void LinkRules::holdFreeSpinsEnd(Spin& spin) {
    if (roundRunning() && spin.effects.contains(EFFECT_FREE_SPIN_OVER)) {
        // Free spins end once the round that their last spin started has been paid.
        spin.effects.remove(EFFECT_FREE_SPIN_OVER);
        m_freeSpinsEndHeld = true;
    }
}

// Clears the round from the rules and from the spin, including effects already queued for it. The
// Grand mark and the armed free-spin counts of a forced big win stay as they are.
void LinkRules::resetRound(Spin& spin) {
    m_phase = Phase::Base;
    m_plan.clear();
    m_newSpecials.clear();
    m_locked.clear();
    m_roundSpecials.clear();
    m_scatters.clear();
    m_stopSpecials.clear();
    m_startsRound = false;
    m_counterChanged = false;
    m_roundTotal = 0;
    m_tookBigWin = false;
    m_bigWinSpin = false;
    m_freeSpinsEndHeld = false;
    m_roundForced = false;
    m_script = {};
    m_majorDrawn = false;
    m_multiplierWilds.clear();
    spin.respins.left = 0;
    spin.respins.specialsLocked = false;
    spin.respins.specials.clear();
    for (const auto effect : {EFFECT_FREE_SPIN, kLockNew, kRoundStarts, kRoundEnds, kBigWild}) {
        spin.effects.remove(effect);
    }
}
