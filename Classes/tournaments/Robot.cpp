/*
 * Makes robots with random names and brings their scores up to a given tick.
 */
#include "tournaments/Robot.h"

#include "tournaments/SlotSimulator.h"
#include "tournaments/TournamentChance.h"
#include "util/Draw.h"

Robot Robot::createRobot(int ticks, std::int64_t bet) {
    return {.name = randRobotName(), .ticksDone = ticks, .bet = bet};
}

std::string Robot::randRobotName() {
    constexpr int kHighestNumber = 10'000;
    return fmt::format("Player {}", Draw::below(TournamentChance::source(), kHighestNumber) + 1);
}

void Robot::updateRobotData(int ticks) {
    // With 10 ticks done, a call with 15 adds the win of five spins.
    if (ticks > ticksDone) {
        score += SlotSimulator::spins(bet, ticks - ticksDone);
    }
    ticksDone = ticks;
}
