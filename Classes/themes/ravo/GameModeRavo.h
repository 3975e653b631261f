#pragma once

#include "themes/fixedreel/GameModeThrownWild.h"
#include "themes/ravo/RavoRules.h"

/// Ravo's rules in play.
class GameModeRavo : public GameModeThrownWild<RavoRules> {};
