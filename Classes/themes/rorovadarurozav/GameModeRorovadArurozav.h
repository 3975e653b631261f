#pragma once

#include "themes/link/LinkGameMode.h"
#include "themes/rorovadarurozav/RorovadArurozavRules.h"

/// RorovadArurozav's rules in play.
using GameModeRorovadArurozav = LinkGameMode<RorovadArurozavRules>;
