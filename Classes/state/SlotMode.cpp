/*
 * Maps the level tables' texts to slot modes and tells which modes count as new-level ones.
 */
#include "state/SlotMode.h"
#include "state/StateRow.h"
#include "tables/SlotModeTexts.h"

static_assert(kModeTexts.size() == MODE_NONE, "every rule family has its level tables' text");

std::optional<TYPE_SLOT_GAME_MODE> slotModeFromText(std::string_view text) {
    const std::optional<int> index = slotModeIndexOfText(text);
    if (!index) {
        return std::nullopt;
    }
    // An index is the mode's own number, so the texts must stand in the order of the enum.
    return static_cast<TYPE_SLOT_GAME_MODE>(*index);
}

bool isNewLevelSlotMode(TYPE_SLOT_GAME_MODE mode, std::string_view levelKey) {
    switch (mode) {
    case MODE_BIG_SYMBOL:
    case MODE_REWARD_AUTOSPIN_STACKED:
    case MODE_EXIST_BONUS_CHANGE_TO_BIG_WILD:
        return true;
    // The one mode for which the level decides.
    case MODE_FREESPIN_BIG_WILD_CHANGE_WILD:
        return stateRowOf(levelKey).newLevelSlotMode;
    default:
        return mode >= MODE_FREESPIN_DIVIDE_WILD && mode < MODE_NONE;
    }
}
