#include "machine/freespins/RandomWildRestarts.h"

#include "machine/MachineServices.h"
#include "machine/freespins/FreeSpinRound.h"
#include "machine/screen/SlotGameModeOne.h"
#include "machine/screen/SpinFlow.h"
#include "machine/screen/SpinState.h"
#include "machine/screen/events/TournamentPanel.h"
#include "machine/setpieces/SetPieceState.h"
#include "machine/setpieces/wilds/HeldWildPiece.h"
#include "machine/setpieces/wilds/RandomWildPiece.h"
#include "outcome/ProbabilityCtrl.h"
#include "reels/SymbolSpriteUnit.h"

using namespace machine;

void RandomWildRestarts::playAutoRestarCtrlLineEffect() {
    m_screen.spinState().m_bAutoRestarCtrlLine = gameState().spin.randomWildRestarts != 0;
    endAutoSpin();
    m_screen.part<SetPieceState>().m_vecSpecialWildPos = lineLogic().getVecCurrRandomWildPos();
    m_screen.runLater(&RandomWildPiece::playRandomWildSymbolAnima);
}

void RandomWildRestarts::keepTimerRunning() {
    if (!m_timerRuns) {
        m_screen.runEvery(&RandomWildRestarts::generatoAutoRestarCtrlLine, FreeSpinRound::kTick);
    }
}

void RandomWildRestarts::generatoAutoRestarCtrlLine() {
    const SpinState& spin = m_screen.spinState();
    // Under the tournament's news the series waits, and goes on where it stood once the news has gone.
    if (!spin.areGatesOpen() || TournamentPanel::newsStandsOverReels()) {
        return;
    }
    if (spin.m_bAutoRestarCtrlLine) {
        m_screen.runLater(&RandomWildRestarts::autoRestarCtrlLine, arm());
    } else {
        m_timerRuns = false;
        m_screen.cancel(&RandomWildRestarts::generatoAutoRestarCtrlLine);
    }
}

void RandomWildRestarts::autoRestarCtrlLine() {
    if (TournamentPanel::newsStandsOverReels()) {
        // Armed before the news came: the replay stays armed until it has gone.
        m_screen.runLater(&RandomWildRestarts::autoRestarCtrlLine, FreeSpinRound::kTick);
        return;
    }
    m_screen.spinState().closeGates();
    m_screen.spinState().m_bAutoRestarCtrlLine = false;
    // Before the count goes down: at 0 the rules end the series instead of adding its next wild. The draw
    // clears the relief mark of the spin that started the series, which is counted first.
    m_screen.spinFlow().countMarkedRelief();
    SlotGameModeOne& reels = *m_screen.gameModeOne();
    reels.drawUpProb();
    reels.drawBottomProb();
    if (--gameState().spin.randomWildRestarts == 0) {
        m_timerRuns = false;
        if (isFreeSpinning() && m_screen.freeSpins().spendFreeHit()) {
            lineLogic().addAnimationOrEffectType(EFFECT_FREE_SPIN_OVER);
        }
    }
    bookSpin();
    registerStoppedSymbols();
    m_screen.cleanValidSymbolFrameInfo();
    m_screen.clearBeforLineInfo();
    reels.ActionDoneCallBackTwo();
    m_screen.setDoneCallBackOver(true);
}

/// No stop will do it, and the wins animate only what is registered.
void RandomWildRestarts::registerStoppedSymbols() {
    for (int reel = 0; reel < reelConfig().getReelColumnNum(); ++reel) {
        for (int row = 0; row < reelConfig().getReelRowNum(); ++row) {
            gameState().pushSprite(m_screen.getReelCopySymbol({row, reel}), reel, row);
        }
    }
}

void RandomWildRestarts::playFreespinAutoRestarEffect() {
    m_screen.part<HeldWildPiece>().clearSpecialWildSymbol();
    m_screen.part<SetPieceState>().m_vecFreespinRandomWildPos =
        ProbabilityCtrl::SharedProbaInfo()->getVecFreeSpinRandomWildPos();
    m_screen.runLater(&RandomWildPiece::playFreespinRandomWildAnima);
}
