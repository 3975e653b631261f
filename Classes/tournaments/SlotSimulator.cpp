#include "tournaments/SlotSimulator.h"

#include "state/GameCalendar.h"
#include "tables/CsvUtil.h"
#include "tournaments/Tournament.h"
#include "tournaments/TournamentChance.h"
#include "util/Draw.h"

#include <cmath>
#include <limits>
#include <random>
#include <span>

namespace {

constexpr std::array<int, 75> kBucketWeights{
    125284, 2573, 7647, 5472, 8211, 2686, 3027, 3558, 3585, 1371, 3371, 6515, 5147, 2901, 3083, //
    1586,   1741, 1245, 929,  909,  887,  275,  720,  713,  503,  457,  643,  485,  405,  733,  //
    552,    188,  166,  268,  163,  126,  302,  108,  234,  35,   220,  65,   209,  36,   17,   //
    172,    17,   6,    175,  10,   33,   4,    24,   6,    15,   2,    14,   1,    12,   1,    //
    10,     3,    9,    2,    13,   0,    25,   0,    2,    70,   5,    13,   2,    0,    1};

/// A run of buckets whose wins, in percent of the bet, rise in equal steps.
struct Band {
    int firstBucket;
    int firstPercent;
    int step;
};
constexpr Band kBands[] = {{74, 10000, 0}, {69, 5500, 1000}, {29, 1050, 100}, {11, 125, 50}, {1, 5, 10}};

int percentOf(int bucket) {
    for (const Band& band : kBands) {
        if (bucket >= band.firstBucket) {
            return band.firstPercent + (bucket - band.firstBucket) * band.step;
        }
    }
    return 0;
}

/// What a bucket's count is drawn with: its share of the weight of itself and the buckets after it, which
/// is the chance of a spin not in a bucket before it to fall in it.
struct Share {
    double chance = 0;
    double logOfMiss = 0; ///< log(1 - chance)
    double odds = 0;      ///< chance / (1 - chance)
};

const std::array<Share, kBucketWeights.size()>& shares() {
    static const std::array<Share, kBucketWeights.size()> table = [] {
        std::array<Share, kBucketWeights.size()> made{};
        int weightFromHere = 0;
        for (const int weight : kBucketWeights) {
            weightFromHere += weight;
        }
        for (std::size_t bucket = 0; bucket < made.size(); ++bucket) {
            const double chance =
                weightFromHere > 0 ? static_cast<double>(kBucketWeights[bucket]) / weightFromHere : 0;
            if (chance < 1) {
                made[bucket] = {chance, std::log1p(-chance), chance / (1 - chance)};
            } else {
                made[bucket] = {.chance = 1};
            }
            weightFromHere -= kBucketWeights[bucket];
        }
        return made;
    }();
    return table;
}

engine::Random& chance() {
    return TournamentChance::source();
}

/// The tournaments' source of chance, for the standard distributions.
struct RobotChance {
    using result_type = std::uint32_t;
    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return std::numeric_limits<result_type>::max(); }
    result_type operator()() { return Draw::raw(chance()); }
};

/// How many of `spins` fall in a bucket of that share. A count that is likely small is found by walking up
/// from none, which costs about as many steps as it comes to; a larger one by the standard draw, whose cost
/// does not grow with it.
std::int64_t countIn(const Share& share, std::int64_t spins) {
    constexpr double kWalkedUpTo = 40;
    if (share.chance >= 1) {
        return spins;
    }
    if (static_cast<double>(spins) * share.chance >= kWalkedUpTo) {
        RobotChance robotChance;
        return std::binomial_distribution<std::int64_t>(spins, share.chance)(robotChance);
    }
    double left = Draw::raw(chance()) / (std::numeric_limits<std::uint32_t>::max() + 1.0);
    double ofCount = std::exp(static_cast<double>(spins) * share.logOfMiss);
    std::int64_t count = 0;
    while (left > ofCount && count < spins) {
        left -= ofCount;
        ofCount *= static_cast<double>(spins - count) / static_cast<double>(count + 1) * share.odds;
        ++count;
    }
    return count;
}

} // namespace

std::int64_t SlotSimulator::spin(std::int64_t bet) {
    return bet * percentOf(Draw::weighted(chance(), kBucketWeights)) / 100;
}

std::int64_t SlotSimulator::spins(std::int64_t bet, std::int64_t count) {
    std::int64_t win = 0;
    if (count <= kSpinsDrawnOneByOne) {
        for (std::int64_t spin = 0; spin < count; ++spin) {
            win += SlotSimulator::spin(bet);
        }
        return win;
    }
    // Bucket after bucket, the spins that fall in it are drawn among those that the buckets before left, at
    // its share of the weight that is left: together, the counts of `count` spins drawn one by one. The last
    // few spins are drawn one by one among the buckets that are left.
    constexpr std::int64_t kLastDrawnOneByOne = 4;
    std::int64_t left = count;
    for (int bucket = 0; bucket < std::ssize(kBucketWeights) && left > 0; ++bucket) {
        if (left <= kLastDrawnOneByOne) {
            const auto rest = std::span(kBucketWeights).subspan(static_cast<std::size_t>(bucket));
            for (; left > 0; --left) {
                win += bet * percentOf(bucket + Draw::weighted(chance(), rest)) / 100;
            }
            break;
        }
        if (kBucketWeights[bucket] == 0) {
            continue;
        }
        const std::int64_t inBucket = countIn(shares()[bucket], left);
        win += inBucket * (bet * percentOf(bucket) / 100);
        left -= inBucket;
    }
    return win;
}

std::int64_t SlotSimulator::slotGameTest() {
    constexpr int kSpins = 200'000;
    constexpr std::int64_t kBet = 60'000;
    const std::int64_t start = GameCalendar::getCurrSystemMsesTime();
    for (int i = 0; i < kSpins; ++i) {
        spin(kBet);
    }
    return GameCalendar::getCurrSystemMsesTime() - start;
}

SlotSimulator::Study SlotSimulator::simulatorTournament(int cycles) {
    Study study;
    const std::vector<TournamentConfigInfo> table = CsvUtil::sharedCsvUtil()->loadTournamentValue();
    if (table.empty()) {
        return study;
    }
    Tournament tournament(GameCalendar::getCurrSystemTime(), TournamentConfig(0, table.front()));
    for (int cycle = 0; cycle < cycles; ++cycle) {
        tournament.simulateToEnd();
        tournament.sortRobotRank();
        const std::vector<Robot>& robots = tournament.getVecRobot();
        for (int place = 0; place < std::min(Study::kPlaces, tournament.getRobotNum()); ++place) {
            study.scores[place] += robots[place].score;
            study.ticks[place] += robots[place].ticksDone;
        }
        tournament.reset();
    }
    return study;
}
