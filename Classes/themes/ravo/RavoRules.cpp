/*
 * Hands the shared thrown wild rules a constant record of settings, adding no logic.
 */
#include "themes/ravo/RavoRules.h"

namespace {

constexpr ThrownWildTheme kRavo{
    .chosenWildMultiplier = 2,
    .dropsBonuses = true,
    .bigWinReel = 2,
    .bigWinWilds = 4,
    .coversAgainAtStop = true,
};

} // namespace

RavoRules::RavoRules() : ThrownWildRules(kRavo) {}
