#pragma once

// The records of the tables that ship with the game: lobby, progression, tournaments and lotto.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

/// A machine's tile in the lobby. The defaults are the record of a name that the table lacks.
struct LevelInfoConfig {
    std::string name;
    int nodeIndex = 1;                    ///< The lobby column, from 0; two small tiles in a row share one.
    int size = 1;                         ///< 0 small (half a column), 1 large, 2 wide.
    int location = 1;                     ///< The place in the column: 0, 1 or 2.
    bool link = false;                    ///< Belongs to a linked jackpot group...
    std::string linkStartLevel = "empty"; ///< ...that starts at this machine.
    bool isJackpot = false;
    int levelIndex = 1; ///< The place in the lobby order, from 1.
    bool isValid = false;
};

/// One player level.
struct EachLevelInfo {
    std::int64_t experience = 0; ///< Needed to pass the level.
    std::int64_t passReward = 0;
    std::vector<std::int64_t> vecBetCoin;    ///< The level's ladder of line bets.
    std::vector<std::int64_t> vecDiamondBet; ///< The ladder of a gem machine; the same on every level.
    std::vector<std::int64_t> vecFixBet;     ///< The same on every level.
};

/// One level of the in-game reward bar.
struct RewardInfo {
    int level = 0;
    std::int64_t target = 0; ///< The winnings that complete the level.
    std::int64_t reward1 = 0;
    std::int64_t reward2 = 0;
};

/// The weight of each level-up reward, by its name.
using LevelUpProbabilityInfo = std::map<std::string, int>;

/// The fixed level-up rewards of a band of ten player levels.
struct LevelUpFixedInfo {
    std::int64_t amount = 0; ///< Coins.
    std::string rewardName1;
    std::string rewardName2;
};

/// The wins at which a machine earns its stars.
struct StarLevelInfo {
    std::string levelName;
    std::vector<std::int64_t> vecStarWin;
};

/// One tournament.
struct TournamentConfigInfo {
    std::string tourName;
    std::int64_t basePrizePool = 0;
    std::int64_t prizePoolInc = 0;         ///< Added every tick.
    std::vector<std::string> vecLevelName; ///< The level keys of its machines.
    int baseRobot = 0;
    int updateInterval = 0;    ///< Seconds between two ticks.
    int robotInc = 0;          ///< Robots that join at a time...
    int robotAddSpins = 0;     ///< ...every so many ticks.
    std::int64_t tourTime = 0; ///< Duration in seconds.
    std::vector<int> vecBet;   ///< Weights of the robots' bet categories.
};

/// The prizes of one kind of lotto ticket.
struct LottoConfigInfo {
    std::string lottoLevelName;
    std::vector<std::int64_t> vecCoins;
    std::vector<int> vecDiamond;
    std::vector<int> vecRespinTime;    ///< Seconds.
    std::vector<int> vecDoubleExpTime; ///< Seconds.
    int multiWheelTime = 0;            ///< Spins of the multiplier wheel.
    std::vector<int> vecCopperTicket;
    std::vector<int> vecSilverTicket;
    std::vector<int> vecGoldenTicket;
    std::int64_t pool = 0;
    std::vector<int> vecRatio; ///< The weights of the prizes.
};
