#pragma once

#include "themes/fixedreel/ThrownWildRules.h"

/// ZivUdo's free spins: Ravo's thrown wilds without their multipliers or big win. Only the fixed reel is
/// wild before the throw, and a bonus symbol that starts the bonus game is moved off the fixed reel as a
/// scatter is.
class ZivUdoRules : public ThrownWildRules {
public:
    ZivUdoRules();
};
