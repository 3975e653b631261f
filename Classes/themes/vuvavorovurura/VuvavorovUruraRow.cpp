#include "themes/vuvavorovurura/VuvavorovUruraRow.h"

#include "machine/MachineRow.h"

namespace {

constexpr MachineRow kRow{
    .levelKey = "VuvavorovUrura",
};

} // namespace

const MachineRow& vuvavorovUruraRow() {
    return kRow;
}
