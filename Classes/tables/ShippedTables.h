#pragma once

// The readers of the small tables that ship with the game. A row that lacks cells is logged as an error and
// left out.

#include "tables/ShippedRecords.h"

class VipInfoManager;

/// Exactly `levelCount` entries: where the table falls short, the level before stands in.
/// The table of what each player level needs, its reward and its bets.
inline constexpr const char* kExperienceTableFile = "Orchard_each_level_experience.csv";
std::vector<EachLevelInfo> readExperienceTable(int levelCount);
std::vector<RewardInfo> readRewardTable();
void readVipTable(VipInfoManager& levels);
/// Of two rows with one name, the first counts.
LevelUpProbabilityInfo readLevelUpWeightTable();
std::vector<LevelUpFixedInfo> readLevelUpFixedTable();
std::vector<TournamentConfigInfo> readTournamentTable();
std::vector<LottoConfigInfo> readLottoTable();
