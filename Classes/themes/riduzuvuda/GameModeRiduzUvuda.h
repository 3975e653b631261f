#pragma once

#include "themes/link/LinkGameMode.h"
#include "themes/riduzuvuda/RiduzUvudaRules.h"

/// RiduzUvuda's rules in play.
using GameModeRiduzUvuda = LinkGameMode<RiduzUvudaRules>;
