#include "themes/retired/taobao/TaobaoRow.h"

#include "machine/MachineRow.h"

namespace {

constexpr MachineRow kRow{
    .levelKey = "Taobao",
    .reels = {.clearsMoreReelOverlays = true},
};

} // namespace

const MachineRow& taobaoRow() {
    return kRow;
}
