/*
 * Sets how long the coming spin's reels run, by whether its outcome turns reels wild.
 */
#include "themes/vevivozovivezu/GameModeVevivOzovivezu.h"

#include "lines/GameLineLogic.h"
#include "machine/MachineServices.h"
#include "state/Config.h"

using namespace machine;

void GameModeVevivOzovivezu::operatNextSpinInfo() {
    LinkGameMode::operatNextSpinInfo();
    const bool witch = !rules().comingWildColumns().empty();
    Config& config = *Config::SharedConfig();
    // Both cases write, 20 and 30 or 4 and 25, because the shared Config would otherwise keep the
    // previous spin's values.
    config.setNormalRunTimes(witch ? kWitchRunTimes : kRunTimes);
    config.setMaxEffectRunTimes(witch ? kWitchMaxEffectRunTimes : kMaxEffectRunTimes);
    // The reels of this spin run so.
    lineLogic().setReelLenght();
}
