#pragma once

#include "lines/SymbolLinkType.h"

class GameMainLayer;

/// Starts an effect, and sees to it that the queue goes on afterwards.
using EffectHandler = void (*)(GameMainLayer& screen);

/// The shared handler of an effect; null for one that is the machine's own.
EffectHandler findEffectHandler(SymbolLinkTypeTag effect);

/// What a free-spin round leaves in the rules and on the reels, cleared when it ends.
void clearFreeSpinRound(GameMainLayer& screen);
