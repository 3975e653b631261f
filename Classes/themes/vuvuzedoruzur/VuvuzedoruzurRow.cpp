#include "themes/vuvuzedoruzur/VuvuzedoruzurRow.h"

#include "machine/MachineRow.h"

namespace {

constexpr MachineRow kRow{
    .levelKey = "Vuvuzedoruzur",
};

} // namespace

const MachineRow& vuvuzedoruzurRow() {
    return kRow;
}
