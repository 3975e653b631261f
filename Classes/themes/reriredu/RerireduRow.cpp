#include "themes/reriredu/RerireduRow.h"

#include "machine/MachineRow.h"

namespace {

constexpr MachineRow kRow{
    .levelKey = "Reriredu",
    .reels = {.candidateBigWild = true},
};

} // namespace

const MachineRow& rerireduRow() {
    return kRow;
}
