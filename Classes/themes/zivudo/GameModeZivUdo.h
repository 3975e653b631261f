#pragma once

#include "themes/fixedreel/GameModeThrownWild.h"
#include "themes/zivudo/ZivUdoRules.h"

/// ZivUdo's rules in play.
class GameModeZivUdo : public GameModeThrownWild<ZivUdoRules> {};
