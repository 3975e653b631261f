#include "themes/vuzid/VuzidRow.h"

#include "machine/MachineRow.h"

namespace {

constexpr MachineRow kRow{
    .levelKey = "Vuzid",
    .reels = {.coinsOnTopRunning = true, .coinsOnTopStopped = true},
};

} // namespace

const MachineRow& vuzidRow() {
    return kRow;
}
