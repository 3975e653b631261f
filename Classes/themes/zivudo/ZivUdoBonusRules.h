#pragma once

#include "bonus/rules/PickBoards.h"

/// The machine's bonus game picks items until the second bomb.
namespace ZivUdoBonusRules {

inline const PickRules& kBoard = PickBoards::kZivUdo;

} // namespace ZivUdoBonusRules
