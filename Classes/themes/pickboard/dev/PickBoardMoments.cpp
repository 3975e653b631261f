/*
 * Brings a running machine to a moment worth showing by starting free spins or a rigged spin, then
 * waiting for the game's state to reach it, with a limit on each wait.
 */
#include "themes/pickboard/dev/PickBoardMoments.h"

#include "machine/MachineServices.h"
#include "machine/screen/GameMainLayer.h"
#include "tools/dev/screens/ThemeMoments.h"

namespace pickboard::moments {

void showFirstFreeSpin(Driver& game) {
    constexpr int kFreeSpins = 8;
    constexpr float kLongestWait = 30;
    ::moments::awardFreeSpins(kFreeSpins);
    // The count must drop first: an idle stage alone could be the one before the spin starts.
    game.waitUntil([] { return machine::lineLogic().getFreeSpinCount() < kFreeSpins; }, kLongestWait);
    game.waitUntil([] { return GameMainLayer::Instance()->getSpinStage() == SPIN_STAGE_IDLE; }, kLongestWait);
}

void spinOnto(Driver& game, const RiggedGrid& grid, SymbolLinkTypeTag effect) {
    constexpr float kLongestSpin = 30;
    spinOntoDrawn(game, grid);
    ::moments::waitForEffect(game, effect, kLongestSpin);
}

} // namespace pickboard::moments
