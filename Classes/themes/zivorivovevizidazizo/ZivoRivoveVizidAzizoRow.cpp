#include "themes/zivorivovevizidazizo/ZivoRivoveVizidAzizoRow.h"

#include "machine/MachineRow.h"

namespace {

constexpr MachineRow kRow{
    .levelKey = "ZivoRivoveVizidAzizo",
    .reels = {.rapidIcons = true, .stillScatters = true, .clearsReelOverlays = true},
};

} // namespace

const MachineRow& zivoRivoveVizidAzizoRow() {
    return kRow;
}
