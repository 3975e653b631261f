#include "themes/dudorederav/DudorEderavRow.h"

#include "machine/MachineRow.h"

namespace {

constexpr MachineRow kRow{
    .levelKey = "DudorEderav",
    .reels = {.valueOverlayOnLabel = true},
};

} // namespace

const MachineRow& dudorEderavRow() {
    return kRow;
}
