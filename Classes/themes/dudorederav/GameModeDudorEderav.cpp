/*
 * Has the base class draw the next spin, then sets the reels' run counts from the rules before it
 * calls setReelLenght.
 */
#include "themes/dudorederav/GameModeDudorEderav.h"

#include "lines/GameLineLogic.h"
#include "machine/MachineServices.h"
#include "state/Config.h"

void GameModeDudorEderav::operatNextSpinInfo() {
    LinkGameMode::operatNextSpinInfo();
    const DudorEderavRules::ReelRun run = rules().reelRun();
    // Normal leaves the config untouched; every other value but Long writes 2 and 12 again.
    if (run == DudorEderavRules::ReelRun::Normal) {
        return;
    }
    const bool longRun = run == DudorEderavRules::ReelRun::Long;
    Config& config = *Config::SharedConfig();
    config.setNormalRunTimes(longRun ? kLongRuns : kNormalRuns);
    config.setMaxEffectRunTimes(longRun ? kLongEffectRuns : kNormalEffectRuns);
    machine::lineLogic().setReelLenght();
}
