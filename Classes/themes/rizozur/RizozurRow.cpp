#include "themes/rizozur/RizozurRow.h"

#include "machine/MachineRow.h"

namespace {

constexpr MachineRow kRow{
    .levelKey = "Rizozur",
};

} // namespace

const MachineRow& rizozurRow() {
    return kRow;
}
