#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// What one symbol pays, in line bets, for a run of three to six.
struct SymbolStructInfo {
    std::string sSymbolName; ///< Empty as parsed; the reel configuration names its own copy.
    int iPay6 = 0;
    int iPay5 = 0;
    int iPay4 = 0;
    int iPay3 = 0;
};

/// The pay lists of a machine.
struct AllSymBolInfo {
    std::vector<SymbolStructInfo> vecCommonSymbol;  ///< "comm_symbol_score": symbols 9 down to 1
    std::vector<SymbolStructInfo> vecSpecialSymbol; ///< "spec_symbol_score": scatter, bonus, wild
    std::vector<SymbolStructInfo> vecSpecAddSymbol; ///< "spec_add_symbol_score": the three added symbols
};

/// One reel's big-symbol schedule.
struct BigSymbolProb {
    int iCycleSpinNum = 0; ///< Length of the cycle, in spins.
    int iMayBeBigNum = 0;  ///< Spins of a cycle that may show a big symbol.
    int iBigNum = 0;       ///< Spins of a cycle that do show one.
};

/// The level table of one machine in one payout tier. Each field is marked with the key that fills it;
/// where two keys are given, the later row of the file wins.
///
/// Rows are stored as written and may have any length, so a reader checks before it indexes. In a weight
/// row, element 0 is the declared total and elements 1, 2, ... are the weights of outcomes 0, 1, ...
struct CsvLevelsInfo {
    using Row = std::vector<int>;

    // Made once, in CsvLevelsInfo.cpp: the fields' construction and destruction are some 100 KB of code under
    // the sanitizers, which each source that makes or drops a table would otherwise compile for itself.
    CsvLevelsInfo();
    CsvLevelsInfo(const CsvLevelsInfo& other);
    CsvLevelsInfo(CsvLevelsInfo&& other) noexcept;
    CsvLevelsInfo& operator=(const CsvLevelsInfo& other);
    CsvLevelsInfo& operator=(CsvLevelsInfo&& other) noexcept;
    ~CsvLevelsInfo();

    std::string sLevelName;  ///< "level_idx": the name in the machine's layout and sound names
    std::string sMatrixMode; ///< "matarix_mode": "3x5", or the rows of each reel as in "4-3-3-3-4"
    std::string sSlotMode;   ///< "slot_mode"
    std::string sSlotGameUI; ///< "game_ui_name"
    int iLineTotalNum = 0;   ///< "line_num"
    Row vecColumnRowNum;     ///< Rows of each reel, left to right, from sMatrixMode.
    int iColumnNumber = 0;   ///< Number of reels, from sMatrixMode.
    AllSymBolInfo stcAllSymbol;
    Row vecMixBarSymbolScore; ///< "mix_bar_symbol_score": element n - 1 pays a line of n mixed bars

    // Weights of the nine pay symbols; symbol 9, the dearest, is symbol type 0.
    int iReelSymLev9Pro = 0; ///< "comm_symbol_prob_9"
    int iReelSymLev8Pro = 0; ///< "comm_symbol_prob_8"
    int iReelSymLev7Pro = 0; ///< "comm_symbol_prob_7"
    int iReelSymLev6Pro = 0; ///< "comm_symbol_prob_6"
    int iReelSymLev5Pro = 0; ///< "comm_symbol_prob_5"
    int iReelSymLev4Pro = 0; ///< "comm_symbol_prob_4"
    int iReelSymLev3Pro = 0; ///< "comm_symbol_prob_3"
    int iReelSymLev2Pro = 0; ///< "comm_symbol_prob_2"
    int iReelSymLev1Pro = 0; ///< "comm_symbol_prob_1"

    // Weights of the special symbols, one a reel: in the result, and in the filler that scrolls by.
    Row vecInvalidBonusProb;   ///< "invalid_bonus_prob"
    Row vecInvalidScatterProb; ///< "invalid_scatter_prob"
    Row vecReelWildProb;       ///< "comm_small_wild_prob"
    Row vecReelBonusPro;       ///< "comm_bonus_prob"
    Row vecReelScatterPro;     ///< "comm_scatter_prob"

    // Schedules: the length of a cycle in spins, then how many spins of the cycle get each outcome.
    Row vecBonusAccuProb;            ///< "bonus_prob"
    Row vecScatterAccuProb;          ///< "scatter_prob"
    Row vecFiveOfTheKindProb;        ///< "five_kind_prob"
    Row vecSquareSymbolProb;         ///< "square_symbol_prob"
    Row vecChangeToWildProb;         ///< "change_to_wild_prob"
    Row vecChangeToMultiWildProb;    ///< "change_to_multi_wild_prob"
    Row vecChangeSmallWildMultiProb; ///< "rand_wild_multi_prob"

