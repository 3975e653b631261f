/*
 * Checks how a machine's level table is read and which payout tier of it is in play. The fixture
 * writes one file per tier and puts the tier's name in as the name of the screen, so the current
 * record tells which file was loaded. Opening a machine loads a first tier; the check made for a
 * spin then moves to another when the level, the odds pool, the gem bets or the tall reels call
 * for it. A table that cannot be played is reported as a failure, and the current record stays.
 */
#include "outcome/OddsManager.h"
#include "outcome/ProbabilityCtrl.h"
#include "state/Config.h"
#include "tests/tables/TablesFixture.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class LevelTables : public TablesFixture {
protected:
    // Clears the current record, reads the text into a new one and returns that as a shared
    // snapshot. The parser's result is checked with EXPECT, as ASSERT needs a function that
    // returns nothing.
    std::shared_ptr<const CsvLevelsInfo> parse(std::string_view text) {
        write("level.csv", text);
        tables().clearCsvLevelInfo();
        EXPECT_TRUE(tables().levelsInfoParser("level.csv"));
        return tables().getCsvLevelData();
    }

    /// Gives a machine a playable table in each of these tiers, with the suffix as its screen's name.
    void writeTiers(const std::string& key, const std::vector<std::string>& suffixes, const char* rows = "") {
        // A whole table is the base, since one without pay lines or a slot mode is refused. The
        // extra rows and the screen's name go after it because the last row of a name counts.
        const std::string plain = *engine::Files::shared().read("Orchard_Cvs_Config_Eskimo.csv");
        for (const std::string& suffix : suffixes) {
            write("Orchard_Cvs_Config_" + key + suffix + ".csv", plain + rows + "game_ui_name,tier" + suffix);
        }
        data().setCurrLevelCsvName(key);
    }

    std::string tierAfterSpinCheck() {
        tables().updataCsvForPayoutCtrlInSpin(data().getcurrLevelCvsName());
        return tables().getCsvLevelInfoSlotGameUI();
    }
};

// An odds display that reports itself as shown. The choice of tier goes by its mode, so a test
// sets the pool's state by hand.
struct ForcedOdds : OddsOverlay {
    std::string state;

    bool isShown() const override { return true; }
    std::string mode() const override { return state; }
    void show(const Readout&) override {}
};

} // namespace

TEST_F(LevelTables, ReadsEveryFormOfValue) {
    const auto info =
        parse("level_idx,Candy,ignored\nline_num,9\nline_num,25\r\nLine_num,1\n line_num,2\nlonely\n"
              "comm_symbol_score,1-2-3-4-5;6-7\nspec_add_symbol_score,1-2-3-4\n"
              "big_symbol_prob,10-2-3-9;5-5;20-4-6\nmix_bar_symbol_score,0-0-5;9-9\n"
              "fs_bonus_prob,1\nbonus_game_prob,12;;-5;\ngame_ui_name,Screen\r\n");
    EXPECT_EQ(info->sLevelName, "Candy");
    EXPECT_EQ(info->sSlotGameUI, "Screen\r");
    // Names must match to the letter: Line_num and the one with a leading space are passed over,
    // and of the two rows left the later counts. A number drops the carriage return that the text
    // above keeps.
    EXPECT_EQ(tables().getLineTotalNum(), 25);
    // Scores are stored back to front: 1-2-3-4-5 fills the four fields with 4, 3, 2, 1 and loses
    // its fifth value, and the short 6-7 gives 0, 0, 7, 6.
    EXPECT_THAT(info->stcAllSymbol.vecCommonSymbol,
                ElementsAre(testing::FieldsAre("", 4, 3, 2, 1), testing::FieldsAre("", 0, 0, 7, 6)));
    EXPECT_THAT(info->stcAllSymbol.vecSpecAddSymbol, ElementsAre(testing::FieldsAre("", 0, 3, 2, 1)));
    EXPECT_THAT(info->vecBigWildAccuProb,
                ElementsAre(testing::FieldsAre(10, 2, 3), testing::FieldsAre(20, 4, 6)));
    EXPECT_THAT(tables().getMixBarSymbolScore(), ElementsAre(0, 0, 5));
    // Both fs_bonus_prob and bonus_game_prob fill this list, the later row replacing the earlier.
    // An empty cell in the middle reads as 0; the separator at the end adds nothing.
    EXPECT_THAT(info->vecFsBonusProb, ElementsAre(12, 0, -5));
}

