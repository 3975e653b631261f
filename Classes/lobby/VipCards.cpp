/*
 * Turns VIP levels into names, titles and card pictures, and reads the player's level and points.
 */
#include "lobby/VipCards.h"

#include "state/UserDataCenter.h"

#include <array>
#include <fmt/format.h>

namespace {

constexpr std::array<const char*, 15> kLevelNames{"BRONZE",   "SILVER", "GOLD",  "PLATINUM", "EMERALD",
                                                  "SAPPHIRE", "RUBY",   "PEARL", "AGATE",    "DIAMOND",
                                                  "BLACK",    "MASTER", "NOBEL", "ZEVI",     "KING"};

} // namespace

namespace VipCards {

std::string levelName(int level) {
    // Level 1 reads entry 0 and level 15 gives "KING"; 0 and 16 give an empty name.
    return level >= 1 && level <= static_cast<int>(kLevelNames.size())
               ? kLevelNames[static_cast<std::size_t>(level - 1)]
               : "";
}

std::string titled(int level) {
    // Past the last name only the number is left, as in "(VIP16)".
    return fmt::format("{}(VIP{})", levelName(level), level);
}

std::string cardPicture(int card) {
    return fmt::format("Orchard_vipcard_{}.png", card);
}

int playerLevel() {
    // A stored level of 0 counts as 1, so level - 1 is always a valid first card or higher.
    return std::max(1, UserDataCenter::ShareUserDataCenter()->getVipLevel());
}

int playerPoints() {
    return UserDataCenter::ShareUserDataCenter()->getVipPoints();
}

} // namespace VipCards
