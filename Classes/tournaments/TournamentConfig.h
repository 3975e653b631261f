#pragma once

#include "tables/ShippedRecords.h"

/// One row of the tournament table, and the draws that it governs.
class TournamentConfig {
public:
    /// A duration or tick length below one second is raised to that.
    TournamentConfig(int id, TournamentConfigInfo info);

    int getTournamentId() const { return m_id; }
    const std::string& getTourName() const { return m_info.tourName; }
    std::int64_t getBasePrizePool() const { return m_info.basePrizePool; }
    std::int64_t getPrizePoolInc() const { return m_info.prizePoolInc; }
    /// Ticks between two arrivals of robots.
    int getAddRobotInc() const { return m_info.robotAddSpins; }
    /// Seconds to a tick.
    int getUpdateInterval() const { return m_info.updateInterval; }
    std::int64_t getTourTimer() const { return m_info.tourTime; }
    int getMaxSpins() const { return static_cast<int>(m_info.tourTime / m_info.updateInterval); }

    // Drawn anew at each call.

    std::int64_t drawPoolGrowth() const;
    /// The robots that open a cycle, and those of one later arrival.
    int getBaseRobotNum() const;
    int getPlayerNumInc() const;
    std::int64_t getRandomBet() const;
    static std::int64_t getRandomBet(int category);

    /// Fewer players at night, and more in the evening.
    static int calculateTimeScope(int count);

private:
    int m_id;
    TournamentConfigInfo m_info;
};
