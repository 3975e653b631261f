#pragma once

#include "bonus/rules/PickRound.h"

/// The machine's bonus game picks items until the second bomb.
namespace ZivUdoBonusRules {

inline const PickRules kBoard{{0, 0, 40, 50, 60, 70, 80, 90, 100, 40, 30, 30}};

} // namespace ZivUdoBonusRules