    // Three free-spin variants that stand in for two of the weights and the big-symbol rows.
    int iFs0CommSymbolProb8 = 0;                      ///< "fs0_comm_symbol_prob_8"
    int iFs0CommSymbolProb1 = 0;                      ///< "fs0_comm_symbol_prob_1"
    int iFs1CommSymbolProb8 = 0;                      ///< "fs1_comm_symbol_prob_8"
    int iFs1CommSymbolProb1 = 0;                      ///< "fs1_comm_symbol_prob_1"
    int iFs2CommSymbolProb8 = 0;                      ///< "fs2_comm_symbol_prob_8"
    int iFs2CommSymbolProb1 = 0;                      ///< "fs2_comm_symbol_prob_1"
    std::vector<BigSymbolProb> vecFs0BigWildAccuProb; ///< "fs0_big_symbol_prob"
    std::vector<BigSymbolProb> vecFs1BigWildAccuProb; ///< "fs1_big_symbol_prob"
    std::vector<BigSymbolProb> vecFs2BigWildAccuProb; ///< "fs2_big_symbol_prob"

    // Big-symbol schedules, one a reel.
    std::vector<BigSymbolProb> vecBigWildAccuProb;    ///< "big_symbol_prob"
    std::vector<BigSymbolProb> vecNewBigWildAccuProb; ///< "new_big_symbol_prob"

    // Reels on which a symbol may show.
    Row vecScatterShowColProb;    ///< "scatter_show_col"
    Row vecSpecialShowColProb;    ///< "random_special_show_col_prob"
    Row vecScatterShowColFsProb;  ///< "scatter_show_col_fs"
    Row vecSymbolShowCol;         ///< "symbol_show_col"
    Row vecSymbolShowColFreeSpin; ///< "symbol_show_col_free_spin"

    // Stacked symbols.
    Row vecStackedSymbolProb;         ///< "stacked_symbol_prob"
    Row vecStacked1stColumnProb;      ///< "stacked_1st_column_prob"
    Row vecStacked2ndColumnProb;      ///< "stacked_2nd_column_prob"
    Row vecStacked3rdColumnProb;      ///< "stacked_3rd_column_prob"
    Row vecStacked4thColumnProb;      ///< "stacked_4th_column_prob"
    Row vecStacked5thColumnProb;      ///< "stacked_5th_column_prob"
    Row vecStacked6thColumnProb;      ///< "stacked_6th_column_prob"
    Row vecStackedDisturb1ColumnProb; ///< "stacked_disturb_1_column_prob"
    Row vecStackedDisturb2ColumnProb; ///< "stacked_disturb_2_column_prob"
    Row vecStackedDisturb3ColumnProb; ///< "stacked_disturb_3_column_prob"
    Row vecStackedDisturb4ColumnProb; ///< "stacked_disturb_4_column_prob"
    Row vecStackedDisturb5ColumnProb; ///< "stacked_disturb_5_column_prob"
    Row vecStackedDisturb6ColumnProb; ///< "stacked_disturb_6_column_prob"

    // Jackpots and their wheels.
    Row vecWinJackpotRewardPro;       ///< "win_jackpot_reward_pro"
    Row vecWinJackpotRewardProOne;    ///< "win_jackpot_reward_pro_one"
    Row vecWinJackpotRewardProTwo;    ///< "win_jackpot_reward_pro_two"
    Row vecWinJackpotRewardProThree;  ///< "win_jackpot_reward_pro_three"
    Row vecFsAddJackPotPro;           ///< "fs_add_jackPot_pro"
    Row vecJackpotRaseProb;           ///< "jackpot_rase_prob"
    Row vecJackpotTypeProb;           ///< "jackpot_type_prob"
    Row vecJackpotIcontypeProb;       ///< "jackpot_icontype_prob"
    Row vecMixJackpotIcontypeProb;    ///< "mix_jackpot_icontype_prob"
    Row vecUpRouletteRewardType;      ///< "up_roulette_reward_type"
    Row vecUpRouletteRewardNum;       ///< "up_roulette_reward_num"
    Row vecUpRouletteRewardProb;      ///< "up_roulette_reward_prob"
    Row vecUpRouletteRewardProbOne;   ///< "up_roulette_reward_prob_one"
    Row vecUpRouletteRewardProbTwo;   ///< "up_roulette_reward_prob_two"
    Row vecUpRouletteRewardProbThree; ///< "up_roulette_reward_prob_three"
    Row vecBottomRouletteRewardNum;   ///< "bottom_roulette_reward_num"
    Row vecBottomRouletteRewardProb;  ///< "bottom_roulette_reward_prob"

