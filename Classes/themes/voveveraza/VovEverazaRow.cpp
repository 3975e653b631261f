#include "themes/voveveraza/VovEverazaRow.h"

#include "machine/MachineRow.h"

namespace {

constexpr MachineRow kRow{
    .levelKey = "VovEveraza",
};

} // namespace

const MachineRow& vovEverazaRow() {
    return kRow;
}
