/*
 * Pays and judges the backed racer race by race, and separately draws the penguins' random paths;
 * finish must come before judge, which lowers the count that selects the race's prizes.
 */
#include "bonus/rules/RaceRound.h"

#include "bonus/rules/Dealing.h"
#include "util/Draw.h"

std::int64_t RaceRound::placePrize(int place) const {
    // Four qualifying places select race 0 and one selects race 3, so the count doubles as the
    // race index.
    const float totalBets = m_rules.prizes[RaceRules::kRaces - m_qualifyingPlaces][place - 1];
    return static_cast<std::int64_t>(totalBets * static_cast<float>(m_lines));
}

void RaceRound::finish(int place) {
    m_chosenPlace = place;
    m_totalPrize += placePrize(place);
}

RaceRound::Verdict RaceRound::judge() {
    if (!qualifies(m_chosenPlace)) {
        return Verdict::Lost;
    }
    return --m_qualifyingPlaces > 0 ? Verdict::NextRace : Verdict::WonAll;
}

namespace IceCourse {
namespace {

constexpr int kMostLaneChangesInARow = 3;

/// Forward (0), down or up, with even chances; at the edge a lane change turns inwards.
int drawLaneStep(int lane) {
    constexpr std::array kSteps{0, -1, 1};
    const int step = Draw::pick(kSteps);
    // In lane 0 a step of -1 becomes 1, so an edge lane turns inwards two times in three.
    return lane + step < 0 || lane + step >= kLanes ? -step : step;
}

} // namespace

std::vector<WayPointInfo> initJumpWay(int lane, int column) {
    std::vector<WayPointInfo> path;
    int laneStepsInARow = 0;
    while (column < kColumns - 1) {
        const int step = drawLaneStep(lane);
        // A forced hop still counts as a lane change below, so further lane draws keep hopping
        // forward until a 0 ends the run.
        if (step == 0 || laneStepsInARow >= kMostLaneChangesInARow) {
            ++column;
        } else {
            lane += step;
        }
        laneStepsInARow = step == 0 ? 0 : laneStepsInARow + 1;
        path.push_back({lane, column, step});
    }
    return path;
}

std::vector<Starter> lineUp() {
    std::vector<bool> taken(kLanes, false);
    std::vector<Starter> starters;
    for (int slot = 0; slot < kLanes; ++slot) {
        const int lane = static_cast<int>(takeUntaken(taken));
        starters.push_back({lane, initJumpWay(lane, 0)});
    }
    return starters;
}

} // namespace IceCourse
