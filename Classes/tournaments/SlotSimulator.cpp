#include "tournaments/SlotSimulator.h"

#include "state/GameCalendar.h"
#include "tables/CsvUtil.h"
#include "tournaments/Tournament.h"
#include "util/Draw.h"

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

} // namespace

std::int64_t SlotSimulator::spin(std::int64_t bet) {
    return bet * percentOf(Draw::weighted(kBucketWeights)) / 100;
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
