#include "themes/rarovivira/RarovivIraRow.h"

#include "machine/MachineRow.h"

namespace {

constexpr MachineRow kRow{
    .levelKey = "RarovivIra",
    .reels = {.clearsMoreReelOverlays = true},
};

} // namespace

const MachineRow& rarovivIraRow() {
    return kRow;
}
