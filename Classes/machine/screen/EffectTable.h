#pragma once

#include "lines/SymbolLinkType.h"

class GameMainLayer;

/// Starts an effect, and sees to it that the queue goes on afterwards.
using EffectHandler = void (*)(GameMainLayer& screen);

/// The handler of an effect: the generic machine's own, or one that a set piece or the theme added to
/// `ScreenHooks`. Null for one that only the screen's `showGameSpecialEffect` knows.
EffectHandler findEffectHandler(SymbolLinkTypeTag effect);

/// What a free-spin round leaves in the rules and on the reels, cleared when it ends.
void clearFreeSpinRound(GameMainLayer& screen);
