#include "themes/retired/varozavo/VarozavoRow.h"

#include "machine/MachineRow.h"

namespace {

constexpr MachineRow kRow{
    .levelKey = "Varozavo",
    .reels = {.clearsMoreReelOverlays = true},
};

} // namespace

const MachineRow& varozavoRow() {
    return kRow;
}
