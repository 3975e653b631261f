/*
 * Turns one row of a level table, a key and its text, into a function that stores the parsed value
 * in a record. `kLevelKeys` ties each key to a field, and the type of that field, held in a
 * variant, picks the `Parse` overload that reads the text. Parsing is done when the setter is
 * made; running it only copies the finished value, so one setter can serve many records.
 * `clearLevelSettings` walks the same table with the `Clear` visitor and resets the fields marked
 * for it, which is meant to come before the setters of a new table run.
 */
#include "tables/LevelTableKeys.h"

#include "tables/CsvLevelsInfo.h"
#include "tables/CsvTable.h"
#include "util/StringUtil.h"

#include <algorithm>
#include <variant>

namespace {

using Info = CsvLevelsInfo;
using BigSymbolRows = std::vector<BigSymbolProb>;
using Pays = std::vector<SymbolStructInfo>;

// Stands for a key that fills three members from one text, which a single member pointer could not
// express.
struct MatrixModeField {};
// Its target is an ordinary row of integers, but the text is cut up differently. The variant
// chooses a parser by type alone, so the key needs a type of its own.
struct MixedBarField {};
// The pay lists lie one level down, inside `stcAllSymbol`, so they are reached by a pointer to a
// member of that struct and not of the record.
struct PayField {
    Pays AllSymBolInfo::*list;
    // How many numbers of an item count, starting with the pay for three of a kind: 4 reaches six
    // of a kind, 3 stops at five and leaves the pay for six at 0.
    std::size_t paysPerSymbol;
};

/// The type of a key's field decides how its value is read.
using Field = std::variant<std::string Info::*, int Info::*, Info::Row Info::*, BigSymbolRows Info::*,
                           PayField, MatrixModeField, MixedBarField>;

// Two keys may name the same field, as `fs_bonus_prob` and `bonus_game_prob` do; if a table has
// both, the row further down decides. The search takes the first entry whose name matches, so a
// name entered twice would leave its second entry without effect.
struct LevelKey {
    // Compared whole and with its case, so a key in a table must match it to the letter. The view
    // points at a string literal, which lives as long as the program.
    std::string_view name;
    // Says where in a record the value goes without being bound to one, so a single constant table
    // serves every record.
    Field field;
    // Whether `clearLevelSettings` resets the field. A field left at false carries its value over
    // from the table loaded before, until a row of the new table replaces it: `comm_symbol_prob_9`
    // works this way, while `line_num` starts again from 0.
    bool cleared = false;
};

// Lets an entry of the table say what its last value means, where a bare `true` would not.
constexpr bool kCleared = true;

// The misspellings are part of the format.
constexpr LevelKey kLevelKeys[] = {
    {"level_idx", &Info::sLevelName, kCleared},
    {"matarix_mode", MatrixModeField{}, kCleared},
    {"slot_mode", &Info::sSlotMode, kCleared},
    {"game_ui_name", &Info::sSlotGameUI, kCleared},
    {"line_num", &Info::iLineTotalNum, kCleared},
    {"comm_symbol_score", PayField{&AllSymBolInfo::vecCommonSymbol, 4}, kCleared},
    {"spec_symbol_score", PayField{&AllSymBolInfo::vecSpecialSymbol, 4}, kCleared},
    {"spec_add_symbol_score", PayField{&AllSymBolInfo::vecSpecAddSymbol, 3}},
    {"mix_bar_symbol_score", MixedBarField{}},

    {"comm_symbol_prob_9", &Info::iReelSymLev9Pro},
    {"comm_symbol_prob_8", &Info::iReelSymLev8Pro},
    {"comm_symbol_prob_7", &Info::iReelSymLev7Pro},
    {"comm_symbol_prob_6", &Info::iReelSymLev6Pro},
    {"comm_symbol_prob_5", &Info::iReelSymLev5Pro},
    {"comm_symbol_prob_4", &Info::iReelSymLev4Pro},
    {"comm_symbol_prob_3", &Info::iReelSymLev3Pro},
    {"comm_symbol_prob_2", &Info::iReelSymLev2Pro},
    {"comm_symbol_prob_1", &Info::iReelSymLev1Pro},

    {"invalid_bonus_prob", &Info::vecInvalidBonusProb, kCleared},
    {"invalid_scatter_prob", &Info::vecInvalidScatterProb, kCleared},
    {"comm_small_wild_prob", &Info::vecReelWildProb, kCleared},
    {"comm_bonus_prob", &Info::vecReelBonusPro, kCleared},
    {"comm_scatter_prob", &Info::vecReelScatterPro, kCleared},

    {"bonus_prob", &Info::vecBonusAccuProb, kCleared},
    {"scatter_prob", &Info::vecScatterAccuProb, kCleared},
    {"five_kind_prob", &Info::vecFiveOfTheKindProb, kCleared},
    {"square_symbol_prob", &Info::vecSquareSymbolProb, kCleared},
    {"change_to_wild_prob", &Info::vecChangeToWildProb, kCleared},
    {"change_to_multi_wild_prob", &Info::vecChangeToMultiWildProb, kCleared},
    {"rand_wild_multi_prob", &Info::vecChangeSmallWildMultiProb, kCleared},

    {"fs0_comm_symbol_prob_8", &Info::iFs0CommSymbolProb8},
    {"fs0_comm_symbol_prob_1", &Info::iFs0CommSymbolProb1},
    {"fs1_comm_symbol_prob_8", &Info::iFs1CommSymbolProb8},
    {"fs1_comm_symbol_prob_1", &Info::iFs1CommSymbolProb1},
    {"fs2_comm_symbol_prob_8", &Info::iFs2CommSymbolProb8},
    {"fs2_comm_symbol_prob_1", &Info::iFs2CommSymbolProb1},
    {"fs0_big_symbol_prob", &Info::vecFs0BigWildAccuProb},
    {"fs1_big_symbol_prob", &Info::vecFs1BigWildAccuProb},
    {"fs2_big_symbol_prob", &Info::vecFs2BigWildAccuProb},

    {"big_symbol_prob", &Info::vecBigWildAccuProb, kCleared},
    {"new_big_symbol_prob", &Info::vecNewBigWildAccuProb},

    {"scatter_show_col", &Info::vecScatterShowColProb},
    {"random_special_show_col_prob", &Info::vecSpecialShowColProb},
    {"scatter_show_col_fs", &Info::vecScatterShowColFsProb},
    {"symbol_show_col", &Info::vecSymbolShowCol},
    {"symbol_show_col_free_spin", &Info::vecSymbolShowColFreeSpin},

    {"stacked_symbol_prob", &Info::vecStackedSymbolProb},
    {"stacked_1st_column_prob", &Info::vecStacked1stColumnProb},
    {"stacked_2nd_column_prob", &Info::vecStacked2ndColumnProb},
    {"stacked_3rd_column_prob", &Info::vecStacked3rdColumnProb},
    {"stacked_4th_column_prob", &Info::vecStacked4thColumnProb},
    {"stacked_5th_column_prob", &Info::vecStacked5thColumnProb},
    {"stacked_6th_column_prob", &Info::vecStacked6thColumnProb},
    {"stacked_disturb_1_column_prob", &Info::vecStackedDisturb1ColumnProb},
    {"stacked_disturb_2_column_prob", &Info::vecStackedDisturb2ColumnProb},
    {"stacked_disturb_3_column_prob", &Info::vecStackedDisturb3ColumnProb},
    {"stacked_disturb_4_column_prob", &Info::vecStackedDisturb4ColumnProb},
    {"stacked_disturb_5_column_prob", &Info::vecStackedDisturb5ColumnProb},
    {"stacked_disturb_6_column_prob", &Info::vecStackedDisturb6ColumnProb},

    {"win_jackpot_reward_pro", &Info::vecWinJackpotRewardPro},
    {"win_jackpot_reward_pro_one", &Info::vecWinJackpotRewardProOne},
    {"win_jackpot_reward_pro_two", &Info::vecWinJackpotRewardProTwo},
    {"win_jackpot_reward_pro_three", &Info::vecWinJackpotRewardProThree},
    {"fs_add_jackPot_pro", &Info::vecFsAddJackPotPro},
    {"jackpot_rase_prob", &Info::vecJackpotRaseProb},
    {"jackpot_type_prob", &Info::vecJackpotTypeProb},
    {"jackpot_icontype_prob", &Info::vecJackpotIcontypeProb},
    {"mix_jackpot_icontype_prob", &Info::vecMixJackpotIcontypeProb},
    {"up_roulette_reward_type", &Info::vecUpRouletteRewardType},
    {"up_roulette_reward_num", &Info::vecUpRouletteRewardNum},
    {"up_roulette_reward_prob", &Info::vecUpRouletteRewardProb},
    {"up_roulette_reward_prob_one", &Info::vecUpRouletteRewardProbOne},
    {"up_roulette_reward_prob_two", &Info::vecUpRouletteRewardProbTwo},
    {"up_roulette_reward_prob_three", &Info::vecUpRouletteRewardProbThree},
    {"bottom_roulette_reward_num", &Info::vecBottomRouletteRewardNum},
    {"bottom_roulette_reward_prob", &Info::vecBottomRouletteRewardProb},

    {"random_special_symbol_prob", &Info::vecRandomSpecialSymbolProb},
    {"random_inrs_special_symbol_prob", &Info::vecRandomInrsSpecialSymbolProb},
    {"random_special_symbol_prob_free", &Info::vecRandomSpecialSymbolProbFree},
    {"random_inrs_special_symbol_prob_free", &Info::vecRandomInrsSpecialSymbolProbFree},
    {"rand_add_spec_symbol_num", &Info::vecRandAddSpecSymbolNum},
    {"rand_add_invalid_spec_symbol_num", &Info::vecRandAddInvalidSpecSymbolNum},
    {"random_martix_rase_2x2_prob", &Info::vecRandomMartixRase2x2Prob},
    {"random_martix_rase_2x3_prob", &Info::vecRandomMartixRase2x3Prob},
    {"random_martix_rase_3x2_prob", &Info::vecRandomMartixRase3x2Prob},
    {"random_martix_rase_3x3_prob", &Info::vecRandomMartixRase3x3Prob},
    {"random_martix_rase_4x2_prob", &Info::vecRandomMartixRase4x2Prob},
    {"random_martix_rase_4x3_prob", &Info::vecRandomMartixRase4x3Prob},
    {"random_martix_rase_5x2_prob", &Info::vecRandomMartixRase5x2Prob},
    {"random_martix_rase_5x3_prob", &Info::vecRandomMartixRase5x3Prob},
    {"random_fulllightingreward_prob", &Info::vecRandomFullLightingRewardProb},
    {"random_one_symbol_rase", &Info::vecRandomOneSymbolRase},
    {"random_big_one_symbol_rase", &Info::vecRandomBigOneSymbolRase},
    {"random_one_symbol_rase_freespin", &Info::vecRandomOneSymbolRaseFreespin},
    {"random_bouns_game_rase", &Info::vecRandomBounsGameRase},

    {"reward_autospin_symbol_prob", &Info::vecRewardAutoSpinProb, kCleared},
    {"invaild_reward_autospin_symbol_prob", &Info::vecInvaildRewardAutoSpinProb, kCleared},
    {"reward_autospin_add_wild_prob", &Info::vecRewardAutoSpinAddWildProb},

    {"freespin_prob", &Info::vecFreeSpinProb},
    {"free_wild_prob", &Info::vecFreeSpinChangeToWildProb, kCleared},
    {"free_big_wild_prob", &Info::vecFreeBigWildProb, kCleared},
    {"freespin_cross_prob", &Info::vecFreeSpinCrossProb, kCleared},
    {"freespin_fix_reel_prob", &Info::vecFreeSpinFixFirstReelProb, kCleared},
    {"freespin_add_fix_prob", &Info::vecFreeSpinAddFixProb, kCleared},
    {"freespin_change_to_bigwild_prob", &Info::vecFreeSpinChangeToBigWildProb, kCleared},
    {"freespin_special_change_bigwild_prob", &Info::vecFreespinChangeSpecialBigwild},
    {"freespin_change_to_special", &Info::vecFreeSpinChangeToSpecial},
    {"free_spin_special_symbol_prob", &Info::vecFreeSpinSpecialProb},
    {"freespin_change_end_line", &Info::vecFreeSpinEndLineChangeBigWild},
    {"freespin_small_wild_prob", &Info::vecFreeSpinWildProb},
    {"free_spin_bonus_change_big_wild_prob", &Info::vecRandomFSBonusChangeBigWild},
    {"random_change_big_wild_prob", &Info::vecRandomFSBonusChangeBigWild},
    {"free_spin_add_dragon_prob", &Info::vecRandomFSAddDragon},
    {"free_spin_bonus_appear_pos_prob", &Info::vecFSRandomChangePosPro},
    {"symbol_freespin_change_to_wild_prob", &Info::vecSymbolFSChangeToWildProb},
    {"free_spin_random_add_prob", &Info::vecFreeSpinAddProb},
    {"random_symbol_fs_pair_prob", &Info::vecFsPairSymbolProb},
    {"fs_bonus_prob", &Info::vecFsBonusProb},
    {"bonus_game_prob", &Info::vecFsBonusProb},
    {"random_fs_change_big_symbol_prob", &Info::vecRandomFsChangeBigSymbolProb},
    {"random_fs_big_symbol_length_prob", &Info::vecRandomFsBigSymbolLengthProb},
    {"rand_change_fs_678_symbol", &Info::vecRandChangeFs678Symbol},
    {"fs_show_two_scatter_pro", &Info::vecFsShowTwoScatterPro},
    {"random_fs_reel_add_bigwild", &Info::vecFSRandomReelBigPro},
    {"freespin_wild1_pos_prob", &Info::vecFreespinWild1PosProb},
    {"freespin_wild2_pos_prob", &Info::vecFreespinWild2PosProb},
    {"freespin_wild_continue_move", &Info::vecFsWildContMoveProb},
    {"random_column_free_prob", &Info::vecRandomColumnFreeProb},
    {"random_one_column_free_prob", &Info::vecRandomOneColumnFreeProb},
    {"fs_wild_pr", &Info::vecFSWildPR},
    {"fs_big_wild_full_col", &Info::vecFsBigWildFullCol},
    {"random_freespin_bonus_prob", &Info::vecRandomFreespinBonusProb},

    {"small_wild_rand_multi_prob", &Info::vecSamllWildMultiProb, kCleared},
    {"change_to_bigwild_prob", &Info::vecChangeToBigWildProb, kCleared},
    {"move_change_to_wild_multi_prob", &Info::vecMoveChangeToWildProb, kCleared},
    {"rand_change_to_wild_prob", &Info::vecRandChangeToWildProb, kCleared},
    {"move_row_change_to_wild_prob", &Info::vecMoveRowChangeToWildProb, kCleared},
    {"bonus_round_change_to_wild_prob", &Info::vecBonusRoundChangeWildProb, kCleared},
    {"symbol_change_to_wild_prob", &Info::vecSymbolChangeToWildProb, kCleared},
    {"special_symbol_change_to_big_wild_prob", &Info::vecSpecialChangeToBigWild, kCleared},
    {"random_symbol_change_to_wild_prob", &Info::vecRandomWildProb, kCleared},
    {"random_invalid_wild_prob", &Info::vecRandomInvalidWildProb, kCleared},
    {"show_wild_prob", &Info::vecShowWildProb},
    {"rand_set_wild_column_prob", &Info::vecWildSetColumnProb},
    // machine-name: the level tables spell this column so, for any machine whose table has it.
    {"random_symbol_change_to_wild_prob_zazaro", &Info::vecSymbolChangeWildProb},
    {"random_change_to_wild_prob", &Info::vecSymbolChangeWildProb},
    {"normal_wild1_pos_prob", &Info::vecNormalWild1PosProb},
    {"normal_wild2_pos_prob", &Info::vecNormalWild2PosProb},

    {"change_big_symbol_prob", &Info::vecChangeBigSymbolProb, kCleared},
    {"change_invaild_big_symbol_prob", &Info::vecChangeInvaildBigSymbolProb, kCleared},
    {"appear_booter_prob", &Info::vecBootersAppearProb, kCleared},
    {"rand_change_big_prob", &Info::vecRandomChangeBigPro},
    {"random_symbol_pair_prob", &Info::vecPairSymbolProb},
    {"random_choice_symbol_prob", &Info::vecRandomChoiceSymbolProb},
    {"random_change_big_symbol_prob", &Info::vecRandomChangeBigSymbolProb},
    {"random_big_symbol_length_prob", &Info::vecRandomBigSymbolLengthProb},
    {"random_symbol_mulitip", &Info::vecRandomSymbolMulitip},
    {"random_reel_add_bigwild", &Info::vecRandomReelBigPro},
    {"add_bonus_prob", &Info::vecAddBonusProb},
    {"normal_special_play_prob", &Info::vecNormalSpecialPlayProb},
    {"random_column_prob", &Info::vecRandomColumnProb},
    {"random_one_row_symbol_prob", &Info::vecRandomOneRowSymbolProb},
    {"random_one_column_prob", &Info::vecRandomOneColumnProb},
    {"random_one_bool_tag", &Info::vecRandomOneBoolTag},
    {"random_one_symbol_type", &Info::vecRandomOneSymbolType},
    {"random_change_symbol_prob", &Info::vecRandomChangeSymbolProb},
    {"random_one_symbol_num", &Info::vecRandomOneSymbolNum},
    {"random_one_play_type", &Info::vecRandomOnePlayType},
    {"random_bonus_type", &Info::vecRandomBonusType},
    {"random_add_bonus_prob", &Info::vecRandomAddBonusProb},
};

/// "3x5" is five reels of three rows. Any text of another length lists the rows of each reel.
Info::Row parseReelRows(std::string_view text) {
    // Both tests are needed: "3-4" has three characters too, but without the "x" it is a list of
    // two reels. With the length fixed at three, the reel count is a single character, so it
    // cannot exceed 9.
    if (text.size() == 3 && text[1] == 'x') {
        // For "3x5", the text from index 2 is "5", the number of elements, and the number at the
        // start of the whole text is 3, the value of each. The result is 3, 3, 3, 3, 3.
        return Info::Row(static_cast<std::size_t>(StringUtil::toInt(text.substr(2))),
                         StringUtil::toInt(text));
    }
    // One number a reel, from the first reel on: "3-4-5-4-3" gives five reels, the middle one with
    // five rows.
    return csv::splitInts(text, "-");
}

// Items are separated by ";" and the pays within an item by "-", lowest count first. Each item
// adds a symbol even when it has too few numbers, so a symbol's place in the list matches the
// place of its item.
Pays parsePays(std::string_view text, std::size_t paysPerSymbol) {
    Pays symbols;
    for (const std::string& item : csv::split(text)) {
        std::vector<int> pays = csv::splitInts(item, "-");
        // The two steps do different work. The first drops surplus numbers or fills up with zeros;
        // the second makes sure that `pays[3]` exists. With three pays a symbol, "10-50-200-500"
        // becomes 10, 50, 200 and then 10, 50, 200, 0, so six of a kind pays 0.
        pays.resize(paysPerSymbol);
        pays.resize(4);
        // The text runs upward from three of a kind while the struct starts with six, hence the
        // falling indexes. Designated initializers must follow the order in which the struct
        // declares its members. The text carries no symbol name, so that stays empty.
        symbols.push_back(
            {.sSymbolName = {}, .iPay6 = pays[3], .iPay5 = pays[2], .iPay4 = pays[1], .iPay3 = pays[0]});
    }
    return symbols;
}

// Unlike the pays, an entry's place here need not be that of its item, because incomplete items
// are left out.
BigSymbolRows parseBigSymbolRows(std::string_view text) {
    BigSymbolRows reels;
    for (const std::string& item : csv::split(text)) {
        // The size test guards the reads below. "1-2-3;4-5;6-7-8" gives two entries, the second
        // from 6-7-8, and numbers after the third in an item are ignored.
        if (const std::vector<int> numbers = csv::splitInts(item, "-"); numbers.size() >= 3) {
            reels.push_back({numbers[0], numbers[1], numbers[2]});
        }
    }
    return reels;
}

// Serves the fields that lie directly in the record. `T` is deduced from both arguments, so a
// parser that yields another type than the field holds does not compile.
template <typename T>
LevelSetting assign(T Info::*field, T value) {
    // The function owns its value, since it can outlive the text it was read from. It copies the
    // value into the record and does not move it, because the level table keeps its setters and
    // runs them again at each reload.
    return [field, value = std::move(value)](Info& info) { info.*field = value; };
}

// The visitor that reads a value: `std::visit` picks the overload by the alternative that the
// key's field holds. A new alternative in `Field` has to be handled here and in `Clear` before the
// code compiles.
struct Parse {
    // Only a view, good for the length of the visit. Whatever goes into a setter must therefore be
    // a copy or an already parsed value, never this view.
    std::string_view text;

