#pragma once

#include "themes/fixedreel/ThrownWildRules.h"

/// Ravo's free spins: the fixed reel wild, and wilds thrown from it at the stop; a thrown wild that lands
/// on a wild makes it a wild of 2. Bonus symbols never land in free spins. An owed big win moves the fixed
/// reel to the middle and throws four extra wilds over the coming free spins.
class RavoRules : public ThrownWildRules {
public:
    RavoRules();
};
