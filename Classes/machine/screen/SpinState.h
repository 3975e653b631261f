#pragma once

#include "state/SqlStatement.h"

#include <cstdint>
#include <string>

/// What decides whether a spin may start. The spin flow, the effects and the features all write it.
struct SpinState {
    bool m_bEffectCallBackOver = true; ///< Gate 1: the effects of the last spin have run out.
    bool m_bDoneCallBackOver = true;   ///< Gate 2: the reels have stopped and paid.

    // Holds: while one is set the spins start by themselves, and a press starts none.
    bool m_bMoveAllSymbolPending = false;
    bool m_bRewardSpinMode = false;
    bool m_bAutoRestarCtrlLine = false;

    bool m_bIsFreeSpinGeneratorBegan = false; ///< The next free spin is armed; a press starts it at once.
    bool m_bMoveAllSymbolAutoArmed = false;   ///< The same for a move-all-symbols respin.
    bool m_bResumeFreeSpinMusic = false;      ///< The next spin brings the machine's music back.
    bool m_bRepeatFsBuy = false;              ///< A bought repeat waits for its first spin.
    float m_fSpinBtnCoolDown = 0;             ///< Seconds until the bars' popup buttons answer again.

    // A spin that the measuring tools are to book, and its kind.
    bool m_bTestModeSpin = false;
    bool m_bTestModeFreeSpin = false;
    bool m_bTestModeRewardSpin = false;

    bool areGatesOpen() const { return m_bEffectCallBackOver && m_bDoneCallBackOver; }
    bool areGatesClosed() const { return !m_bEffectCallBackOver && !m_bDoneCallBackOver; }
    void openGates() { m_bEffectCallBackOver = m_bDoneCallBackOver = true; }
    void closeGates() { m_bEffectCallBackOver = m_bDoneCallBackOver = false; }
    bool isHeld() const { return m_bMoveAllSymbolPending || m_bRewardSpinMode || m_bAutoRestarCtrlLine; }
};

/// The money of the spin in play.
struct SpinWin {
    std::int64_t m_lSpinTotalBet = 0;
    std::int64_t m_lWinCoin = 0;             ///< The pay of its lines, until the last win is shown.
    std::int64_t m_iModeTwoExplosionWin = 0; ///< The sum of its cascade steps so far.
    std::int64_t m_lChainWinSum = 0;         ///< Held back from the largest-win record during respins.
    std::int64_t m_lShowLastWin = 0;
    float fLastWinBetNumRatio = 0;
    /// Statements for the save thread, which gets them when the spin is settled.
    SqlBatch m_vecUpdateSql;
};

/// What the report on leaving says about the visit.
struct VisitStats {
    int m_iSpinCountStat = 0; ///< Paid spins.
    std::int64_t m_lServerBetTotal = 0;
    std::int64_t m_lServerWinTotalA = 0; ///< All wins.
    std::int64_t m_lServerWinTotalB = 0; ///< The wins that features paid by themselves.
    std::string m_strSpinTotal = "0"; ///< A win that is no longer in the last win, and not yet in the mean.
    float m_fSpinStat = 0;            ///< The mean of win over bet.
    std::string m_strSpinKey;         ///< Carried by the visit's spin reports.
};
