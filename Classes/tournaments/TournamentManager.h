#pragma once

#include "state/SqlStatement.h"

/// Runs the simulated tournaments.
class TournamentManager {
public:
    static TournamentManager* getInstance();

    void onAppLoading();
    void adjustNetWork();
    void updateAllTour();

    void onEnterForeground();
    int getTournamentConut() const;
    int getTournamentId(const std::string& levelKey) const;
    std::int64_t getPrizePool(int id) const;
    int getPlayerRank(int id) const;
    std::int64_t getPlayerWin(int id) const;
    std::int64_t getLeftTime(int id) const;
    std::int64_t getTournamentReward(int id, int place) const;
    void onSpin(std::int64_t win, const std::string& levelKey, SqlBatch& batch);
    void deleteTourCalculate(int id);
    void saveTournamentData(SqlBatch& batch);
};