TEST_F(LevelTables, ReadsReelLayouts) {
    // 3x5 is five reels of 3, while a list with dashes gives each reel its own height. A suffix or
    // a carriage return behind the product leaves a single reel of 3.
    const std::pair<std::string, std::vector<int>> cases[] = {
        {"3x5", {3, 3, 3, 3, 3}}, {"4-3-3-3-4", {4, 3, 3, 3, 4}},
        {"3x6_1", {3}},           {"3x5\r", {3}},
        {"3-4", {3, 4}},          {"3x-", {}}};
    for (const auto& [text, rows] : cases) {
        const auto info = parse("matarix_mode," + text);
        EXPECT_EQ(info->vecColumnRowNum, rows) << text;
        EXPECT_EQ(info->iColumnNumber, std::ssize(rows)) << text;
    }
}

TEST_F(LevelTables, SomeRowsOutliveTheirTableAndSnapshotsNeverChange) {
    const auto first =
        parse("matarix_mode,3x5\nfreespin_prob,1;2\nscatter_prob,3;4\ncomm_symbol_score,1-2-3\n"
              "spec_add_symbol_score,4-5-6\nmix_bar_symbol_score,7-8");
    const auto second = parse("line_num,5");
    // Clearing the record keeps the free spin weights, the reel count, the spec_add scores and the
    // mixed bar scores of the table before; the scatter weights and common symbols go.
    EXPECT_THAT(second->vecFreeSpinProb, ElementsAre(1, 2));
    EXPECT_EQ(second->iColumnNumber, 5);
    // The text of the layout is emptied though its reel count stays, so the two need not agree.
    EXPECT_EQ(second->sMatrixMode, "");
    EXPECT_TRUE(second->vecScatterAccuProb.empty());
    EXPECT_TRUE(second->stcAllSymbol.vecCommonSymbol.empty());
    EXPECT_EQ(second->stcAllSymbol.vecSpecAddSymbol.size(), 1u);
    EXPECT_THAT(tables().getMixBarSymbolScore(), ElementsAre(7, 8));

    // An edit publishes a changed copy. Whoever holds the older snapshot still reads 5, and the
    // first one keeps its scatter weights through the clearing.
    tables().editCsvLevelData([](CsvLevelsInfo& info) { info.iLineTotalNum = 7; });
    EXPECT_EQ(tables().getLineTotalNum(), 7);
    EXPECT_EQ(second->iLineTotalNum, 5);
    EXPECT_THAT(first->vecScatterAccuProb, ElementsAre(3, 4));
}

TEST_F(LevelTables, LooksUpWeightsByTypeAndReel) {
    parse("comm_symbol_prob_6,66\ncomm_scatter_prob,1;2\ninvalid_scatter_prob,3;4\ncomm_bonus_prob,5;6\n"
          "invalid_bonus_prob,7;8\ncomm_small_wild_prob,9;10");
    // The weight of type 3 does not depend on the reel, so reel 9 is no error. Types 9 and 10 have
    // a second list for the filler, and 11 uses its one list for both. A reel outside the list, or
    // an unknown type, weighs 0.
    const struct {
        int type, reel, result, filler;
    } cases[] = {{3, 9, 66, 66}, {9, 1, 2, 4},  {10, 0, 5, 7}, {11, 1, 10, 10},
                 {9, 2, 0, 0},   {9, -1, 0, 0}, {-1, 0, 0, 0}, {12, 0, 0, 0}};
    for (const auto& [type, reel, result, filler] : cases) {
        EXPECT_EQ(tables().getReelSymProByEnumSymType(type, reel), result) << type << " on " << reel;
        EXPECT_EQ(tables().getInvalidSpecSymbProb(type, reel), filler) << type << " on " << reel;
    }
    // An edit publishes a record, and the weights that are read are its own.
    tables().editCsvLevelData([](CsvLevelsInfo& info) {
        info.iReelSymLev6Pro = 7;
        info.vecReelScatterPro = {0, 20};
    });
    EXPECT_EQ(tables().getReelSymProByEnumSymType(3, 4), 7);
    EXPECT_EQ(tables().getReelSymProByEnumSymType(9, 1), 20);
    EXPECT_EQ(tables().getReelSymProByEnumSymType(10, 0), 5);
}

