#pragma once

#include "themes/link/LinkGameMode.h"
#include "themes/vuzid/VuzidRules.h"

/// Vuzid's rules in play.
using GameModeVault = LinkGameMode<VuzidRules>;