    // Link respins and their value symbols.
    Row vecRandomSpecialSymbolProb;         ///< "random_special_symbol_prob"
    Row vecRandomInrsSpecialSymbolProb;     ///< "random_inrs_special_symbol_prob"
    Row vecRandomSpecialSymbolProbFree;     ///< "random_special_symbol_prob_free"
    Row vecRandomInrsSpecialSymbolProbFree; ///< "random_inrs_special_symbol_prob_free"
    Row vecRandAddSpecSymbolNum;            ///< "rand_add_spec_symbol_num"
    Row vecRandAddInvalidSpecSymbolNum;     ///< "rand_add_invalid_spec_symbol_num"
    Row vecRandomMartixRase2x2Prob;         ///< "random_martix_rase_2x2_prob"
    Row vecRandomMartixRase2x3Prob;         ///< "random_martix_rase_2x3_prob"
    Row vecRandomMartixRase3x2Prob;         ///< "random_martix_rase_3x2_prob"
    Row vecRandomMartixRase3x3Prob;         ///< "random_martix_rase_3x3_prob"
    Row vecRandomMartixRase4x2Prob;         ///< "random_martix_rase_4x2_prob"
    Row vecRandomMartixRase4x3Prob;         ///< "random_martix_rase_4x3_prob"
    Row vecRandomMartixRase5x2Prob;         ///< "random_martix_rase_5x2_prob"
    Row vecRandomMartixRase5x3Prob;         ///< "random_martix_rase_5x3_prob"
    Row vecRandomFullLightingRewardProb;    ///< "random_fulllightingreward_prob"
    Row vecRandomOneSymbolRase;             ///< "random_one_symbol_rase"
    Row vecRandomBigOneSymbolRase;          ///< "random_big_one_symbol_rase"
    Row vecRandomOneSymbolRaseFreespin;     ///< "random_one_symbol_rase_freespin"
    Row vecRandomBounsGameRase;             ///< "random_bouns_game_rase"

    // Respins.
    Row vecRewardAutoSpinProb;        ///< "reward_autospin_symbol_prob"
    Row vecInvaildRewardAutoSpinProb; ///< "invaild_reward_autospin_symbol_prob"
    Row vecRewardAutoSpinAddWildProb; ///< "reward_autospin_add_wild_prob"

    // Free-spin features.
    Row vecFreeSpinProb;                 ///< "freespin_prob"
    Row vecFreeSpinChangeToWildProb;     ///< "free_wild_prob"
    Row vecFreeBigWildProb;              ///< "free_big_wild_prob"
    Row vecFreeSpinCrossProb;            ///< "freespin_cross_prob"
    Row vecFreeSpinFixFirstReelProb;     ///< "freespin_fix_reel_prob"
    Row vecFreeSpinAddFixProb;           ///< "freespin_add_fix_prob"
    Row vecFreeSpinChangeToBigWildProb;  ///< "freespin_change_to_bigwild_prob"
    Row vecFreespinChangeSpecialBigwild; ///< "freespin_special_change_bigwild_prob"
    Row vecFreeSpinChangeToSpecial;      ///< "freespin_change_to_special"
    Row vecFreeSpinSpecialProb;          ///< "free_spin_special_symbol_prob"
    Row vecFreeSpinEndLineChangeBigWild; ///< "freespin_change_end_line"
    Row vecFreeSpinWildProb;             ///< "freespin_small_wild_prob"
    /// "free_spin_bonus_change_big_wild_prob", "random_change_big_wild_prob"
    Row vecRandomFSBonusChangeBigWild;
    Row vecRandomFSAddDragon;        ///< "free_spin_add_dragon_prob"
    Row vecFSRandomChangePosPro;     ///< "free_spin_bonus_appear_pos_prob"
    Row vecSymbolFSChangeToWildProb; ///< "symbol_freespin_change_to_wild_prob"
    Row vecFreeSpinAddProb;          ///< "free_spin_random_add_prob"
    Row vecFsPairSymbolProb;         ///< "random_symbol_fs_pair_prob"
    /// "fs_bonus_prob", "bonus_game_prob"
    Row vecFsBonusProb;
    Row vecRandomFsChangeBigSymbolProb; ///< "random_fs_change_big_symbol_prob"
    Row vecRandomFsBigSymbolLengthProb; ///< "random_fs_big_symbol_length_prob"
    Row vecRandChangeFs678Symbol;       ///< "rand_change_fs_678_symbol"
    Row vecFsShowTwoScatterPro;         ///< "fs_show_two_scatter_pro"
    Row vecFSRandomReelBigPro;          ///< "random_fs_reel_add_bigwild"
    Row vecFreespinWild1PosProb;        ///< "freespin_wild1_pos_prob"
    Row vecFreespinWild2PosProb;        ///< "freespin_wild2_pos_prob"
    Row vecFsWildContMoveProb;          ///< "freespin_wild_continue_move"
    Row vecRandomColumnFreeProb;        ///< "random_column_free_prob"
    Row vecRandomOneColumnFreeProb;     ///< "random_one_column_free_prob"
    Row vecFSWildPR;                    ///< "fs_wild_pr"
    Row vecFsBigWildFullCol;            ///< "fs_big_wild_full_col"
    Row vecRandomFreespinBonusProb;     ///< "random_freespin_bonus_prob"

