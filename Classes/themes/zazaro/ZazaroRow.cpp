#include "themes/zazaro/ZazaroRow.h"

#include "machine/MachineRow.h"

namespace {

constexpr MachineRow kRow{
    .levelKey = "Zazaro",
};

} // namespace

const MachineRow& zazaroRow() {
    return kRow;
}
