/*
 * Holds WoolBall's settings as one constant row without logic; settings that are not named here
 * keep their default values.
 */
#include "themes/woolball/WoolBallMachine.h"

#include "machine/MachineRow.h"

constexpr MachineRow WoolBallMachine::kRow{
    .levelKey = "WoolBall",
    .reels = {.clearsCellOverlays = true, .specialOpensInPlace = true},
    .screen = {.keepsCellListsBetweenSpins = true, .roundClears = ScreenRow::RoundClearing::FixedUnitsLater},
    .wins = {.animatesBlinkingLines = true},
    .presentation = {.freeSpinMusic = "wollball_freespin_bg.mp3", .reelStopSound = "Orchard_reel_stop_3.mp3"},
};
