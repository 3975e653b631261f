#include "themes/link/LinkRules.h"

#include "util/Draw.h"

#include <algorithm>
#include <ranges>

namespace {

bool holds(const std::vector<MatrixPos>& cells, const MatrixPos& cell) {
    return std::ranges::find(cells, cell) != cells.end();
}

/// One of the pay symbols that fill a cell: 1 to 8.
TAG_SYMBOL_TYPE fillerSymbol(engine::Random& random) {
    return SYMBOL_SCORE_8 + Draw::below(random, SYMBOL_SCORE_1 - SYMBOL_SCORE_8 + 1);
}

} // namespace

specialSymbolRaseInfo linkvalue::special(const MatrixPos& cell, int value) {
    return {.pos = cell, .value = value, .isJackpot = isJackpot(value), .jackpotType = tierOf(value)};
}

std::int64_t linkPays(const specialSymbolRaseInfo& special, LinkGame& game, bool reset) {
    if (special.isJackpot) {
        return special.jackpotType >= JACKPOT_MINI && special.jackpotType <= JACKPOT_GRAND
                   ? game.pool(special.jackpotType, reset)
                   : 0;
    }
    return game.totalBet() * special.value / specialSymbolRaseInfo::iBase;
}

void LinkRules::drawn(Spin& spin) {
    const int counter = spin.respins.left;
    if (m_phase == Phase::Collecting) {
        // The round was paid on its last stop; this spin is a normal one.
        m_phase = Phase::Base;
        spin.respins.specialsLocked = false;
    } else if (m_phase == Phase::Triggered && counter > 0) {
        m_phase = Phase::Respinning;
    }
    armForcedBigWin(spin);
    m_newSpecials.clear();
    const int count = followPlan(spin, counter, countToPlace(spin, counter));
    placeSpecials(spin, counter, count);
    startRound(spin, count);
    if (spin.respins.left > 0) {
        // No scatter stays on the grid while respins are left.
        for (const MatrixPos& cell : spin.grid.holding({SYMBOL_SCATTER})) {
            spin.grid.put(cell, fillerSymbol(spin.random));
        }
    }
    spin.respins.specials = m_newSpecials;
    afterSpecials(spin, count);
    consolation(spin, counter);
    spin.evaluateLines();
    // The reels wait only for the scatters that are still there: a respin turned them into pay symbols.
    spin.reelRuns = ReelRuns::FromScatters;
}

void LinkRules::armForcedBigWin(Spin& spin) {
    m_bigWinSpin = false;
    if (spin.bigWinOwed && !roundRunning()) {
        // Realised on a free spin two to four from the end.
        m_bigWinAt.assign(1, 2 + Draw::below(spin.random, 3));
        spin.bigWinOwed = false;
    }
    if (const auto at = std::ranges::find(m_bigWinAt, spin.freeSpins.left); at != m_bigWinAt.end()) {
        m_bigWinSpin = true;
        m_bigWinAt.erase(at);
    }
}

int LinkRules::countToPlace(Spin& spin, int counter) {
    const bool free = inFreeSpins(spin);
    const CsvLevelsInfo& level = spin.level;
    const CsvLevelsInfo::Row& weights =
        free
            ? (counter == 0 ? level.vecRandomSpecialSymbolProbFree : level.vecRandomInrsSpecialSymbolProbFree)
            : (counter == 0 ? level.vecRandomSpecialSymbolProb : level.vecRandomInrsSpecialSymbolProb);
    if (counter == 0) {
        m_locked.clear();
        m_roundSpecials.clear();
        if (free && m_row.freeSpinMiddleReel) {
            for (int row = 0; row < spin.grid.rowsOn(middleReel(spin)); ++row) {
                m_locked.push_back({.x = row, .y = middleReel(spin)});
            }
        }
    }
    int count = Draw::weightedAfterFirst(spin.random, weights);
    if (spin.freeSpins.awarded > 4 && counter == 0) {
        count = Draw::below(spin.random, 3);
    }
    if (m_bigWinSpin && counter == 0) {
        count = m_row.specialsToStart;
        m_plan.forced = true;
    }
    if (free && m_row.freeSpinMiddleReel) {
        count = std::max(count, spin.grid.rows());
    }
    if (m_plan.planned && m_plan.remainingAdds == 0) {
        count = 0;
    }
    if (counter == 0 && count >= m_row.specialsToStart) {
        m_plan.triggerCount = count;
    }
    if (spin.mode.isFree() && spin.freeSpins.left == 1 && counter == 0 && !m_row.lastFreeSpinStartsRound) {
        m_plan.triggerCount = 0;
        count = 0;
    }
    return count;
}

