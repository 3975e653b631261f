#pragma once

#include "state/SqlStatement.h"
#include "tournaments/PrizeList.h"
#include "tournaments/Robot.h"
#include "tournaments/TournamentConfig.h"

/// One row of the ranking window.
struct Rank {
    int place = 0;
    bool isRobot = true;
    std::string name;
    std::int64_t score = 0;
};

/// What is stored of a cycle. Its robots are not.
struct TournamentInfo {
    int spins = 0; ///< Ticks done.
    std::int64_t startTime = 0;
    std::int64_t prizePool = 0;
    bool isPlayerJoined = false;
    std::int64_t playerWins = 0;
    int playerRank = 0;
};

/// A tournament that runs in timed cycles, in which the player's wins are ranked against robots. Places count
/// from 0.
class Tournament {
public:
    static constexpr const char* kStateTable = "tournamentInfo";
    static constexpr const char* kResultTable = "tourcalculateInfo";
    /// Settings key: whether a climb into a better bracket is announced. On by default.
    static constexpr const char* kNotificationKey = "tournament_notification_flag";

    static constexpr const char* kMsgRecordRank = "tour_update_record_rank";
    /// The cycle of the machine in play ended. The payload is the result's row, or the tournament's id.
    static constexpr const char* kMsgRankReward = "tournament_rank_reward";
    static constexpr const char* kMsgNoRank = "tournament_no_rank";

    static constexpr int kWindowRows = 3;
    /// However many a table asks for: each of them plays every tick.
    static constexpr int kMostRobots = 1000;
    using Window = std::array<Rank, kWindowRows>;

    Tournament(std::int64_t startTime, const TournamentConfig& config);
    Tournament(const TournamentInfo& stored, TournamentConfig config);

    const std::string& getTourName() const { return m_config.getTourName(); }
    std::int64_t getTourTimer() const { return m_config.getTourTimer(); }
    int getTourUpdateInterval() const { return m_config.getUpdateInterval(); }
    std::int64_t getStartTime() const { return m_cycle.startTime; }
    std::int64_t getPrizePool() const { return m_cycle.prizePool; }
    PrizeList::Amounts getPrizeList() const { return PrizeList::getPrizeList(m_cycle.prizePool); }
    int getRobotNum() const { return static_cast<int>(m_robots.size()); }
    const std::vector<Robot>& getVecRobot() const { return m_robots; }

    // Time.

    bool isOver() const;
    /// One tick; true, with nothing done, when the cycle is over. A simulated tick tells that by the count of
    /// ticks, and a live one by the clock. The robots play a simulated tick's spin when they are next sorted,
    /// or when the catching up ends.
    bool updateTournament(bool simulated);
    /// Plays the missed ticks. Unless `keepTicks`, it first rebuilds the robots of those already done.
    void simulateToNow(bool keepTicks);
    void simulateToEnd();
    /// A new cycle that starts now.
    void reset();
    /// A new cycle on the schedule of the old one.
    void initTournament();

    // The player.

    bool isPlayerJoined() const { return m_cycle.isPlayerJoined; }
    void setPlayerJoined(bool joined) { m_cycle.isPlayerJoined = joined; }
    std::int64_t getPlayerWin() const { return m_cycle.playerWins; }
    /// The place after the last win.
    int getPlayerRank() const { return m_cycle.playerRank; }
    /// The first place of the bracket that the player holds; `PrizeList::kPaidPlaces` for none.
    int getRecordRank() const { return m_recordRank; }
    /// 0 until the player has joined.
    std::int64_t getPlayerReawrd(int place) const;
    /// A win made offline does not count.
    void onSpin(std::int64_t win, SqlBatch& batch);

    /// Comes before the next two.
    void sortRobotRank();
    /// The player and two neighbours. The player stands in for the robot of that place.
    Window getRank() const;
    /// The player's place now.
    int getPlayerRankForVec();
    /// Rebuilt robots gave the player a better `place` than the stored one: adds as many as the difference.
    void adjustPlayerRank(int place);

    // The end of a cycle.

    /// Stores the prize of that place, if it has one, and tells the machine in play.
    void saveRankReward(int place);
    int getCalculatePlayerRank() const { return m_settled.place; }
    std::int64_t getCalculateReward() const { return m_settled.reward; }
    std::int64_t getCalculatePrizePool() const { return m_settled.pool; }
    /// The machine in play was told that the last cycle ended without a prize, and has not shown it yet: a
    /// player who left before it came meets it on the next visit of a machine of the tournament.
    bool hasUnseenNoPrizeNews() const { return m_noPrizeNewsUnseen; }
    void markNoPrizeNewsSeen() { m_noPrizeNewsUnseen = false; }

    // The stored row.

    void initTournamentData() const;
    void saveTournamentDataToVector(SqlBatch& batch) const;
    void savePlayerData(SqlBatch& batch) const;

private:
    struct Settlement {
        int place = 0;
        std::int64_t reward = 0;
        std::int64_t pool = 0;
    };

    int id() const { return m_config.getTournamentId(); }
    void simulateUpTo(std::int64_t ticks);
    void updateAddRobot();
    void addRobots(int count);
    void updateRobotData();
    int playerIndex() const;
    void placePlayer();
    void checkPlayerRecordRank(int place);
    void adjustPlayerRecordRank();
    int storeResult() const;

    TournamentConfig m_config;
    TournamentInfo m_cycle;
    std::vector<Robot> m_robots;
    int m_ticksSinceArrival;
    int m_recordRank = PrizeList::kPaidPlaces;
    Settlement m_settled;
    bool m_noPrizeNewsUnseen = false;
};
