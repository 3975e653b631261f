/*
 * Defines at compile time the row of settings that RizozurMachine declares, as nested designated
 * initialisers; a field not named here keeps its default from MachineRow, and the named ones must
 * stay in declaration order.
 */
#include "themes/rizozur/RizozurMachine.h"

#include "machine/MachineRow.h"

constexpr MachineRow RizozurMachine::kRow{
    .levelKey = "Rizozur",
    .reels = {.firstActionBonus = true, .wholeReelLayout = reels::art::kLargeSymbol},
    .screen = {.reelClipAtEntry = true, .keepsCellListsBetweenSpins = true},
    .wins = {.animatesAllLines = true, .animatesBlinkingLines = true},
    .freeSpins = {.repeatsChosenFreeSpins = true},
    .presentation = {.freeSpinMusic = "{lower}_freespin_bg.mp3", .reelStopSound = "Orchard_reel_stop_5.mp3"},
    .state = {.choiceCoins = StateRow::ChoiceCoins::WithRate, .resetsChoiceFreeSpins = true},
};
