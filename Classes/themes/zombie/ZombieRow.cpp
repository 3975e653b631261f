#include "themes/zombie/ZombieRow.h"

#include "machine/MachineRow.h"

namespace {

constexpr MachineRow kRow{
    .levelKey = "Zombie",
};

} // namespace

const MachineRow& zombieRow() {
    return kRow;
}
