/*
 * Copies the level table field by field, so a copy shares no rows with its source; a move hands
 * them over.
 */
#include "tables/CsvLevelsInfo.h"

CsvLevelsInfo::CsvLevelsInfo() = default;
CsvLevelsInfo::CsvLevelsInfo(const CsvLevelsInfo& other) = default;
CsvLevelsInfo::CsvLevelsInfo(CsvLevelsInfo&& other) noexcept = default;
CsvLevelsInfo& CsvLevelsInfo::operator=(const CsvLevelsInfo& other) = default;
CsvLevelsInfo& CsvLevelsInfo::operator=(CsvLevelsInfo&& other) noexcept = default;
CsvLevelsInfo::~CsvLevelsInfo() = default;
