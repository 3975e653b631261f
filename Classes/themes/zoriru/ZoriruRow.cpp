#include "themes/zoriru/ZoriruRow.h"

#include "machine/MachineRow.h"

namespace {

constexpr MachineRow kRow{
    .levelKey = "Zoriru",
};

} // namespace

const MachineRow& zoriruRow() {
    return kRow;
}
