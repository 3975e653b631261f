#include "themes/vuvediveru/VuvedIveruRow.h"

#include "machine/MachineRow.h"

namespace {

constexpr MachineRow kRow{
    .levelKey = "VuvedIveru",
    .reels = {.shrunkSymbols = true, .wideCoinSymbol = true, .valueOverlayOnCell = true},
};

} // namespace

const MachineRow& vuvedIveruRow() {
    return kRow;
}
