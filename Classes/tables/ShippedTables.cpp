/*
 * Turns the csv tables that ship with the game into records, one reader to a table. The plain
 * tables are read by cell position, after loadRows has dropped and logged the rows that are too
 * short; the tournament and lotto tables go through LabelledRow, which can find cells by label.
 * The experience table instead yields a record for every player level, and fills the gaps from
 * other rows. The readers share no state, and the VIP reader fills an object that its caller
 * passes in.
 */
#include "tables/ShippedTables.h"

#include "engine/core/Log.h"
#include "tables/LabelledRow.h"
#include "tables/VipInfoManager.h"
#include "util/StringUtil.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace {

void logBadRow(const char* fileName, std::size_t index) {
    engine::log::fault("{}: row {} lacks cells", fileName, index + 1);
}

/// The rows that have at least so many cells.
CsvTable loadRows(const char* fileName, std::size_t cellCount) {
    CsvTable table = csv::load(fileName);
    CsvTable rows;
    for (std::size_t index = 0; index < table.size(); ++index) {
        if (table[index].size() >= cellCount) {
            rows.push_back(std::move(table[index]));
        } else {
            // The index runs over the loaded table, not over the rows kept, so the logged number
            // still points at the right row after earlier ones were dropped.
            logBadRow(fileName, index);
        }
    }
    return rows;
}

// The labels of the pack's tables, by the column where each field usually stands. Rows that use them may
// order their columns freely; rows with labels of their own are read by position.
constexpr std::array<std::string_view, 10> kTournamentFields = {
    "", "time", "pool", "poolStep", "machines", "robots", "joinTicks", "joining", "bets", "tickSeconds"};
constexpr std::array<std::string_view, 10> kLottoFields = {"",       "coins", "pool",  "copper",    "silver",
                                                           "golden", "gems",  "wheel", "doubleExp", "respin"};

// The numbers passed to the getters are positions in kTournamentFields, so that list and these
// calls must change together: integer(9) reads "tickSeconds", for example. findFields has to run
// before the first getter.
TournamentConfigInfo parseTournamentInfo(const std::string& name, LabelledRow& row) {
    row.findFields(kTournamentFields);
    return {.tourName = name,
            .basePrizePool = row.integer64(2),
            .prizePoolInc = row.integer64(3),
            .vecLevelName = row.texts(4),
            .baseRobot = row.integer(5),
            .updateInterval = row.integer(9),
            .robotInc = row.integer(7),
            .robotAddSpins = row.integer(6),
            .tourTime = row.integer(1),
            .vecBet = row.integers(8)};
}

// Works like parseTournamentInfo, with positions in kLottoFields. vecRatio starts empty because
// the weights stand in rows of their own, which readLottoTable adds later.
LottoConfigInfo parseLottoInfo(const std::string& name, LabelledRow& row) {
    row.findFields(kLottoFields);
    return {.lottoLevelName = name,
            .vecCoins = row.integers64(1),
            .vecDiamond = row.integers(6),
            .vecRespinTime = row.integers(9),
            .vecDoubleExpTime = row.integers(8),
            .multiWheelTime = row.integer(7),
            .vecCopperTicket = row.integers(3),
            .vecSilverTicket = row.integers(4),
            .vecGoldenTicket = row.integers(5),
            .pool = row.integer64(2),
            .vecRatio = {}};
}

bool isRatioRow(const std::string& name) {
    return name == "copper_ratio" || name == "silver_ratio" || name == "golden_ratio";
}

} // namespace

// Returns exactly levelCount records for a positive count, whatever the table holds, so a caller
// may index the result by player level.
std::vector<EachLevelInfo> readExperienceTable(int levelCount) {
    constexpr const char* kFileName = kExperienceTableFile;
    // Only for a table that has no sound row at all: without a ladder every spin would be free.
    constexpr std::array<std::int64_t, 3> kFallbackLadder = {2'000, 4'000, 10'000};
    // Far above any ladder, and low enough that a line bet times a machine's lines (LevelTable::kMostPayLines
    // at most), times the largest multiple that a win or a jackpot pays of it, stays within 64 bits.
    constexpr std::int64_t kMostLineBet = 1'000'000'000'000;
    const CsvTable table = csv::load(kFileName);

    // Lives across the loop as the last sound values. The gem and fixed ladders are set only here,
    // which is why they are the same on every level.
    EachLevelInfo level;
    level.vecDiamondBet = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 15, 20, 25, 30, 35, 40, 45, 50};
    level.vecFixBet = {40'000,    100'000,    200'000,    400'000,    1'000'000,  2'000'000,
                       4'000'000, 10'000'000, 20'000'000, 40'000'000, 100'000'000};
    level.vecBetCoin.assign(kFallbackLadder.begin(), kFallbackLadder.end());

    // A row that cannot be used takes the values of the last one that could; those before the first sound
    // row take its values.
    std::vector<EachLevelInfo> levels;
    int soundRows = 0;
    // Runs to levelCount and not to the table's end: surplus rows are ignored, and missing ones
    // count as unusable.
    for (std::size_t index = 0; static_cast<int>(index) < levelCount; ++index) {
        const CsvRow* row = index < table.size() && table[index].size() >= 4 ? &table[index] : nullptr;
        const std::int64_t experience = row ? StringUtil::toInt64((*row)[1]) : 0;
        std::vector<std::int64_t> ladder = row ? csv::splitInt64s((*row)[3]) : std::vector<std::int64_t>();
        // One bet outside the range rejects the whole row. The test for an empty ladder is needed
        // because all_of is true for an empty range. At the cap of 10^12, 64 bits leave room for a
        // factor of about 9.2 million from lines and multiples together.
        if (experience > 0 && !ladder.empty() &&
            std::ranges::all_of(ladder, [](auto bet) { return bet > 0 && bet <= kMostLineBet; })) {
            // All three fields change together, and only for a sound row, so a record never mixes
            // two rows.
            level.experience = experience;
            level.passReward = StringUtil::toInt((*row)[2]);
            level.vecBetCoin = std::move(ladder);
            if (soundRows++ == 0) {
                // Overwrites the records pushed so far, which hold only the fallback. If row 0 is
                // bad and row 1 is sound, level 0 is pushed with the fallback ladder and then gets
                // the values of row 1 here.
                std::ranges::fill(levels, level);
            }
        }
        levels.push_back(level);
    }
    // Only reports the shortfall; the filled-up list is still returned.
    if (soundRows < levelCount) {
        engine::log::fault("{} has {} sound rows for {} player levels", kFileName, soundRows, levelCount);
    }
    return levels;
}

