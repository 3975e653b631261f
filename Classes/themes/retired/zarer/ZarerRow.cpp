#include "themes/retired/zarer/ZarerRow.h"

#include "machine/MachineRow.h"

namespace {

constexpr MachineRow kRow{
    .levelKey = "Zarer",
    .reels = {.clearsMoreReelOverlays = true},
};

} // namespace

const MachineRow& zarerRow() {
    return kRow;
}
