#pragma once

#include "outcome/RulesAdapter.h"
#include "themes/vuvizo/VuvizoRules.h"

/// Vuvizo's rules in play.
using GameModeCircus = GameModeWith<VuvizoRules>;
