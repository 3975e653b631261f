#include "themes/riduzuvuda/RiduzUvudaRow.h"

#include "machine/MachineRow.h"

namespace {

constexpr MachineRow kRow{
    .levelKey = "RiduzUvuda",
    .reels = {.coinsOnTopRunning = true, .superWilds = true, .valueOverlayOnCell = true},
};

} // namespace

const MachineRow& riduzUvudaRow() {
    return kRow;
}
