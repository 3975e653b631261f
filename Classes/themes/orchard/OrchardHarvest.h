#pragma once

#include "themes/common/JackpotDeal.h"

/// The rules of the tree's jackpot game, apart from its screen: the tier comes from the level table, and the
/// player picks five to nine apples, the last of which shows that tier for the third time.
namespace OrchardHarvest {

/// How many apples the player picks: 5 to 9, six the likeliest.
int pickCount();

/// A new board: the tier it pays, what the picks show and what the apples left hide.
JackpotDeal deal();

} // namespace OrchardHarvest