int LinkRules::followPlan(Spin& spin, int counter, int count) {
    LinkPlan& plan = m_plan;
    bool pickStep = plan.planned;
    if (counter > 0 && plan.remainingAdds == 0) {
        if (plan.triggerCount <= 0) {
            return count;
        }
        // The round's first respin: the draw of the in-round row is the round's total.
        plan.remainingAdds = count - plan.triggerCount;
        if (plan.forced) {
            plan.forced = false;
            plan.remainingAdds = m_row.forcedBigWinAdds;
        }
        plan.triggerCount = 0;
        plan.planned = true;
        m_grand = count > m_row.grandAbove;
        pickStep = true;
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
    const int added = std::min(pieces, plan.remainingAdds);
    plan.remainingAdds -= added;
    return added;
}

void LinkRules::placeSpecials(Spin& spin, int counter, int count) {
    const bool free = inFreeSpins(spin);
    const bool middleFirst = free && counter == 0 && m_row.freeSpinMiddleReel;
    std::vector<MatrixPos> freeCells;
    for (const MatrixPos& cell : spin.grid.cells()) {
        if (!holds(m_locked, cell) && spin.grid.at(cell) != SYMBOL_SCATTER) {
            freeCells.push_back(cell);
        }
    }
    count = std::min(count, static_cast<int>(freeCells.size()));
    if (middleFirst) {
        count = std::max(count, spin.grid.rowsOn(middleReel(spin)));
    }
    const CsvLevelsInfo::Row& values =
        free ? spin.level.vecRandomOneSymbolRaseFreespin : spin.level.vecRandomOneSymbolRase;
    for (int k = count - 1; k >= 0; --k) {
        MatrixPos cell;
        if (middleFirst && k < spin.grid.rowsOn(middleReel(spin))) {
            cell = {.x = k, .y = middleReel(spin)};
        } else if (!freeCells.empty()) {
            cell = Draw::take(spin.random, freeCells);
            m_locked.push_back(cell);
        } else {
            continue;
        }
        const bool onMiddle = free && m_row.freeSpinMiddleReel && cell.y == middleReel(spin);
        spin.grid.put(cell, onMiddle ? SYMBOL_SPECIAL_3 : SYMBOL_SPECIAL_1);
        m_newSpecials.push_back(linkvalue::special(cell, 1 + Draw::weightedAfterFirst(spin.random, values)));
    }
}

void LinkRules::startRound(Spin& spin, int count) {
    if (count >= m_row.specialsToStart && m_plan.triggerCount > 0) {
        spin.respins.left = m_row.respins;
        spin.respins.specialsLocked = true;
    }
}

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
    const auto symbol = static_cast<TAG_SYMBOL_TYPE>(1 + (Draw::raw(spin.random) & 7));
    for (int reel = 0; reel < 3; ++reel) {
        spin.grid.put({.x = line.rowOnReel[reel], .y = reel}, symbol);
    }
}

void LinkRules::present() {
    m_stopSpecials = m_newSpecials;
    m_startsRound = false;
    m_counterChanged = false;
    m_tookBigWin = false;
}

void LinkRules::stopped(Spin& spin) {
    present();
    spin.effects.add(kScatterCopies);
    stopping(spin);
    if (inFreeSpins(spin) && m_row.freeSpinMiddleReel) {
        const int reel = middleReel(spin);
        for (int row = 0; row < spin.grid.rowsOn(reel); ++row) {
            spin.grid.put({.x = row, .y = reel}, SYMBOL_WILD);
        }
        spin.evaluateLines();
    }
    m_scatters = spin.grid.holding({SYMBOL_SCATTER});
    if (m_scatters.size() >= 3 && m_scatters.size() <= 5) {
        spin.effects.add(kFreeSpinBar);
        spin.effects.add(kScatterShow);
    }
    lockSpecials(spin);
    countRespins(spin);
    endRound(spin);
    holdFreeSpinsEnd(spin);
    m_respinsLeft = spin.respins.left;
}

void LinkRules::lockSpecials(Spin& spin) {
    if (spin.respins.left > 0 || m_phase == Phase::Respinning) {
        spin.grid.putAll(m_locked, SYMBOL_SPECIAL_1);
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
    if (std::ssize(m_stopSpecials) >= m_row.specialsToStart && m_phase == Phase::Base) {
        // Starting the round drops the lock queued above: the round's entry locks the specials itself.
        spin.evaluateLines();
        spin.effects.add(kRoundStarts);
        m_phase = Phase::Triggered;
        m_startsRound = true;
        m_roundTotal = 0;
    }
    if (roundRunning()) {
        m_roundSpecials.insert(m_roundSpecials.end(), m_stopSpecials.begin(), m_stopSpecials.end());
    }
    afterLocking(spin);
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
    m_roundTotal = 0;
    for (const specialSymbolRaseInfo& special : m_roundSpecials) {
        m_roundTotal += linkPays(special, m_game, false);
    }
    if (spin.bigWinOwed) {
        spin.bigWinOwed = false;
        m_tookBigWin = true;
    }
    m_plan.clear();
    if (m_freeSpinsEndHeld) {
        m_freeSpinsEndHeld = false;
        spin.effects.add(EFFECT_FREE_SPIN_OVER);
    }
}

void LinkRules::holdFreeSpinsEnd(Spin& spin) {
    if (roundRunning() && spin.effects.contains(EFFECT_FREE_SPIN_OVER)) {
        // Free spins end once the round that their last spin started has been paid.
        spin.effects.remove(EFFECT_FREE_SPIN_OVER);
        m_freeSpinsEndHeld = true;
    }
}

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
    spin.respins.left = 0;
    spin.respins.specialsLocked = false;
    spin.respins.specials.clear();
    for (const auto effect : {EFFECT_FREE_SPIN, kLockNew, kRoundStarts, kRoundEnds, kBigWild}) {
        spin.effects.remove(effect);
    }
}
