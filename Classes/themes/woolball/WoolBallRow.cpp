#include "themes/woolball/WoolBallRow.h"

#include "machine/MachineRow.h"

namespace {

constexpr MachineRow kRow{
    .levelKey = "WoolBall",
    .reels = {.clearsCellOverlays = true, .specialOpensInPlace = true},
    .presentation = {.freeSpinMusic = "wollball_freespin_bg.mp3", .reelStopSound = "Orchard_reel_stop_3.mp3"},
};

} // namespace

const MachineRow& woolBallRow() {
    return kRow;
}
