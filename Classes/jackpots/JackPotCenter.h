#pragma once

#include "jackpots/Jackpot.h"
#include "jackpots/JackpotConfig.h"

#include <string>

/// The progressive jackpots of all machines. A tier grows with the wall clock, also while the game is closed,
/// wraps round at its maximum, and starts from its minimum when it is won. Only a win writes anything.
///
/// `name` is a level key, with "Yin" or "Yang" appended on the machines that have two pools. A name without
/// jackpots has values of 0. Times are wall-clock milliseconds.
class JackPotCenter {
public:
    static JackPotCenter* getInstance();

    /// Loads the pools, and seeds those that were never stored.
    JackPotCenter();

    bool isLevelJackpot(const std::string& name) const { return m_configs.contains(name); }
    /// The name of the pool that a machine plays for; empty when it has none.
    std::string getJackpotLinkNameForMap(const std::string& name) const;
    int getCurrentJackpotBaseBet(const std::string& name) const;
    std::vector<int> getCurrentJackpotBetTables(const std::string& name) const;
    /// Whether a step of the player's own ladder plays for the jackpots.
    bool isBetIdxJackpot(const std::string& name, int betIndex) const;

    std::int64_t getCurrentJackpotData(const std::string& name, std::int64_t now, int betIndex,
                                       JACKPOT_TYPE tier) const;
    /// At the largest bet of the player's level.
    std::int64_t getCurrentJackpotDataWithoutBet(const std::string& name, std::int64_t now,
                                                 JACKPOT_TYPE tier) const;
    /// Starts a tier again; does nothing unless `reset`. Within a `RewardMarks::Paying` the stored pool
    /// changes with the payment that it holds.
    void resetCurrentJackpotData(const std::string& name, JACKPOT_TYPE tier, bool reset);

    /// A tier as it stands now, at the chosen bet.
    std::int64_t valueInPlay(const std::string& name, JACKPOT_TYPE tier) const;
    /// Gives that value and starts the tier again. The caller credits it, within a `RewardMarks::Paying`
    /// that this is called in, so that a kill can neither lose the win nor leave the pool full.
    std::int64_t win(const std::string& name, JACKPOT_TYPE tier);

    /// Holds every tier at its highest value from now on, where the clock no longer moves it: a check that
    /// plays one seed at two paces would otherwise meet larger pools on the visit that lingers.
    void holdStill();

    /// The growth rule. A fast tier comes out a few coins short at random, so that its last digits move.
    static std::int64_t getJackpot(const JackpotConfig& config, const Jackpot& pool, std::int64_t now,
                                   std::int64_t totalBet, JACKPOT_TYPE tier);
    /// The settings keys of a tier's value and time; empty for a number that is no tier.
    static std::string getJackpotKey(JACKPOT_TYPE tier, const std::string& link);
    static std::string getJackpotTimestampKey(JACKPOT_TYPE tier, const std::string& link);

private:
    void initJackpotConfig();
    void initSubjectData(const std::string& link);
    void updateJackpot(const std::string& link, JACKPOT_TYPE tier) const;
    /// Of the pool that the name plays for, or null.
    const JackpotConfig* linkedConfig(const std::string& name) const;

    std::map<std::string, JackpotConfig> m_configs;
    std::map<std::string, std::string> m_links;
    std::map<std::string, Jackpot> m_pools;
};
