// The row of every machine, gathered from the table's entries: the generic ones by catalogue group, then each
// themed machine's folder, then the retired machines'.
#include "app/MachineTable.h"
#include "machine/MachineRow.h"

void MachineRows::collect(Collector& rows) {
    const auto add = [&rows]<class Machine>(std::type_identity<Machine>) {
        if constexpr (requires { Machine::rows(); }) {
            rows.add(Machine::rows());
        } else {
            rows.add(Machine::kRow);
        }
    };
    MachineTable::Live::forEach(add);
    MachineTable::Retired::forEach(add);
}
