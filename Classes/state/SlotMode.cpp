#include "state/SlotMode.h"
#include "state/StateRow.h"

#include <algorithm>
#include <array>

namespace {

/// Indexed by mode.
constexpr std::array<std::string_view, MODE_NONE> kModeTexts{
    "big_wild",
    "small_wild",
    "big_symbol",
    "down_mode",
    "square_symbol",
    "change_to_wild",
    "change_to_big_wild",
    "change_random_to_big_wild",
    "original_change_to_big_wild",
    "down_porgress_mode",
    "change_to_small_wild",
    "free_spin_change_wild",
    "free_spin_change_bigwild",
    "free_spin_fix_symbol",
    "small_wild_to_multiple",
    "change_to_big_symbol",
    "wild_change_to_bigwild",
    "move_change_to_wild",
    "move_all_symbol",
    "freespin_change_to_bigwild",
    "reward_autospin",
    "reward_autospin_stacked",
    "rotary_bonus",
    "freespin_change_type",
    "freespin_fix_first_reel",
    "exist_bonus_change_to_big_wild",
    "move_row_change_to_wild",
    "freespin_special_change_bigwild",
    "bonus_round_change_to_wild",
    "freespin_random_change_to_wild",
    "freespin_big_wild_change_wild",
    "bonus_symbol_change_wild",
    "freespin_move_big_wild",
    "freespin_end_line_change_big_wild",
    "bonus_collect",
    "change_two_big_wild",
    "bonus_change_big_wild",
    "exist_bonus_random_change_wild",
    "big_wild_and_fix_symbol",
    "freespin_select_type",
    "random_wild",
    "freespin_fix_big_wild",
    "move_wild_and_big_wild",
    "ouside_line_change_big_wild",
    "wild_random_move",
    "bonus_choice_play_mode",
    "random_change_to_wild",
    "small_wild_fs_change_big_wild",
    "freespin_divide_wild",
    "symbol_pair_change_big_wild_stacked",
    "symbol_pair_change_wild",
    "freespin_fix_big_wild_collect_unit",
    "bonus_change_to_big_wild",
    "random_chang_wild_fs_chang_big_wild",
    "freespin_move_end_line_unit",
    "big_wild_mode_freespin_normal_fix_symbol_mode",
    "bonus_change_big_wild_zazaro",
    "bonus_wild_to_big_wild",
    "bonus_change_big_wild_zombie",
    "fs_assign_symbol_change_wild",
    "random_change_wild_fs_show_big_wild",
    "bonus_random_change_wild",
    "new_freespin_fix_big_wild",
    "move_big_symbol",
    "exist_wild_change_to_more_wild",
    "big_wild_mode_freespin_one_full_wild",
    "bonus_random_change_wild_fs_change_big_wild",
    "special_symbol_hight_light",
    "jackpot_lock_it_link",
    "jackpot_lightning_lock",
    "long_column_wild",
    "change_bet_change_reel",
    "sctter_change_wild",
    "special_symbol_hight_light_merge",
    "common_slot_game_one_wild",
    "common_slot_game_two_wild",
    "common_slot_game_normal",
};

} // namespace

std::optional<TYPE_SLOT_GAME_MODE> slotModeFromText(std::string_view text) {
    const auto found = std::ranges::find(kModeTexts, text);
    if (found == kModeTexts.end()) {
        return std::nullopt;
    }
    return static_cast<TYPE_SLOT_GAME_MODE>(found - kModeTexts.begin());
}

bool isNewLevelSlotMode(TYPE_SLOT_GAME_MODE mode, std::string_view levelKey) {
    switch (mode) {
    case MODE_BIG_SYMBOL:
    case MODE_REWARD_AUTOSPIN_STACKED:
    case MODE_EXIST_BONUS_CHANGE_TO_BIG_WILD:
        return true;
    case MODE_FREESPIN_BIG_WILD_CHANGE_WILD:
        return stateRowOf(levelKey).newLevelSlotMode;
    default:
        return mode >= MODE_FREESPIN_DIVIDE_WILD && mode < MODE_NONE;
    }
}
