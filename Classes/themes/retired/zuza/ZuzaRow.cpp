#include "themes/retired/zuza/ZuzaRow.h"

#include "machine/MachineRow.h"

namespace {

constexpr MachineRow kRow{
    .levelKey = "Zuza",
    .reels = {.clearsMoreReelOverlays = true},
};

} // namespace

const MachineRow& zuzaRow() {
    return kRow;
}
