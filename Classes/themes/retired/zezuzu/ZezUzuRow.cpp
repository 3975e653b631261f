#include "themes/retired/zezuzu/ZezUzuRow.h"

#include "machine/MachineRow.h"

namespace {

constexpr MachineRow kRow{
    .levelKey = "ZezUzu",
    .reels = {.clearsMoreReelOverlays = true},
};

} // namespace

const MachineRow& zezUzuRow() {
    return kRow;
}
