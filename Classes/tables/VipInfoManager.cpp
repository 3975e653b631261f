/*
 * Keeps the VIP levels in a map by level number and works out how points move a player up through
 * them. The table's cells become a `VipLevelInfo`, the getters all go through `lookUp`, and
 * `addPoints` climbs with the same thresholds. The levels must be added before any question is
 * asked, since an absent level answers 0.
 */
#include "tables/VipInfoManager.h"

#include "engine/core/Registry.h"

#include <cstdlib>
#include <limits>

namespace {

int numberIn(const std::vector<std::string>& fields, std::size_t column) {
    return column < fields.size() ? std::atoi(fields[column].c_str()) : 0;
}

} // namespace

// The login bonus stands before the gem bonus in the row, so columns 3 and 4 are taken crosswise.
VipLevelInfo::VipLevelInfo(const std::vector<std::string>& fields)
    : m_level(numberIn(fields, 0)), m_points(numberIn(fields, 1)), m_coinBonus(numberIn(fields, 2)),
      m_gemBonus(numberIn(fields, 4)), m_loginBonus(numberIn(fields, 3)) {}

VipInfoManager* VipInfoManager::getInstance() {
    return &engine::Registry::get<VipInfoManager>();
}

int VipInfoManager::lookUp(int level, int (VipLevelInfo::*value)() const) const {
    const auto found = m_levels.find(level);
    return found != m_levels.end() ? (found->second.*value)() : 0;
}

int VipInfoManager::getVipLevelPoints(int level) const {
    return lookUp(level, &VipLevelInfo::getVipLevelPoints);
}

float VipInfoManager::getVipLevelCoinBonus(int level) const {
    return static_cast<float>(lookUp(level, &VipLevelInfo::getVipLevelCoinBonus));
}

float VipInfoManager::getVipLevelDiamondBonus(int level) const {
    return static_cast<float>(lookUp(level, &VipLevelInfo::getVipLevelDiamondBonus));
}

float VipInfoManager::getVipLevelLoginBonus(int level) const {
    return static_cast<float>(lookUp(level, &VipLevelInfo::getVipLevelLoginBonus));
}

// With 100 needed at level 1 and 300 at level 2, a standing of 80 points plus 50 becomes 130,
// which pays 100 and ends at level 2 with 30.
VipStanding VipInfoManager::addPoints(VipStanding standing, int points) const {
    standing.points = static_cast<int>(
        std::clamp<std::int64_t>(std::int64_t{standing.points} + points, 0, std::numeric_limits<int>::max()));
    // Each rise needs the threshold of the level the player stands on; the top level has no next one.
    while (standing.level < getVipLevelSize()) {
        const int needed = getVipLevelPoints(standing.level);
        if (standing.points < needed) {
            break;
        }
        standing.points -= needed;
        ++standing.level;
    }
    return standing;
}
