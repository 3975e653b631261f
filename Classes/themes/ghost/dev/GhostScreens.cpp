#include "themes/ghost/GhostMachine.h"

#include "machine/MachineServices.h"
#include "themes/ghost/GhostGameLayer.h"
#include "tools/dev/ScreenTable.h"
#include "tools/dev/screens/ThemeMoments.h"
#include "tools/driver/RiggedSpin.h"

using namespace machine;

namespace {

/// Spins onto a grid with bonus symbols, which the rules reduce to one that haunts its reel.
void hauntReel(Driver& game) {
    constexpr float kLongestSpin = 30;
    spinOntoDrawn(game, {"B1234", "56B78", "S2345"});
    moments::waitForEffect(game, GhostRules::kBonusReel, kLongestSpin);
}

void playFreeSpin(Driver& /*game*/) {
    constexpr int kFreeSpins = 10;
    lineLogic().setFreeSpinCount(kFreeSpins);
    GameMainLayer::Instance()->initFreeSpinTime();
}

} // namespace

void GhostMachine::addDevScreens(ScreenTable& screens) {
    const moments::MachineMoments add(screens, "Ghost");
    add("bonus", hauntReel, 0.5f);
    add("rising", hauntReel, 2.8f);
    add("big-wild", hauntReel, 3.6f);
    add("free-spin", playFreeSpin, 6.5f);
}
