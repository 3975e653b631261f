/*
 * Writes small CSV tables into the test profile, loads them and compares the resulting records
 * with values worked out by hand. A test puts its text in place before it calls the loader, under
 * the name that the loader looks for, so the written table is read instead of the shipped one. Bad
 * rows are tested for two results: the records that remain usable and the failure message, which
 * takeFailures hands over. Lobby tests build their tables through columnsOf, while the trial test
 * also depends on the player's level and on stored settings.
 */
#include "tables/ShippedTables.h"
#include "state/LevelInfoManager.h"
#include "state/LevelMap.h"
#include "state/UserDataCenter.h"
#include "tables/VipInfoManager.h"
#include "tables/download/DownloadedTables.h"
#include "tests/tables/TablesFixture.h"

#include <fmt/format.h>

using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

namespace {

class ShippedTables : public TablesFixture {
protected:
    /// The columns of tiles of these sizes, named "0", "1", ...
    std::vector<int> columnsOf(const std::vector<int>& sizes) {
        std::string text;
        // The table gets at least 34 rows. Rows past the given sizes are single tiles of size 1,
        // loaded with the rest but left out of the returned columns.
        for (std::size_t row = 0; row < std::max<std::size_t>(34, sizes.size()); ++row) {
            text += fmt::format("n:{},s:{},l:1,k:0,f:empty,j:0\n", row, row < sizes.size() ? sizes[row] : 1);
        }
        write("Orchard_level_config.csv", text);
        tables().LoadLevelInfo(LevelMap::kBigLevelsPerPage, LevelMap::kPages);
        std::vector<int> columns;
        for (std::size_t row = 0; row < sizes.size(); ++row) {
            columns.push_back(tables().getLevelInfoConfig(std::to_string(row)).nodeIndex);
        }
        return columns;
    }
};

} // namespace

TEST_F(ShippedTables, TwoSmallTilesShareAColumnExceptAtTheStart) {
    // A tile of size 1 takes a column to itself and two neighbouring 0s share one: the four 0s in
    // a row fill columns 4, 4, 5, 5.
    EXPECT_THAT(columnsOf({1, 1, 0, 0, 1, 0, 0, 0, 0, 1}), ElementsAre(0, 1, 2, 2, 3, 4, 4, 5, 5, 6));
    // The very first tile stands alone even when small, so the second 0 opens column 1 instead of
    // joining column 0.
    EXPECT_THAT(columnsOf({0, 0, 1}), ElementsAre(0, 1, 2));
    EXPECT_FALSE(tables().getLevelInfoConfig("Unknown").isValid);
}

TEST_F(ShippedTables, EachWorldOfTheLobbyCountsItsColumnsAfresh) {
    std::vector<int> sizes(LevelMap::kBigLevelsPerPage, 1);
    sizes.insert(sizes.end(), {1, 0, 0, 1});
    const std::vector<int> columns = columnsOf(sizes);
    EXPECT_EQ(columns[LevelMap::kBigLevelsPerPage - 1], LevelMap::kBigLevelsPerPage - 1);
    EXPECT_THAT(std::vector(columns.begin() + LevelMap::kBigLevelsPerPage, columns.end()),
                ElementsAre(0, 1, 1, 2));
    // The second world's last machine keeps its place in the list.
    EXPECT_EQ(tables().getLevelInfoConfig(std::to_string(sizes.size() - 1)).levelIndex, std::ssize(sizes));
}

