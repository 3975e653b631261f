#include "themes/vedavodeduvu/VedavoDeduvuRow.h"

#include "machine/MachineRow.h"

namespace {

constexpr MachineRow kRow{
    .levelKey = "VedavoDeduvu",
    .reels = {.coinsOnTopRunning = true,
              .coinsOnTopStopped = true,
              .superWilds = true,
              .valueOverlayOnCell = true},
};

} // namespace

const MachineRow& vedavoDeduvuRow() {
    return kRow;
}
