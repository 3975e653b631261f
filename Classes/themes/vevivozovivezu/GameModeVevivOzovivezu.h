#pragma once

#include "themes/link/LinkGameMode.h"
#include "themes/vevivozovivezu/VevivOzovivezuRules.h"

/// VevivOzovivezu's rules in play.
using GameModeVevivOzovivezu = LinkGameMode<VevivOzovivezuRules>;
