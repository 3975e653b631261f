#pragma once

#include "engine/io/Json.h"

/// One run of the event, as its archive describes it.
struct SnakeLadderConfig {
    /// The downloaded package's folder under the profile, which holds the file and the boards.
    static constexpr const char* kPackage = "SnakeLadder";
    static constexpr const char* kFile = "SnakeLadder/doc/snakeladdercofig.plist";

    /// Nothing, and a line in the log, for one that cannot be played.
    static std::optional<SnakeLadderConfig> from(const engine::Json& values);

    /// The number of thresholds that an average total bet has reached.
    int tierFor(std::int64_t averageBet) const;

    std::vector<std::string> levelList;
    int maxDiceNum = 0;
    int initialDiceNum = 0;
    int diceExperienceGiveNum = 0;                ///< Dice for each full bar.
    bool experienceGiveDiceNumIsOverflow = false; ///< These two let a grant pass `maxDiceNum`.
    bool chestGiveDiceNumIsOverflow = false;

    std::int64_t startTimeStamp = 0;
    std::int64_t endTimeStamp = 0; ///< Exclusive. It also tells one run from another.
    int resourcesVersion = 0;
    int openLevel = 0;
    int helpPagesNum = 0;

    std::vector<std::int64_t> tierThresholds;
    std::vector<std::int64_t> gears; ///< By tier: the total bet that fills the bar once.
    std::vector<std::int64_t> allLevelRewardCoins;

    float levelListSpace = 0;
    int coinActionTime = 0;
    float chessmanMovingSpeed = 0;
    float chessmanJumpTime = 0; ///< Thirtieths of a second.
    float experienceIncreaseTime = 0;
};

/// The event's files hold only texts; a flag is set unless its text is empty, "0" or "false".
bool isFlagSet(const engine::Json& value);