    // Wild features.
    Row vecSamllWildMultiProb;       ///< "small_wild_rand_multi_prob"
    Row vecChangeToBigWildProb;      ///< "change_to_bigwild_prob"
    Row vecMoveChangeToWildProb;     ///< "move_change_to_wild_multi_prob"
    Row vecRandChangeToWildProb;     ///< "rand_change_to_wild_prob"
    Row vecMoveRowChangeToWildProb;  ///< "move_row_change_to_wild_prob"
    Row vecBonusRoundChangeWildProb; ///< "bonus_round_change_to_wild_prob"
    Row vecSymbolChangeToWildProb;   ///< "symbol_change_to_wild_prob"
    Row vecSpecialChangeToBigWild;   ///< "special_symbol_change_to_big_wild_prob"
    Row vecRandomWildProb;           ///< "random_symbol_change_to_wild_prob"
    Row vecRandomInvalidWildProb;    ///< "random_invalid_wild_prob"
    Row vecShowWildProb;             ///< "show_wild_prob"
    Row vecWildSetColumnProb;        ///< "rand_set_wild_column_prob"
    /// "random_symbol_change_to_wild_prob_zazaro", "random_change_to_wild_prob"
    Row vecSymbolChangeWildProb;
    Row vecNormalWild1PosProb; ///< "normal_wild1_pos_prob"
    Row vecNormalWild2PosProb; ///< "normal_wild2_pos_prob"

    // Other feature draws.
    Row vecChangeBigSymbolProb;        ///< "change_big_symbol_prob"
    Row vecChangeInvaildBigSymbolProb; ///< "change_invaild_big_symbol_prob"
    Row vecBootersAppearProb;          ///< "appear_booter_prob"
    Row vecRandomChangeBigPro;         ///< "rand_change_big_prob"
    Row vecPairSymbolProb;             ///< "random_symbol_pair_prob"
    Row vecRandomChoiceSymbolProb;     ///< "random_choice_symbol_prob"
    Row vecRandomChangeBigSymbolProb;  ///< "random_change_big_symbol_prob"
    Row vecRandomBigSymbolLengthProb;  ///< "random_big_symbol_length_prob"
    Row vecRandomSymbolMulitip;        ///< "random_symbol_mulitip"
    Row vecRandomReelBigPro;           ///< "random_reel_add_bigwild"
    Row vecAddBonusProb;               ///< "add_bonus_prob"
    Row vecNormalSpecialPlayProb;      ///< "normal_special_play_prob"
    Row vecRandomColumnProb;           ///< "random_column_prob"
    Row vecRandomOneRowSymbolProb;     ///< "random_one_row_symbol_prob"
    Row vecRandomOneColumnProb;        ///< "random_one_column_prob"
    Row vecRandomOneBoolTag;           ///< "random_one_bool_tag"
    Row vecRandomOneSymbolType;        ///< "random_one_symbol_type"
    Row vecRandomChangeSymbolProb;     ///< "random_change_symbol_prob"
    Row vecRandomOneSymbolNum;         ///< "random_one_symbol_num"
    Row vecRandomOnePlayType;          ///< "random_one_play_type"
    Row vecRandomBonusType;            ///< "random_bonus_type"
    Row vecRandomAddBonusProb;         ///< "random_add_bonus_prob"

    // No key fills these.
    Row vecFSBonusPR;
    int iLevelIdx = 0;
    int iLevelExtraA = 0;
    int iLevelExtraB = 0;
    std::vector<std::int64_t> vecLevelExtraA;
    Row vecLevelExtraB;
    Row vecLevelExtraC;
};
