#pragma once

#include "themes/link/LinkGameMode.h"
#include "themes/ruzezirur/RuzeZirurRules.h"

/// RuzeZirur's rules in play.
using GameModeRuzeZirur = LinkGameMode<RuzeZirurRules>;
