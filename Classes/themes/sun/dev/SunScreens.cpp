// Sun Chariot's moments: its free spins' suns as they roll, and a second free spin.

#include "themes/sun/SunMachine.h"

#include "machine/MachineServices.h"
#include "machine/screen/GameMainLayer.h"
#include "themes/sun/GameModeSun.h"
#include "tools/dev/ScreenTable.h"
#include "tools/dev/screens/ThemeMoments.h"

using namespace machine;

namespace {

/// Free spins whose three suns start on the last reel, as a series that scatters start.
void suns(Driver& game) {
    if (auto* rules = dynamic_cast<GameModeSun*>(GameMainLayer::Instance()->getGameMode())) {
        for (int row = 0; row < SunRules::kTravellers; ++row) {
            rules->rules().setSpecialSymbolPos({.x = row, .y = reelConfig().getReelColumnNum() - 1}, row);
        }
    }
    moments::enterFreeSpins(game);
}

} // namespace

void SunMachine::addDevScreens(ScreenTable& screens) {
    moments::addMoment(screens, "Sun", "free-spin", suns, 7.5f);
    moments::addMoment(screens, "Sun", "rolling", suns, 9);
    moments::addMoment(screens, "Sun", "second-free-spin", suns, 14);
}
