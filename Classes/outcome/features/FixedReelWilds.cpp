/*
 * Fills one reel with wilds in free spins and picks further cells for the stop to turn. Both
 * pickers prepare the grid, choose cells from what is left open, and evaluate the grid again. The
 * picked cells are only remembered until `changeSymbolWildInfo` hands them to the stop rewrite. A
 * big win is owed as a number of wilds, paid off over several spins.
 */
#include "outcome/features/FixedReelWilds.h"

#include "outcome/Placement.h"
#include "outcome/StopRewrite.h"
#include "outcome/SymbolDraw.h"

Cells FixedReelWilds::prepareGrid(bool sparesBonuses) const {
    const int wildReel = m_ctrl.getFixReelNum();
    // Wilds that landed elsewhere are redrawn, so that before the stop only the fixed reel shows
    // any.
    Cells open = grid::offReel(grid::byReel(), wildReel);
    grid::redraw(grid::holding(open, {SYMBOL_WILD}), symbolDraw::anyPay);

    std::vector<TAG_SYMBOL_TYPE> triggers;
    if (awardsFreeSpins()) {
        triggers.push_back(SYMBOL_SCATTER);
    }
    if (sparesBonuses && lines().checkBounsGameEffect()) {
        triggers.push_back(SYMBOL_BONUS);
    }
    std::vector<LineInfoTag> losingLines;
    if (!triggers.empty()) {
        losingLines = lines().getSpinInValidLineInfo();
    }
    for (const TAG_SYMBOL_TYPE trigger : triggers) {
        if (!grid::reelShows(wildReel, trigger) || losingLines.empty()) {
            continue;
        }
        // The trigger moves as a whole, with its count unchanged. Each one takes a losing line of
        // its own out of the list, so two triggers do not share a line entry.
        const int count = placement::removeAll(trigger);
        placement::scatterOverOffReel(Draw::take(losingLines).winCells, wildReel, trigger, count);
    }
    // Filled only after the triggers have moved, because the check above looks for them on this
    // reel.
    grid::fillReel(wildReel, SYMBOL_WILD);
    // Cells that now hold a trigger are closed, so that no later wild breaks it.
    std::erase_if(open, [&](const MatrixPos& cell) { return lists::contains(triggers, grid::at(cell)); });
    return open;
}

int FixedReelWilds::wildCount(int available, int fewest, int most) {
    int& owed = m_iBigWinWildNum;
    int count = m_ctrl.getChangeWildNum();
    if (owed > 0 && lines().getFreeSpinCount() == 1) {
        // The last free spin pays all that is left: a debt of 4 gives 4 wilds, whatever the range.
        count = std::exchange(owed, 0);
    } else if (owed > 0) {
        // One less than the count, drawn below the debt until the count fits; a debt of one gives one.
        const auto fits = [&](int less) { return owed == 1 || (less + 1 >= fewest && less + 1 <= most); };
        // With 10 owed and a range of 2 to 3, only a draw of 1 or 2 fits, for 2 or 3 wilds.
        int less = Draw::until([&] { return Draw::below(owed); }, fits);
        if (!fits(less)) {
            less = Draw::between(fewest, std::min(most, owed)) - 1;
        }
        count = less + 1;
    }
    // Capped before the debt is reduced, so that only wilds with a cell to go to are paid off.
    count = std::min(count, available);
    if (owed > 0) {
        owed -= count;
    }
    return count;
}

void FixedReelWilds::evaluate() {
    lines().repetCalcLineInfo();
    lines().repeatScatterAction();
    lines().setReelLenght();
}

void FixedReelWilds::randomChangeWildInfo() {
    constexpr int kBigWinReel = 2;
    constexpr int kBigWinWilds = 10;
    m_vecChangeSymbolWildPos.clear();
    if (!spin::inFreeSpins()) {
        return;
    }
    if (m_shared.takeBigWin()) {
        // Set before `prepareGrid`, which reads the number of the reel to fill.
        m_ctrl.setFixReelNum(kBigWinReel);
        m_iBigWinWildNum = kBigWinWilds;
    }
    const Cells open = prepareGrid(false);
    m_vecChangeSymbolWildPos = Draw::sample(open, wildCount(lists::count(open), 2, 3));
    evaluate();
}

void FixedReelWilds::randomFreeSpinChangeWild() {
    m_vecChangeSymbolWildPos.clear();
    if (!spin::inFreeSpins()) {
        return;
    }
    Cells open = prepareGrid(true);
    for (int left = wildCount(lists::count(open), 1, 2); left > 0; --left) {
        // Holds one entry per open cell, and is built anew for each wild so that a reel with no
        // open cell left drops out.
        std::vector<int> reels;
        for (const MatrixPos& cell : open) {
            reels.push_back(cell.y);
        }
        const std::optional<int> reel =
            placement::drawAllowedReel(reels, ProbabilityCtrl::getSetWildColumnNum);
        if (!reel) {
            break;
        }
        const MatrixPos chosen =
            Draw::pick(lists::keepIf(open, [&](const MatrixPos& cell) { return cell.y == *reel; }));
        lists::removeFirst(open, chosen);
        m_vecChangeSymbolWildPos.push_back(chosen);
    }
    evaluate();
}

void FixedReelWilds::changeSymbolWildInfo() {
    // Copied, because the next pick clears its own list while the shown cells last until the next
    // stop.
    m_shownCells = m_vecChangeSymbolWildPos;
    SymbolLinkTypeTag effect = EFFECT_NONE;
    if (outcomeRow().fixedWildThrowsWilds) {
        effect = EFFECT_CHANGE_BIG_SYMBOL;
    } else if (outcomeRow().fixedWildDropsWilds) {
        effect = EFFECT_FREESPIN_FIX_DROP_WILD;
    }
    StopRewrite{.due = spin::inFreeSpins(), .cells = m_shownCells, .effect = effect, .dropsBonusGame = true}
        .apply();
}

void FixedReelWilds::reset() {
    m_shownCells.clear();
    m_iBigWinWildNum = 0;
}