TEST_F(ShippedTables, ShortTablesAndRowsAreClearErrors) {
    write("Orchard_level_config.csv", "n:A,s:1,l:2,k:1,f:B,j:1\nn:Short,s:1\n");
    tables().LoadLevelInfo(LevelMap::kBigLevelsPerPage, LevelMap::kPages);
    // The row "Short" stops after its size and is dropped whole, not filled with defaults.
    EXPECT_THAT(tables().getLevelConfigLevelName(), ElementsAre("A"));
    EXPECT_THAT(tables().getLevelInfoConfig("A"), FieldsAre("A", 0, 1, 2, true, "B", true, 1, true));
    EXPECT_THAT(takeFailures(), ElementsAre(HasSubstr("Orchard_level_config.csv has 1 sound rows")));

    write("Orchard_each_level_experience.csv", "1,100,5,40;100\n2,9000000000,6,40;100;200\n3,7\n");
    const std::vector<EachLevelInfo> levels = readExperienceTable(4);
    ASSERT_EQ(levels.size(), 4U);
    EXPECT_EQ(levels[0].experience, 100);
    // Row 3 is too short, so the last sound row, row 2, also serves levels 3 and 4. Its experience
    // does not fit in 32 bits.
    EXPECT_EQ(levels[3].experience, 9'000'000'000);
    EXPECT_THAT(levels[3].vecBetCoin, ElementsAre(40, 100, 200));
    EXPECT_THAT(takeFailures(), ElementsAre(HasSubstr("2 sound rows for 4")));

    // A level without a usable ladder would make every spin free.
    // So would one whose bets, times a machine's lines and what a win multiplies them by, pass 64 bits.
    write("Orchard_each_level_experience.csv",
          "1,100,5,x\n2,0,6,40\n3,300,7,50;-1\n4,400,8,60;70\n5,500,9,60;9223372036854775807\n"
          "6,600,9,99999999999999999999\n");
    // Only row 4 is sound. The others fail on a ladder that is no number, zero experience, a
    // negative bet, a bet at the 64-bit limit and one beyond it. All six levels therefore take row
    // 4's values, even those before it.
    const std::vector<EachLevelInfo> mended = readExperienceTable(6);
    for (const EachLevelInfo& level : mended) {
        EXPECT_EQ(level.experience, 400);
        EXPECT_THAT(level.vecBetCoin, ElementsAre(60, 70));
    }
    EXPECT_THAT(takeFailures(), ElementsAre(HasSubstr("1 sound rows for 6")));
    write("Orchard_each_level_experience.csv", "");
    // Even an empty file must yield a ladder with bets in it.
    EXPECT_THAT(readExperienceTable(2).front().vecBetCoin, Not(IsEmpty()));
    EXPECT_THAT(takeFailures(), ElementsAre(HasSubstr("0 sound rows for 2")));

    write("Orchard_Cvs_Vip_Info.csv", "1,5000,20,2,15\n2,9,9\n");
    VipInfoManager vip;
    readVipTable(vip);
    EXPECT_EQ(vip.getVipLevelSize(), 1);
    EXPECT_EQ(vip.getVipLevelDiamondBonus(1), 15);
    EXPECT_THAT(takeFailures(), ElementsAre(HasSubstr("Vip_Info.csv: row 2")));
}

TEST_F(ShippedTables, ReadsTournamentAndLottoColumns) {
    write("Orchard_Cvs_Tournament_Info.csv", "Cup: A,t:1,p:2,i:3,m:X;Y,r:5,a:6,n:7,b:40;30,u:9\n");
    // The name keeps its own colon, as the first column is not split into label and value. The
    // record's order differs from the file's: the 9 of the last column comes sixth, and the 1 of
    // the first label comes ninth.
    EXPECT_THAT(tables().loadTournamentValue(), ElementsAre(FieldsAre("Cup: A", 2, 3, ElementsAre("X", "Y"),
                                                                      5, 9, 7, 6, 1, ElementsAre(40, 30))));

    // The label c stands for both the coins and a later column, so only position can tell the two
    // apart here.
    const std::string prizes = ",c:1;9000000000,p:2,c:3,s:4,g:5,d:6,w:7,e:8,r:9\n";
    write("Orchard_Cvs_Lotto_Info.csv",
          "golden_ratio,99\ncopper" + prizes + "silver" + prizes + "copper_ratio,1;2\nsilver_ratio,3\n");
    const std::vector<LottoConfigInfo> cards = tables().loadLottoValue();
    // The golden_ratio row has no golden card to belong to, and it makes none.
    ASSERT_EQ(cards.size(), 2U);
    EXPECT_THAT(cards[0], FieldsAre("copper", ElementsAre(1, 9'000'000'000), ElementsAre(6), ElementsAre(9),
                                    ElementsAre(8), 7, ElementsAre(3), ElementsAre(4), ElementsAre(5), 2,
                                    ElementsAre(3)));
    EXPECT_THAT(cards[1].vecRatio, ElementsAre(1, 2));
}

TEST_F(ShippedTables, FieldsNamedByTheirLabelsAreFoundInAnyOrderAmongOthers) {
    // The first row is reordered and has a column more, the second doubles one. The third lacks the bets'
    // label: its labels are its own, and it is read by position, as the table's first rows are.
    write("Orchard_Cvs_Tournament_Info.csv",
          "Cup,bets:40;30,tickSeconds:9,note:x,time:1,pool:2,poolStep:3,machines:X;Y,robots:5,joinTicks:6,"
          "joining:7\n"
          "Bowl,time:1,time:1,pool:2,poolStep:3,machines:X;Y,robots:5,joinTicks:6,joining:7,bets:40;30,"
          "tickSeconds:9\n"
          "Own,time:1,pool:2,poolStep:3,machines:X;Y,robots:5,joinTicks:6,joining:7,weights:40;30,every:9\n");
    // One expectation serves all three rows, so neither reordering, an extra column, a doubled
    // label nor unknown labels may change any value but the name.
    const auto cup = [](const char* name) {
        return FieldsAre(name, 2, 3, ElementsAre("X", "Y"), 5, 9, 7, 6, 1, ElementsAre(40, 30));
    };
    EXPECT_THAT(tables().loadTournamentValue(), ElementsAre(cup("Cup"), cup("Bowl"), cup("Own")));

    write("Orchard_Cvs_Lotto_Info.csv", "copper,respin:9,pool:2,coins:1,gems:6,copper:3,silver:4,golden:5,"
                                        "extra:0,wheel:7,doubleExp:8\n");
    // The unknown label "extra" shifts nothing after it: wheel is still 7 and doubleExp 8. Without
    // a ratio row the last field stays empty.
    EXPECT_THAT(
        tables().loadLottoValue(),
        ElementsAre(FieldsAre("copper", ElementsAre(1), ElementsAre(6), ElementsAre(9), ElementsAre(8), 7,
                              ElementsAre(3), ElementsAre(4), ElementsAre(5), 2, IsEmpty())));
}

TEST_F(ShippedTables, TheTrialIsTheFirstOfferStillOpenToThePlayer) {
    write("trials.csv", "Late,90,3\nEarly,30,1\n../Evil,99,0\nShort,99\nMiddle,60,2\n");
    tables().downloadedTables().parseExperienceCsvOk("trials.csv");
    LevelInfoManager machines;
    // The level has to be set before initDynamicLevelInfo, which works out the trial from it. The
    // checks that follow a call read what it left in the same manager.
    const auto trialAt = [&](int level) {
        UserDataCenter::ShareUserDataCenter()->setCurrLevelIdx(level);
        machines.initDynamicLevelInfo();
        return machines.sOneTimePassLevelName;
    };

    // Level 95 is past 90, 60 and 30, so no trial is left. The two rows at 99 would still be ahead
    // of the player, but one has a path in its name and the other lacks its last column, and
    // neither is offered.
    EXPECT_EQ(trialAt(95), "");
    EXPECT_THAT(machines.getDynamicLevelInfo(), ElementsAre("Late"));
    // Early opens at 30, which the player has reached, so it is no longer a trial. Middle comes
    // before Late although Late is written first in the file.
    EXPECT_EQ(trialAt(30), "Middle");
    EXPECT_EQ(machines.iOneTimePassLevel, 60);
    // The keys end in the machine's name, so this closes Middle's offer alone, and at the same
    // level the choice passes on to Late.
    settings().setInt64("start_one_times_pass_Middle", 1);
    settings().setInt64("end_one_times_pass_Middle", 2);
    EXPECT_EQ(trialAt(30), "Late");
    EXPECT_THAT(machines.getDynamicLevelInfo(), ElementsAre("Late", "Middle"));
}
