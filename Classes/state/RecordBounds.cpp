#include "state/RecordBounds.h"

#include "engine/io/Files.h"
#include "state/LevelMap.h"
#include "tables/CsvUtil.h"
#include "tables/ShippedTables.h"
#include "tables/VipInfoManager.h"
#include "util/NumAddAndSub.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

RecordBounds RecordBounds::current() {
    // Without the table nothing is known of what the levels need, and nothing is held against it.
    std::vector<std::int64_t> experience(static_cast<std::size_t>(LevelMap::getTotalLevelNum()), 0);
    if (engine::Files::shared().exists(kExperienceTableFile)) {
        const std::vector<EachLevelInfo> levels =
            CsvUtil::sharedCsvUtil()->getVecLevelExperienceValue(LevelMap::getTotalLevelNum());
        for (std::size_t index = 0; index < levels.size() && index < experience.size(); ++index) {
            experience[index] = levels[index].experience;
        }
    }
    VipInfoManager& vip = *VipInfoManager::getInstance();
    if (vip.getVipLevelSize() == 0) {
        // Read at start before the tables are loaded for play; loading again later keeps the first records.
        CsvUtil::sharedCsvUtil()->loadVipInfoValue();
    }
    // Without a VIP table every player still stands on the first level.
    return {std::move(experience), std::max(vip.getVipLevelSize(), 1)};
}

RecordBounds::RecordBounds(std::vector<std::int64_t> experienceToPass, int highestVipLevel)
    : m_experienceToPass(std::move(experienceToPass)), m_walkable(m_experienceToPass.size()),
      m_highestVipLevel(highestVipLevel) {
    // A level whose need is not known could take any experience.
    constexpr std::int64_t kAny = std::numeric_limits<std::int64_t>::max();
    // Past the table's end the bar walks on by its last level's need: one more of those is allowed.
    std::int64_t total = m_experienceToPass.empty() ? 0 : m_experienceToPass.back();
    if (total <= 0) {
        total = kAny;
    }
    m_beyondTable = total;
    for (std::size_t index = m_experienceToPass.size(); index-- > 0;) {
        const std::int64_t need = m_experienceToPass[index];
        if (need <= 0 || __builtin_add_overflow(total, need, &total)) {
            total = kAny;
        }
        m_walkable[index] = total;
    }
}

bool RecordBounds::isCoins(std::string_view coins) {
    return NumAddAndSub::isAmount(coins) && coins.size() <= kMaxCoinDigits;
}

bool RecordBounds::isVipPoints(std::int64_t points) {
    return points >= 0 && points <= std::numeric_limits<int>::max();
}

std::int64_t RecordBounds::walkableExperience(int level) const {
    if (!isLevel(level)) {
        return 0;
    }
    return level <= highestLevel() ? m_walkable[static_cast<std::size_t>(level - 1)] : m_beyondTable;
}

int RecordBounds::levelHolding(std::int64_t experience) const {
    for (std::size_t index = 0; index < m_experienceToPass.size(); ++index) {
        // Past a level whose need is not known, nothing is said of the levels after it.
        if (m_experienceToPass[index] <= 0 || experience < m_experienceToPass[index]) {
            return static_cast<int>(index) + 1;
        }
    }
    return std::max(highestLevel(), 1);
}
