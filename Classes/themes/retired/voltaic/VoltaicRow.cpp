#include "themes/retired/voltaic/VoltaicRow.h"

#include "machine/MachineRow.h"

namespace {

constexpr MachineRow kRow{
    .levelKey = "Voltaic",
    .reels = {.clearsMoreReelOverlays = true, .firstOpening = ReelRow::Opening::NoBonus},
    .freeSpins = {.freeSpinReelPictures = true},
    .presentation = {.freeSpinMusic = "music_{lower}_freespin_bg.mp3",
                     .reelStopSound = "Orchard_reel_stop_1.mp3"},
};

} // namespace

const MachineRow& voltaicRow() {
    return kRow;
}