std::vector<RewardInfo> readRewardTable() {
    std::vector<RewardInfo> rewards;
    for (const CsvRow& row : loadRows("Orchard_Cvs_Reward_Info.csv", 4)) {
        rewards.push_back({StringUtil::toInt(row[0]), StringUtil::toInt64(row[1]),
                           StringUtil::toInt64(row[2]), StringUtil::toInt64(row[3])});
    }
    return rewards;
}

void readVipTable(VipInfoManager& levels) {
    for (const CsvRow& row : loadRows("Orchard_Cvs_Vip_Info.csv", 5)) {
        // The level number comes from the first cell and not from the row's position, so a dropped
        // row does not renumber the others.
        levels.addVipLevelInfo(VipLevelInfo(row), StringUtil::toInt(row[0]));
    }
}

LevelUpProbabilityInfo readLevelUpWeightTable() {
    LevelUpProbabilityInfo weights;
    for (const CsvRow& row : loadRows("Orchard_Cvs_Level_Up_Reward.csv", 2)) {
        // emplace keeps the first entry, so a later row with the same name does not change the
        // weight.
        weights.emplace(row[0], StringUtil::toInt(row[1]));
    }
    return weights;
}

std::vector<LevelUpFixedInfo> readLevelUpFixedTable() {
    std::vector<LevelUpFixedInfo> bands;
    // The first cell must be there but is not read: a band is known only by its place in the list,
    // so the order of the rows matters.
    for (const CsvRow& row : loadRows("Orchard_Cvs_Level_Up_Fixed.csv", 4)) {
        bands.push_back({StringUtil::toInt64(row[1]), row[2], row[3]});
    }
    return bands;
}

std::vector<TournamentConfigInfo> readTournamentTable() {
    constexpr const char* kFileName = "Orchard_Cvs_Tournament_Info.csv";
    const CsvTable table = csv::load(kFileName);
    std::vector<TournamentConfigInfo> tournaments;
    for (std::size_t index = 0; index < table.size(); ++index) {
        engine::log::debug("{}", fmt::join(table[index], ","));
        LabelledRow row(table[index]);
        // front() needs a row with at least one cell. The parse must come before isSound(), which
        // judges the cells that the getters asked for.
        TournamentConfigInfo tournament = parseTournamentInfo(table[index].front(), row);
        if (row.isSound()) {
            tournaments.push_back(std::move(tournament));
        } else {
            logBadRow(kFileName, index);
        }
    }
    return tournaments;
}

std::vector<LottoConfigInfo> readLottoTable() {
    constexpr const char* kFileName = "Orchard_Cvs_Lotto_Info.csv";
    const CsvTable table = csv::load(kFileName);
    std::vector<LottoConfigInfo> tickets;
    for (std::size_t index = 0; index < table.size(); ++index) {
        const CsvRow& cells = table[index];
        engine::log::debug("{}", fmt::join(cells, ","));
        // A ratio row with no ticket before it is passed over, since the modulus below would
        // otherwise divide by zero.
        if (!isRatioRow(cells.front())) {
            LabelledRow row(cells);
            LottoConfigInfo ticket = parseLottoInfo(cells.front(), row);
            if (row.isSound()) {
                tickets.push_back(std::move(ticket));
            } else {
                logBadRow(kFileName, index);
            }
        } else if (!tickets.empty()) {
            // A ratio row finds its ticket by position, not by name.
            std::vector<int>& ratios = tickets[index % tickets.size()].vecRatio;
            // With tickets in rows 0 to 2, ratio rows 3, 4 and 5 go to tickets 0, 1 and 2, as 3 %
            // 3 is 0 and so on. This relies on the ticket rows coming first, all of them sound,
            // and on the ratio rows keeping their order. Weights are appended, so a further round
            // of ratio rows extends the lists.
            const std::vector<int> added = csv::splitInts(csv::cell(cells, 1));
            ratios.insert(ratios.end(), added.begin(), added.end());
        }
    }
    return tickets;
}
