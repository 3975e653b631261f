/*
 * Configures the shared thrown-wild rules through a theme with one flag set.
 */
#include "themes/zivudo/ZivUdoRules.h"

namespace {

constexpr ThrownWildTheme kZivUdo{.onlyFixedReelWild = true};

} // namespace

ZivUdoRules::ZivUdoRules() : ThrownWildRules(kZivUdo) {}
