/*
 * Hands the rules' run lengths for the next spin to the shared `Config`, after the base step.
 */
#include "themes/ravezer/GameModeRavEzeR.h"

#include "state/Config.h"

void GameModeRavEzeR::setNowSpinEffect() {
    GameModeWith::setNowSpinEffect();
    Config& config = *Config::SharedConfig();
    config.setNormalRunTimes(rules().nextRuns().normal);
    config.setMaxEffectRunTimes(rules().nextRuns().maxEffect);
}
