#include "themes/rovivazad2018/Rovivazad2018Row.h"

#include "machine/MachineRow.h"

namespace {

constexpr MachineRow kRow{
    .levelKey = "Rovivazad2018",
    .reels = {.orderByLayout = true,
              .coinOrderByLayout = true,
              .falseSymbolBlocks = true,
              .stillScatters = true},
};

} // namespace

const MachineRow& rovivazad2018Row() {
    return kRow;
}
