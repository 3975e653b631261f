/*
 * Holds the two steps shared by spins that a timer starts: closing the gates with a delay for the
 * next spin, and the bookkeeping as it starts.
 */
#include "machine/freespins/SelfStartedSpins.h"

#include "machine/MachineServices.h"
#include "machine/screen/ScreenControls.h"
#include "machine/screen/SpinFlow.h"
#include "machine/screen/SpinSettlement.h"
#include "machine/screen/SpinState.h"
#include "machine/wins/LineDisplay.h"

using namespace machine;

float SelfStartedSpins::arm(float pauseAfterLoss) {
    m_screen.spinState().closeGates();
    m_timerRuns = true;
    // While saved lines remain from a win, the longer pause applies and the caller's own pause is
    // ignored.
    return m_screen.lines().m_vecSavedValidLine.empty() ? pauseAfterLoss : kPauseAfterWin;
}

void SelfStartedSpins::bookSpin() {
    m_screen.cancel(&LineDisplay::hideAllValidLine);
    m_screen.addShieldLayer();
    m_screen.part<ScreenControls>().inVisibleTurntableBtn();
    gameState().spin.running = true;
    m_screen.spinFlow().resetSpriteBlock();
    gameState().addTotalSpinNum();
    m_screen.settlement().intervalSaveDataToXml();
}
