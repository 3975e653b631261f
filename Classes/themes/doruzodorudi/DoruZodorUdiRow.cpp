#include "themes/doruzodorudi/DoruZodorUdiRow.h"

#include "machine/MachineRow.h"

namespace {

constexpr MachineRow kRow{
    .levelKey = "DoruZodorUdi",
    .reels = {.clearsMoreReelOverlays = true},
};

} // namespace

const MachineRow& doruZodorUdiRow() {
    return kRow;
}
