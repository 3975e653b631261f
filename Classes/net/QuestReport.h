#pragma once

#include "engine/io/Json.h"
#include "quests/QuestStanding.h"

/// The "Quest" member of purchase records and behaviour events: the level, and each task's count and need.
engine::Json questReport(const QuestStanding& quest, const std::optional<std::string>& behavior = {});
