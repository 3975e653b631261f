#include "themes/vovivuzidari/VovivuzidAriRow.h"

#include "machine/MachineRow.h"

namespace {

constexpr MachineRow kRow{
    .levelKey = "VovivuzidAri",
};

} // namespace

const MachineRow& vovivuzidAriRow() {
    return kRow;
}
