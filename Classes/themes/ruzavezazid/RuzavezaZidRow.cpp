#include "themes/ruzavezazid/RuzavezaZidRow.h"

#include "machine/MachineRow.h"

namespace {

constexpr MachineRow kRow{
    .levelKey = "RuzavezaZid",
    .reels = {.clearsMoreReelOverlays = true},
};

} // namespace

const MachineRow& ruzavezaZidRow() {
    return kRow;
}
