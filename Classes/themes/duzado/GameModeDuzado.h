#pragma once

#include "themes/duzado/DuzadoRules.h"
#include "themes/fixedreel/FixedReelGameMode.h"

/// Duzado's rules in play, with the outcome control's fixed reel.
using GameModeDuzado = FixedReelGameMode<DuzadoRules>;
