#pragma once

#include "themes/link/LinkGameMode.h"
#include "themes/viziririd/ViziRiridRules.h"

/// ViziRirid's rules in play.
using GameModeViziRirid = LinkGameMode<ViziRiridRules>;
