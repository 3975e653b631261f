#pragma once

#include <string>

/// How the VIP views name and picture a VIP level: level 1 is "BRONZE" on card 0.
namespace VipCards {

/// Empty beyond the last name.
std::string levelName(int level);
/// "BRONZE(VIP1)".
std::string titled(int level);
/// The card of level `card + 1`.
std::string cardPicture(int card);
inline constexpr const char* kComingSoonCard = "Orchard_vipcard_comingsoon.png";
/// What the next-level caption says at the top of the ladder.
inline constexpr const char* kComingSoonTitle = "comingsoon";

/// The player's VIP level and points, as stored in the user record.
int playerLevel();
int playerPoints();

} // namespace VipCards
