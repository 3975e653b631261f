#include "themes/retired/dedad/DedadRow.h"

#include "machine/MachineRow.h"

namespace {

constexpr MachineRow kRow{
    .levelKey = "Dedad",
};

} // namespace

const MachineRow& dedadRow() {
    return kRow;
}
