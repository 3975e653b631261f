#pragma once

#include "bonus/rules/PickRound.h"

/// The boards of the pick-until-bomb games, a game's values by item: its screen deals them, and the
/// return-to-player run plays them.
namespace PickBoards {

inline const PickRules kArab{{0, 0, 30, 40, 50, 60, 70, 80}};
inline const PickRules kCat{{0, 0, 0, 0, 50, 60, 70, 80, 90, 90}};
inline const PickRules kChristmas{{0, 0, 0, 50, 60, 70, 80, 90}};
inline const PickRules kCnDragon{{0, 0, 10, 20, 30, 40, 50, 60, 70, 80}};
inline const PickRules kCowboy{{0, 0, 0, 0, 50, 50, 60, 60, 70, 80, 90}};
inline const PickRules kCrockGold{{0, 0, 0, 0, 0, 60, 70, 80, 90, 100, 100, 110}};
inline const PickRules kHalloween{{0, 0, 0, 0, 0, 60, 70, 80, 90, 100, 100, 110}};
inline const PickRules kHolyRing{{0, 0, 30, 40, 50, 60, 70, 80}};
inline const PickRules kVantor{{0, 0, 50, 60, 70, 80, 90, 0}};
inline const PickRules kOz{.values = {0, 0, 60, 70, 80, 90, 100, 100}, .bombsToEnd = 1};
inline const PickRules kShip{{0, 0, 0, 30, 40, 50, 60, 70, 80}};
inline const PickRules kPanda{{0, 0, 80, 90, 100, 100, 110, 0}};
inline const PickRules kWar{{0, 0, 0, 0, 40, 50, 60, 70, 80, 90}};

// The games of machines whose pick screen is still to come.
inline const PickRules kPig{{0, 0, 50, 60, 70, 80, 90, 0, 0}};
inline const PickRules kXmas{{0, 0, 150, 200, 250, 280, 300, 0}};
inline const PickRules kNewYear{.values = {0, 90, 100, 120, 140}, .bombsToEnd = 1};

} // namespace PickBoards
