// Tidal Treasure's moments for ./dev open and ./dev shots.

#include "themes/retired/dedad/DedadMachine.h"
#include "tools/dev/screens/ThemeMoments.h"

#include "machine/MachineServices.h"
#include "themes/retired/dedad/GameModeDedad.h"
#include "tools/dev/ScreenTable.h"
#include "tools/driver/RiggedSpin.h"

using namespace machine;

namespace {

constexpr float kLongestSpin = 30;

// The second string starts with three 8s, which gives the win that a wave needs.
void sendWave(Driver& game) {
    ::moments::spinOnto(game, {"01234", "88834", "56780"}, DedadRules::kWave);
}

/// A winning free spin, whose wave the badge counts.
void countWaves(Driver& game) {
    ::moments::enterFreeSpins(game);
    // Nothing is pressed here: the grid is rigged only once a spin has left the idle stage.
    game.waitUntil([] { return GameMainLayer::Instance()->getSpinStage() != SPIN_STAGE_IDLE; }, kLongestSpin);
    rigAsDrawn({"01234", "88834", "56780"});
    ::moments::waitForEffect(game, DedadRules::kMultiplierBadge, kLongestSpin);
}

} // namespace

void DedadMachine::addDevScreens(ScreenTable& screens) {
    screens.add("dedad/wave", sendWave).onMachine("Dedad").shotAfter(1);
    // Same set-up as `dedad/wave`, looked at 3.7 seconds later in the wave, so a change to
    // `sendWave` moves both shots.
    screens.add("dedad/moving", sendWave).onMachine("Dedad").shotAfter(4.7f);
    screens.add("dedad/badge", countWaves).onMachine("Dedad").shotAfter(0.6f);
}
