#include "themes/duzado/DuzadoRow.h"

#include "machine/MachineRow.h"

namespace {

constexpr MachineRow kRow{
    .levelKey = "Duzado",
    .reels = {.clearsReelOverlays = true},
};

} // namespace

const MachineRow& duzadoRow() {
    return kRow;
}