TEST_F(LevelTables, TheTierFollowsLevelOddsPoolAndGemBets) {
    writeTiers("Test", {"", "_2p0", "_0p85", "_1p0", "_1p2"});
    const auto odds = std::make_shared<ForcedOdds>();
    OddsManager::getInstance()->setOverlay(odds);
    ASSERT_TRUE(tables().getCsvForPayoutCtrlOpenLevel("Test"));
    EXPECT_EQ(Config::SharedConfig()->getGameLineNum(), 30);

    // The empty state is a pool that has none yet, as before a visit's first bet: it plays the base tier.
    const std::tuple<int, const char*, const char*> cases[] = {
        {19, "Low", "tier_1p2"}, {20, "Low", "tier_1p0"}, {35, "Low", "tier_1p0"}, {36, "High", "tier_1p2"},
        {36, "Normal", "tier"},  {36, "", "tier"},        {36, "Low", "tier_0p85"}};
    // Low counts from level 36 on: at 19 it still plays _1p2, and at 20 and 35 _1p0. It also comes
    // last, so the mode saved below is its own.
    for (const auto& [level, state, tier] : cases) {
        data().setCurrLevelIdx(level, false);
        odds->state = state;
        EXPECT_EQ(tierAfterSpinCheck(), tier) << level << state;
    }
    EXPECT_EQ(settings().getInt(kCurrPayoutModeKey), PAYOUT_0P85);
    EXPECT_EQ(tables().getCurrPayoutModeName(), "当前赔率模式为: 0.85");

    // Level 36 and the state Low would still give _0p85; the gem bets go before both.
    data().machine.gemBetMode = true;
    tables().logCurrCSVPayOut(); // Asking for the tier must not hide the change from the spin.
    EXPECT_EQ(tierAfterSpinCheck(), "tier_2p0");
}

TEST_F(LevelTables, ASpinReloadsOnlyOnAChangeAndReadsNoFileTwice) {
    writeTiers("Test", {"_1p0", "_1p2"});
    ASSERT_TRUE(tables().getCsvForPayoutCtrlOpenLevel("Test"));
    const auto opened = tables().getCsvLevelData();
    tierAfterSpinCheck();
    // The pointers are compared, not the contents: the same record means that nothing was loaded
    // again.
    EXPECT_EQ(tables().getCsvLevelData(), opened);

    // The file changes behind the loaded table. Going to level 20 and back must still give
    // tier_1p2, the table kept from the opening.
    write("Orchard_Cvs_Config_Test_1p2.csv", "game_ui_name,replaced");
    data().setCurrLevelIdx(20, false);
    EXPECT_EQ(tierAfterSpinCheck(), "tier_1p0");
    data().setCurrLevelIdx(1, false);
    EXPECT_EQ(tierAfterSpinCheck(), "tier_1p2");
}

TEST_F(LevelTables, AMissingTierKeepsTheRecordAndRefusesToOpen) {
    writeTiers("Test", {"_1p2"});
    ASSERT_TRUE(tables().getCsvForPayoutCtrlOpenLevel("Test"));
    data().setCurrLevelIdx(20, false);
    EXPECT_EQ(tierAfterSpinCheck(), "tier_1p2");
    // The tier is still missing at this second check, yet the list below holds one failure, so it
    // is not reported at each spin.
    EXPECT_EQ(tierAfterSpinCheck(), "tier_1p2");
    EXPECT_THAT(takeFailures(), ElementsAre(HasSubstr("Test_1p0.csv")));

    EXPECT_FALSE(tables().getCsvForPayoutCtrlOpenLevel("Nowhere"));
    EXPECT_THAT(takeFailures(), ElementsAre(HasSubstr("Nowhere_1p0.csv")));
    EXPECT_EQ(tables().getLineTotalNum(), 30);
}

TEST_F(LevelTables, ATableWithoutPayLinesIsDamageThatIsNeverPlayed) {
    // Every bet and every win is counted in lines: a count of none, or none written, refuses the machine. So
    // does a count far beyond any machine's, by which a bet and its wins would no longer fit in 64 bits.
    for (const char* rows : {"line_num,0\n", "line_num,-3\n", "line_num,101\n", "line_num,2147483647\n"}) {
        writeTiers("NoLines", {"_1p2"}, rows);
        EXPECT_FALSE(tables().getCsvForPayoutCtrlOpenLevel("NoLines")) << rows;
        EXPECT_THAT(takeFailures(), ElementsAre(HasSubstr("NoLines_1p2.csv"))) << rows;
    }
    write("Orchard_Cvs_Config_Unlined_1p2.csv", "game_ui_name,unlined\nslot_mode,normal\n");
    EXPECT_FALSE(tables().getCsvForPayoutCtrlOpenLevel("Unlined"));
    EXPECT_THAT(takeFailures(), ElementsAre(HasSubstr("without pay lines")));
    // So is one whose slot mode lost its cell, or names no rules (a cell doubled over it): the screen would
    // play the mode of the machine before, and stall. The machine before here is a sound one.
    const std::string sound = *engine::Files::shared().read("Orchard_Cvs_Config_Eskimo.csv");
    const std::size_t mode = sound.find("slot_mode,");
    ASSERT_NE(mode, std::string::npos);
    const std::size_t end = sound.find('\n', mode);
    writeTiers("Sound", {"_1p2"});
    int damaged = 0;
    for (const char* row : {"slot_mode", "slot_mode,slot_mode,small_wild", "slot_mode,Small_Wild"}) {
        ASSERT_TRUE(tables().getCsvForPayoutCtrlOpenLevel("Sound"));
        // Each round takes a new key, because a table that has been read is not read from its file
        // again.
        const std::string key = "Modeless" + std::to_string(++damaged);
        write("Orchard_Cvs_Config_" + key + "_1p2.csv", sound.substr(0, mode) + row + sound.substr(end));
        EXPECT_FALSE(tables().getCsvForPayoutCtrlOpenLevel(key)) << row;
        EXPECT_THAT(takeFailures(), ElementsAre(HasSubstr(key + "_1p2.csv"))) << row;
    }

    // A tier that the play moves to keeps the record of the one before.
    writeTiers("Test", {"_1p2", "_1p0"});
    // Overwrites the good _1p0 file that was just written. Level 20 then calls for it, and the
    // record and the line count in Config both stay those of _1p2.
    write("Orchard_Cvs_Config_Test_1p0.csv", *engine::Files::shared().read("Orchard_Cvs_Config_Eskimo.csv") +
                                                 "line_num,0\ngame_ui_name,tier_1p0");
    ASSERT_TRUE(tables().getCsvForPayoutCtrlOpenLevel("Test"));
    data().setCurrLevelIdx(20, false);
    EXPECT_EQ(tierAfterSpinCheck(), "tier_1p2");
    EXPECT_EQ(tables().getLineTotalNum(), 30);
    EXPECT_EQ(Config::SharedConfig()->getGameLineNum(), 30);
    EXPECT_THAT(takeFailures(), ElementsAre(HasSubstr("Test_1p0.csv")));
}

