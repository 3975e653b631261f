#pragma once

#include "themes/link/LinkGameMode.h"
#include "themes/vedavodeduvu/VedavoDeduvuRules.h"

/// VedavoDeduvu's rules in play.
using GameModeVedavoDeduvu = LinkGameMode<VedavoDeduvuRules>;
