#include "themes/zadavivadiz/ZadavivaDizRow.h"

#include "machine/MachineRow.h"

namespace {

constexpr MachineRow kRow{
    .levelKey = "ZadavivaDiz",
};

} // namespace

const MachineRow& zadavivaDizRow() {
    return kRow;
}
