#include "themes/ruzezirur/RuzeZirurRow.h"

#include "machine/MachineRow.h"

namespace {

constexpr MachineRow kRow{
    .levelKey = "RuzeZirur",
    .reels = {.wideCoinSymbol = true, .valueOverlayOnCell = true},
};

} // namespace

const MachineRow& ruzeZirurRow() {
    return kRow;
}
