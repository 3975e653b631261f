#include "themes/vodizido/VodizidoRow.h"

#include "machine/MachineRow.h"

namespace {

constexpr MachineRow kRow{
    .levelKey = "Vodizido",
    .reels = {.iceCovers = true, .iceBreaks = true, .clearsMoreReelOverlays = true},
};

} // namespace

const MachineRow& vodizidoRow() {
    return kRow;
}
