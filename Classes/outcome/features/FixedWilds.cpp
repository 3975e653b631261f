/*
 * Gathers wilds over a free-spin round. initFreeSpinWildCtrl starts the round with an empty list
 * and a full set of open cells; on each spin replaceCurrReelToWild puts the gathered wilds back,
 * and freespinWildProbCtrl writes new ones and lists them for the spins to come.
 */
#include "outcome/features/FixedWilds.h"

#include "outcome/Placement.h"

void FixedWilds::initFreeSpinWildCtrl() {
    clearReelIdxVec();
    const int spins = lines().getNextFreeTimes();
    m_shared.m_iCurrFreeSpinNum = spins;
    m_bigWinCountdown = spins == 0 ? static_cast<int>(Draw::raw()) : Draw::below(spins);
    m_openCells = grid::byReel();
}

void FixedWilds::replaceCurrReelToWild() const {
    if (!freeSpinsAhead()) {
        return;
    }
    for (const structFreeSpinFixWild& wild : m_wilds) {
        grid::put({wild.row, wild.reel}, SYMBOL_WILD);
    }
}

void FixedWilds::freespinWildProbCtrl() {
    constexpr int kBigWinWilds = 3;
    if (!refillCountdown()) {
        return clearReelIdxVec();
    }
    int count = m_ctrl.getFreeSpinWildNum();
    // The count drops before it is compared: from 10 it runs 9 to 0, and so meets a draw below 10
    // once.
    if (--m_shared.m_iCurrFreeSpinNum == m_bigWinCountdown && m_shared.takeBigWin()) {
        count = kBigWinWilds;
    }
    for (const MatrixPos& cell : placement::takeCellsOrAll(m_openCells, count)) {
        m_wilds.push_back({cell.x, cell.y});
        grid::put(cell, SYMBOL_WILD);
    }
}

void FixedWilds::clearReelIdxVec() {
    m_openCells.clear();
    m_wilds.clear();
    m_shared.m_iCurrFreeSpinNum = 0;
}
