#pragma once

#include "themes/link/LinkGameMode.h"
#include "themes/vuvediveru/VuvedIveruRules.h"

/// VuvedIveru's rules in play.
using GameModeVuvedIveru = LinkGameMode<VuvedIveruRules>;
