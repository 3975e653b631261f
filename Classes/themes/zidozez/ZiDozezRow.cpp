#include "themes/zidozez/ZiDozezRow.h"

#include "machine/MachineRow.h"

namespace {

constexpr MachineRow kRow{
    .levelKey = "ZiDozez",
    .reels = {.wideCoinSymbol = true, .valueOverlayOnCell = true},
};

} // namespace

const MachineRow& ziDozezRow() {
    return kRow;
}
