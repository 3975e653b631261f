#include "themes/rizozur/RizozurRow.h"

#include "machine/MachineRow.h"

namespace {

constexpr MachineRow kRow{
    .levelKey = "Rizozur",
    .reels = {.firstActionBonus = true, .wholeReelLayout = reels::art::kLargeSymbol},
    .wins = {.animatesAllLines = true},
    .freeSpins = {.repeatsChosenFreeSpins = true},
    .presentation = {.freeSpinMusic = "{lower}_freespin_bg.mp3", .reelStopSound = "Orchard_reel_stop_5.mp3"},
    .state = {.choiceCoins = StateRow::ChoiceCoins::WithRate, .resetsChoiceFreeSpins = true},
};

} // namespace

const MachineRow& rizozurRow() {
    return kRow;
}
