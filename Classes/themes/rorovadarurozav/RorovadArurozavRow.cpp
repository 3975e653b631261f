#include "themes/rorovadarurozav/RorovadArurozavRow.h"

#include "machine/MachineRow.h"

namespace {

constexpr MachineRow kRow{
    .levelKey = "RorovadArurozav",
    .reels = {.orderByLayout = true,
              .layeredSpecials = true,
              .coinOrderByLayout = true,
              .respinOrderByLayout = true,
              .wideCoinSymbol = true,
              .valueOverlayOnCell = true},
};

} // namespace

const MachineRow& rorovadArurozavRow() {
    return kRow;
}
