#pragma once

#include <cstdint>
#include <string>

/// A simulated opponent, who plays one spin of a fixed bet in each tick.
struct Robot {
    std::string name;
    int ticksDone = 0;
    std::int64_t score = 0;
    std::int64_t bet = 0;

    static Robot createRobot(int ticks, std::int64_t bet);
    static std::string randRobotName();

    /// Plays the ticks that are missing. A smaller count only sets the robot back.
    void updateRobotData(int ticks);
};
