#pragma once

#include "themes/link/LinkGameMode.h"
#include "themes/ridezore/RidEzoreRules.h"

/// RidEzore's rules in play.
using GameModeRidEzore = LinkGameMode<RidEzoreRules>;
