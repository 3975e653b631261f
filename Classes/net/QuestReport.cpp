/*
 * Builds the quest's JSON object, with the fixed members first and one text member per task after
 * them.
 */
#include "net/QuestReport.h"

engine::Json questReport(const QuestStanding& quest, const std::optional<std::string>& behavior) {
    engine::Json::Members members{{"name", quest.activityName}, {"level", quest.levelName}};
    if (behavior) {
        members.emplace_back("behavior", *behavior);
    }
    members.emplace_back("difficulty", quest.difficulty);
    // The index counts from 0 and the id from 1, so index 0 goes out as id 1.
    members.emplace_back("id", quest.index + 1);
    for (const QuestStanding::Task& task : quest.tasks) {
        members.emplace_back(task.name, fmt::format("{}/{}", task.progress, task.need));
    }
    return engine::Json::object(std::move(members));
}
