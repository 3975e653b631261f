#pragma once

#include "lines/GameLineLogic.h"
#include "lines/Lists.h"
#include "lines/ResultGrid.h"
#include "lines/SpinContext.h"
#include "outcome/ProbabilityCtrl.h"
#include "state/OutcomeRow.h"
#include "util/Draw.h"

/// What more than one feature writes. Only the features of the slot mode in play touch it.
struct SharedOutcome {
    bool bigWinOwed = false;
    bool changedSymbol = false;
    bool haveBonus = false;
    bool experienceSpin = false;
    TAG_SYMBOL_TYPE m_eChooseSymbolType = SYMBOL_NONE;
    int m_iCurrFreeSpinNum = 0; ///< Free spins of the round still to be prepared.

    std::vector<int> changedReels;
    Cells bonusCells;
    Cells wildCells;
    Cells specialCells;
    Cells cellsToTurnWild;
    Cells bonusNeighbours;
    std::vector<structChangeMultiWild> placedMultiWilds;
    std::vector<structChangeMultiWild> m_vecSymbolWild;
    std::vector<ValidSymbolTag> m_vecValidSymbolInfo; ///< An earlier grid, reel by reel.

    /// Lowers the big-win flag, and says whether it was up.
    bool takeBigWin() { return std::exchange(bigWinOwed, false); }

    /// Forgets what a machine left here, all but a big win owed, which follows the player to the next one.
    /// The lists keep their memory: a machine that clears the record after every stop fills them again on
    /// the next draw.
    void clearKeepingBigWin() {
        changedSymbol = false;
        haveBonus = false;
        experienceSpin = false;
        m_eChooseSymbolType = SYMBOL_NONE;
        m_iCurrFreeSpinNum = 0;
        changedReels.clear();
        for (Cells* cells : {&bonusCells, &wildCells, &specialCells, &cellsToTurnWild, &bonusNeighbours}) {
            cells->clear();
        }
        placedMultiWilds.clear();
        m_vecSymbolWild.clear();
        m_vecValidSymbolInfo.clear();
    }
};

/// One feature of the outcome controller. Those with state to forget on leaving a machine have a `reset`.
class OutcomeFeature {
public:
    OutcomeFeature(ProbabilityCtrl& ctrl, SharedOutcome& shared) : m_ctrl(ctrl), m_shared(shared) {}

protected:
    static GameLineLogic& lines() { return *GameLineLogic::SharedLineInfo(); }
    static void queue(SymbolLinkTypeTag effect) { lines().addAnimationOrEffectType(effect); }
    static bool awardsFreeSpins() { return lines().getNextFreeTimes() > 0; }
    static bool bonusOrFreeSpinsQueued() {
        return lines().checkBounsGameEffect() || lines().checkFreeSpinEffect();
    }
    /// Free spins are left to play, or have just been awarded.
    static bool freeSpinsAhead() { return lines().getFreeSpinCount() > 0 || awardsFreeSpins(); }

    /// Tops the countdown up from the award or from the spins left. False when there is neither.
    bool refillCountdown() {
        int& countdown = m_shared.m_iCurrFreeSpinNum;
        if (countdown == 0) {
            countdown = awardsFreeSpins() ? lines().getNextFreeTimes() : lines().getFreeSpinCount();
        }
        return countdown != 0;
    }

    ProbabilityCtrl& m_ctrl;
    SharedOutcome& m_shared;
};