    // The cell goes in as it stands, with no trimming or checking at this point. Whether a slot
    // mode names any rules is asked later, by `LevelTable::apply`.
    LevelSetting operator()(std::string Info::*field) const { return assign(field, std::string(text)); }
    LevelSetting operator()(int Info::*field) const { return assign(field, StringUtil::toInt(text)); }
    LevelSetting operator()(Info::Row Info::*field) const { return assign(field, csv::splitInts(text)); }
    LevelSetting operator()(BigSymbolRows Info::*field) const {
        return assign(field, parseBigSymbolRows(text));
    }

    // Does not go through `assign`, whose pointer reaches only direct members of the record. The
    // pays are parsed once, as the capture is made, and the finished list then replaces the former
    // one whole; nothing is appended.
    LevelSetting operator()(PayField field) const {
        return [field, pays = parsePays(text, field.paysPerSymbol)](Info& info) {
            info.stcAllSymbol.*field.list = pays;
        };
    }

    // The three members describe one layout and are set together, so the column count agrees with
    // the number of rows listed. "3x5" stores the text itself, five threes and the count 5.
    LevelSetting operator()(MatrixModeField) const {
        return [mode = std::string(text), rows = parseReelRows(text)](Info& info) {
            info.sMatrixMode = mode;
            info.vecColumnRowNum = rows;
            info.iColumnNumber = static_cast<int>(rows.size());
        };
    }

