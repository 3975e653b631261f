// Plays a machine for a long time as a restless player would, by taps alone, and audits what the game does.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class Driver;
class SoakPlayer;

/// `endCoins` is `startCoins - bet + won + otherCredits + topUps`, unless a failure says why it is not.
struct SoakReport {
    std::string key;
    std::string screen; ///< The class of the machine's screen.
    int spins = 0;      ///< Paid ones.
    int freeSpins = 0;
    int respins = 0;
    int bonusGames = 0;
    std::map<int, int> effects;    ///< How often each kind was played.
    std::int64_t bet = 0;          ///< In coins: nothing on a machine that takes gems.
    std::int64_t won = 0;          ///< What was paid.
    std::int64_t forfeited = 0;    ///< Won by the worse round of a bought repeat, and so never paid.
    std::int64_t otherCredits = 0; ///< Level rewards, tasks, purchases.
    std::int64_t bought = 0;       ///< Of `otherCredits`, what the packages that the player bought gave.
    std::int64_t topUps = 0;       ///< The coins that the soak added itself when the balance ran low.
    std::int64_t startCoins = 0;
    std::int64_t endCoins = 0;
    std::vector<std::string> failures;
    /// Timelines and sounds that its screens asked for and the content lacks, which fail nothing.
    std::vector<std::string> misses;
    std::int64_t frames = 0;
    double cpuSeconds = 0;

    /// Notes a failure with the spin that it came in. Only the first few are kept.
    void fail(const std::string& what);
    /// One line.
    std::string toJson() const;
};

/// Starts the game on the machine, unless it is on it, pays for that many spins, and leaves by the home
/// button. The player's whims follow `game.options.seed`. With REELHAVEN_LOG set, a stall prints the scene.
///
///     EXPECT_THAT(soak(*this, "Candy", 100).failures, testing::IsEmpty());
SoakReport soak(Driver& game, const std::string& levelKey, int spins);
/// The same, played by `player`.
SoakReport soak(Driver& game, const std::string& levelKey, int spins, SoakPlayer& player);

/// The processor time of this process so far, over all its threads.
double cpuSecondsUsed();
