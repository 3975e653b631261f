/*
 * Switches off bonus symbols, then edits the level table for the one live machine whose key
 * matches.
 */
#include "tools/dev/screens/OtherFeatures.h"

#include "app/MachineTable.h"
#include "machine/MachineRow.h"
#include "tables/CsvLevelsInfo.h"
#include "tables/CsvUtil.h"
#include "tools/driver/RiggedSpin.h"

#include <type_traits>

void moments::holdOffOtherFeatures(std::string_view levelKey) {
    drawNoBonus();
    const auto holdOff = [levelKey]<class Machine>(std::type_identity<Machine>) {
        // Checked at compile time, so a machine without holdOffOwnFeatures needs no stub: its turn
        // in the walk does nothing.
        if constexpr (requires(CsvLevelsInfo & level) { Machine::holdOffOwnFeatures(level); }) {
            if (levelKey == Machine::kRow.levelKey) {
                CsvUtil::sharedCsvUtil()->editCsvLevelData(&Machine::holdOffOwnFeatures);
            }
        }
    };
    MachineTable::Live::forEach(holdOff);
}
