#pragma once

#include "themes/link/LinkGameMode.h"
#include "themes/zidozez/ZiDozezRules.h"

/// ZiDozez's rules in play.
using GameModeZiDozez = LinkGameMode<ZiDozezRules>;
