#include "themes/sleepingbeauty/SleepingBeautyRow.h"

#include "machine/MachineRow.h"

namespace {

constexpr MachineRow kRow{
    .levelKey = "SleepingBeauty",
    .reels = {.clearsReelOverlays = true, .clearsMoreReelOverlays = true},
};

} // namespace

const MachineRow& sleepingBeautyRow() {
    return kRow;
}
