/*
 * Drives the running game for the retired machines' screens, by posting a spin press and rigging
 * its grid, or by writing the free-spin state directly.
 */
#include "themes/retired/dev/RetiredMoments.h"

#include "engine/core/Notifications.h"
#include "machine/MachineServices.h"
#include "machine/screen/GameMainLayer.h"
#include "machine/screen/ScreenMessages.h"
#include "tools/dev/screens/ThemeMoments.h"

using namespace machine;

namespace retired::moments {

void spinOnto(Driver& game, const RiggedGrid& grid) {
    engine::post(ScreenMessage::kSpinPressed);
    // The press is given time to take effect before the grid is rigged.
    game.wait(0.1f);
    rigAsDrawn(grid);
}

void spinUntilEffect(Driver& game, const RiggedGrid& grid, SymbolLinkTypeTag effect) {
    spinOnto(game, grid);
    ::moments::waitForEffect(game, effect, kLongestSpin);
}

void playFreeSpins(Driver& /*game*/) {
    constexpr int kFreeSpins = 10;
    // Count and flag are set before the screen starts its free-spin time.
    lineLogic().setFreeSpinCount(kFreeSpins);
    gameState().freeSpin.isInFreeSpin = true;
    GameMainLayer::Instance()->initFreeSpinTime();
}

} // namespace retired::moments
