#include "themes/rureru/RureruRow.h"

#include "machine/MachineRow.h"

namespace {

constexpr MachineRow kRow{
    .levelKey = "Rureru",
    .reels = {.clearsReelOverlays = true},
    .presentation = {.freeSpinMusic = "{lower}_freespin_bg.mp3", .reelStopSound = "Orchard_reel_stop_1.mp3"},
};

} // namespace

const MachineRow& rureruRow() {
    return kRow;
}
