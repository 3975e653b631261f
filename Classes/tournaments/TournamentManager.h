#pragma once

#include "engine/core/Object.h"
#include "tournaments/Tournament.h"

#include <optional>

/// A prize that waits to be collected.
struct TournamentCalculateInfo {
    int rowId = 0;
    int tournamentId = 0;
    std::int64_t reward = 0;
    int place = 0;
};

/// Runs the tournaments of the table for the whole run: restores them, catches them up, ticks and settles
/// them. They stand still while the network is away.
///
/// An id lies below `getTournamentConut`, which is 0 before `onAppLoading`. Places count from 0.
class TournamentManager : public engine::Object {
public:
    static constexpr int kNoTournament = -1;
    static constexpr const char* kMsgLostNetwork = "lost_network";

    static TournamentManager* instance();

    TournamentManager();

    void onAppLoading();
    /// Counts the coins that the launch paid for a feature that a game ended before its own payment, as that
    /// payment would have: a win on the machine, in the cycle that runs now. Once, after `onAppLoading`.
    void countWinPaidAtLaunch();
    /// Starts watching the network.
    void adjustNetWork();
    /// The live tick. It writes only when a cycle ends.
    void updateAllTour();
    /// Makes up for the time in the background or offline.
    void onEnterForeground();

    /// Any spin joins the machine's tournament. The caller stores the batch.
    void onSpin(std::int64_t win, const std::string& levelKey, SqlBatch& batch);
    void saveTournamentData(SqlBatch& batch) const;
    void onEneterLevel(const std::string& levelKey);

    int getTournamentConut() const { return static_cast<int>(m_tournaments.size()); }
    int getTournamentId(const std::string& levelKey) const;
    /// Whether the machine belongs to that tournament and is not `except`.
    bool getLevelIsExitsTour(const std::string& levelKey, const std::string& except, int id) const;

    const std::string& getTourname(int id) const { return m_tournaments[id].getTourName(); }
    std::int64_t getPrizePool(int id) const { return m_tournaments[id].getPrizePool(); }
    PrizeList::Amounts getPrizeList(int id) const { return m_tournaments[id].getPrizeList(); }
    int getRobotNum(int id) const { return m_tournaments[id].getRobotNum(); }
    std::int64_t getPlayerWin(int id) const { return m_tournaments[id].getPlayerWin(); }
    /// The player has spun on one of its machines in this cycle.
    bool isPlayerJoined(int id) const { return m_tournaments[id].isPlayerJoined(); }
    /// Seconds; negative between the end of a cycle and the start of the next.
    std::int64_t getLeftTime(int id) const;
    int getPlayerRank(int id);
    Tournament::Window getRankUi(int id);
    std::int64_t getTournamentReward(int id, int place) const {
        return m_tournaments[id].getPlayerReawrd(place);
    }
    int getTournamentRecordRank(int id) const { return m_tournaments[id].getRecordRank(); }

    // The cycle that was settled last.
    std::int64_t getTournamentCalculateReward(int id) const { return m_tournaments[id].getCalculateReward(); }
    int getTournamentCalculatePlayerRank(int id) const { return m_tournaments[id].getCalculatePlayerRank(); }
    std::int64_t getTournamentCalculatePrizePool(int id) const {
        return m_tournaments[id].getCalculatePrizePool();
    }
    bool hasUnseenNoPrizeNews(int id) const { return m_tournaments[id].hasUnseenNoPrizeNews(); }
    void markNoPrizeNewsSeen(int id) { m_tournaments[id].markNoPrizeNewsSeen(); }

    /// The waiting prizes, by tournament and then by age.
    std::vector<TournamentCalculateInfo> getTournamentCalculateInfo() const;
    int getTournamentRewardListSize() const;
    std::optional<TournamentCalculateInfo> findTourCalculateInfo(int rowId) const;
    void deleteTourCalculate(int rowId);

private:
    void loadTournamentConfig();
    void checkNetWorkStatus();
    static std::optional<TournamentInfo> findTourData(int id);

    std::vector<TournamentConfig> m_configs;
    std::vector<Tournament> m_tournaments;
    std::vector<std::int64_t> m_lastTickTimes;
    std::map<std::string, int> m_idOfMachine;
    bool m_wasReachable = true;
};
