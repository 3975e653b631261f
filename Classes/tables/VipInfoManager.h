#pragma once

#include <map>
#include <string>
#include <vector>

/// One VIP level. The bonuses are whole percentages.
class VipLevelInfo {
public:
    /// From the cells of a table row: level, points, coin bonus, login bonus, gem bonus.
    explicit VipLevelInfo(const std::vector<std::string>& fields);

    int getVipLevel() const { return m_level; }
    /// What the player must collect at this level to reach the next.
    int getVipLevelPoints() const { return m_points; }
    int getVipLevelCoinBonus() const { return m_coinBonus; }
    int getVipLevelDiamondBonus() const { return m_gemBonus; }
    int getVipLevelLoginBonus() const { return m_loginBonus; }

private:
    int m_level = 0;
    int m_points = 0;
    int m_coinBonus = 0;
    int m_gemBonus = 0;
    int m_loginBonus = 0;
};

/// A player's place on the VIP ladder.
struct VipStanding {
    int level = 1;
    int points = 0;

    bool operator==(const VipStanding&) const = default;
};

/// The VIP levels, from 1, filled once at start-up. A level that it lacks gives 0 for everything.
class VipInfoManager {
public:
    static VipInfoManager* getInstance();

    /// The first record of a level wins.
    void addVipLevelInfo(const VipLevelInfo& info, int level) { m_levels.emplace(level, info); }

    /// Also the highest level.
    int getVipLevelSize() const { return static_cast<int>(m_levels.size()); }
    int getVipLevelPoints(int level) const;
    float getVipLevelCoinBonus(int level) const;
    float getVipLevelDiamondBonus(int level) const;
    float getVipLevelLoginBonus(int level) const;

    /// Where more points lead: each requirement from the level on that they cover is paid for one level.
    VipStanding addPoints(VipStanding standing, int points) const;

private:
    int lookUp(int level, int (VipLevelInfo::*value)() const) const;

    std::map<int, VipLevelInfo> m_levels;
};