TEST_F(LevelTables, OnlyTheChangeReelMachineFollowsTheTallReelSwitch) {
    for (const auto& [key, tall] :
         {std::pair{"Test", "tier_1p2"}, {"VuvavorovUrura", "tier_1p2_ChangeReel"}}) {
        // Both machines get the same slot mode, so it is the key and not the mode that decides
        // whether the switch counts.
        writeTiers(key, {"_1p2", "_1p2_ChangeReel"}, "slot_mode,change_bet_change_reel\n");
        ASSERT_TRUE(tables().getCsvForPayoutCtrlOpenLevel(key));
        ProbabilityCtrl::SharedProbaInfo()->setTallReel(true);
        EXPECT_EQ(tierAfterSpinCheck(), tall);
        ProbabilityCtrl::SharedProbaInfo()->setTallReel(false);
        EXPECT_EQ(tierAfterSpinCheck(), "tier_1p2");
    }
}

TEST_F(LevelTables, TheDeveloperToolsNameTheTierInTheLog) {
    writeTiers("Test", {"", "_2p0", "_0p85", "_1p0", "_1p2"});
    const auto odds = std::make_shared<ForcedOdds>();
    OddsManager::getInstance()->setOverlay(odds);
    ASSERT_TRUE(tables().getCsvForPayoutCtrlOpenLevel("Test"));

    // The return-to-player run always reloads and saves, and names every tier but the low one.
    data().setCurrLevelIdx(36, false);
    odds->state = "Low";
    tables().updataCsvForPayoutCtrlInTest("Test");
    EXPECT_EQ(tables().getCsvLevelInfoSlotGameUI(), "tier_0p85");
    EXPECT_EQ(settings().getInt(kCurrPayoutModeKey), PAYOUT_0P85);
    data().machine.gemBetMode = true;
    tables().logCurrCSVPayOut();
    // Covers both calls above: the run on the low tier writes no name, and asking with gem bets on
    // while the low tier is loaded writes none either.
    EXPECT_FALSE(logged("当前为 0.8 赔率") || logged("当前为 2.0 赔率"));
    tables().updataCsvForPayoutCtrlInTest("Test");
    EXPECT_EQ(tables().getCsvLevelInfoSlotGameUI(), "tier_2p0");
    EXPECT_TRUE(logged("当前为 2.0 赔率"));
    // Gem bets go before level and state, so they must be off for the cases below.
    data().machine.gemBetMode = false;

    // The texts are matched as they are logged: the low tier is 0.8 there, though its file is
    // _0p85, and the base tier is 095.
    const std::tuple<int, const char*, const char*> cases[] = {{1, "", "当前为 1.2 赔率"},
                                                               {20, "", "当前为 1.0 赔率"},
                                                               {36, "Normal", "当前为 095 赔率"},
                                                               {36, "Low", "当前为 0.8 赔率"}};
    for (const auto& [level, state, line] : cases) {
        data().setCurrLevelIdx(level, false);
        odds->state = state;
        tables().logCurrCSVPayOut();
        EXPECT_TRUE(logged(line)) << line;
    }
}
