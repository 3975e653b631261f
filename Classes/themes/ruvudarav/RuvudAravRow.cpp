#include "themes/ruvudarav/RuvudAravRow.h"

#include "machine/MachineRow.h"

namespace {

constexpr MachineRow kRow{
    .levelKey = "RuvudArav",
    .reels = {.rapidPlain = true, .clearsMoreReelOverlays = true},
};

} // namespace

const MachineRow& ruvudAravRow() {
    return kRow;
}