    LevelSetting operator()(MixedBarField) const {
        // Only the first ";" item is read, with its numbers separated by "-": "5-10-20;7-8" gives
        // 5, 10, 20. Without a ";" the search returns `npos`, and `substr` then takes the whole
        // text.
        return assign(&Info::vecMixBarSymbolScore, csv::splitInts(text.substr(0, text.find(';')), "-"));
    }
};

// The counterpart of `Parse`: it returns nothing and changes the caller's record in place, so it
// belongs on a copy that no reader holds yet, as `LevelTable` uses it.
struct Clear {
    Info& info;

    template <typename T>
    void operator()(T Info::*field) const {
        // An empty value of the field's own type: "" for a text, 0 for a number, no elements for a
        // list.
        info.*field = T{};
    }
    // Empties only the list that the key names; the other lists in `stcAllSymbol` are left alone.
    void operator()(PayField field) const { (info.stcAllSymbol.*field.list).clear(); }
    /// The reels' rows stay: only the text goes.
    void operator()(MatrixModeField) const { info.sMatrixMode.clear(); }
    void operator()(MixedBarField) const { info.vecMixBarSymbolScore.clear(); }
};

} // namespace

// An unknown key gives an empty function, which tests as false, and the caller must test it, since
// calling it would throw `std::bad_function_call`. A known key gives a callable setter even when
// its text is empty, so such a row still overwrites the field.
LevelSetting parseLevelSetting(std::string_view key, std::string_view value) {
    // A linear search is enough, because it runs once for each row of a file being parsed and not
    // when kept setters are applied again.
    const auto* known = std::ranges::find(kLevelKeys, key, &LevelKey::name);
    return known == std::end(kLevelKeys) ? LevelSetting() : std::visit(Parse{value}, known->field);
}

// `LevelTable::reload` relies on this for its check. Afterwards the line count is 0 and the slot
// mode is empty, so a table that lacks either row is refused and does not borrow the value of the
// machine before it.
void clearLevelSettings(CsvLevelsInfo& info) {
    // These two members have no entry in `kLevelKeys`, so the loop below cannot reach them and
    // they are reset by name.
    info.iLevelIdx = 0;
    info.vecLevelExtraA.clear();
    for (const LevelKey& key : kLevelKeys) {
        // A key added to the table without the mark is passed over here, and its field lasts from
        // one machine to the next unless a row sets it.
        if (key.cleared) {
            std::visit(Clear{info}, key.field);
        }
    }
}
