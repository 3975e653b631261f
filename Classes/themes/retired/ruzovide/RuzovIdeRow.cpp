#include "themes/retired/ruzovide/RuzovIdeRow.h"

#include "machine/MachineRow.h"

namespace {

constexpr MachineRow kRow{
    .levelKey = "RuzovIde",
    .reels = {.noFixedCopy = true, .clearsMoreReelOverlays = true},
};

} // namespace

const MachineRow& ruzovIdeRow() {
    return kRow;
}
