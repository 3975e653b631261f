#pragma once

#include <cstdint>

/// What both paying popups of the quest map do when a reward is collected.
namespace QuestLevelEnd {

/// Plays the collect sounds, pays the coins and has the bars count them up.
void payReward(std::int64_t coins);
/// The map slides on to the level that is now current.
void moveMapOn();

} // namespace QuestLevelEnd
