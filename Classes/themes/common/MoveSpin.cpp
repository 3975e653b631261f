#include "themes/common/MoveSpin.h"

#include "machine/MachineServices.h"
#include "machine/screen/GameMainLayer.h"
#include "machine/screen/SpinState.h"
#include "machine/setpieces/symbols/MoveAllPiece.h"

void movespin::arm(GameMainLayer& screen) {
    SpinState& spin = screen.spinState();
    spin.m_bMoveAllSymbolPending = true;
    machine::endAutoSpin();
    spin.m_bResumeFreeSpinMusic = true;
}

void movespin::poll(GameMainLayer& screen) {
    screen.cancel(&MoveAllPiece::generatoMoveAllSymbolSpin);
    // Every frame: the follow-up comes its pause after the presentation ends, whenever that is.
    screen.runEvery(&MoveAllPiece::generatoMoveAllSymbolSpin);
}

void movespin::settle(GameMainLayer& screen) {
    screen.spinState().m_bMoveAllSymbolPending = true;
}
