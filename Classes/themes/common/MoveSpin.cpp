#include "themes/common/MoveSpin.h"

#include "machine/MachineServices.h"
#include "machine/screen/GameMainLayer.h"
#include "machine/screen/SpinState.h"
#include "machine/setpieces/symbols/MoveAllPiece.h"

namespace {

constexpr float kPollSeconds = 0.5f;

} // namespace

void movespin::arm(GameMainLayer& screen) {
    SpinState& spin = screen.spinState();
    spin.m_bMoveAllSymbolPending = true;
    machine::endAutoSpin();
    spin.m_bResumeFreeSpinMusic = true;
}

void movespin::poll(GameMainLayer& screen) {
    screen.cancel(&MoveAllPiece::generatoMoveAllSymbolSpin);
    screen.runEvery(&MoveAllPiece::generatoMoveAllSymbolSpin, kPollSeconds);
}

void movespin::settle(GameMainLayer& screen) {
    screen.spinState().m_bMoveAllSymbolPending = true;
}
