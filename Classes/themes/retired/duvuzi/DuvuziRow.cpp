#include "themes/retired/duvuzi/DuvuziRow.h"

#include "machine/MachineRow.h"

namespace {

constexpr MachineRow kRow{
    .levelKey = "Duvuzi",
    .reels = {.clearsMoreReelOverlays = true},
};

} // namespace

const MachineRow& duvuziRow() {
    return kRow;
}
