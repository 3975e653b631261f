#include "themes/ravezer/RavEzeRRow.h"

#include "machine/MachineRow.h"

namespace {

constexpr MachineRow kRow{
    .levelKey = "RavEzeR",
    .reels = {.secondWildAtRest = true},
};

} // namespace

const MachineRow& ravEzeRRow() {
    return kRow;
}
