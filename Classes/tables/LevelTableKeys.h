#pragma once

#include <functional>
#include <string_view>

struct CsvLevelsInfo;

/// One row of a level table, already parsed: it writes its value into a record.
using LevelSetting = std::function<void(CsvLevelsInfo&)>;

/// Parses one row. Empty for a key that is not known; keys are compared exactly.
LevelSetting parseLevelSetting(std::string_view key, std::string_view value);

/// Empties the fields that must not outlive their table. The others stay until a table names them.
void clearLevelSettings(CsvLevelsInfo& info);
