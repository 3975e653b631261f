#pragma once

#include "quests/QuestDataManager.h"

#include <string>

/// How the quest screens word a task.
namespace QuestTexts {

/// Coin tasks count in coins; their progress shows as a percentage.
bool isCoinTask(const Quest_Task_Info& task);
/// The description with its first "%s" replaced by the need. The text comes from the server and is never used
/// as a format.
std::string description(const Quest_Task_Info& task);
/// "25%" for a coin task, "12/50" for the rest.
std::string progress(const Quest_Task_Info& task);
/// 0 to 100; a task that needs nothing is complete.
float percent(const Quest_Task_Info& task);
/// The level's picture in the quest's folder.
std::string levelPicture(const Quest_Info& level);

} // namespace QuestTexts
