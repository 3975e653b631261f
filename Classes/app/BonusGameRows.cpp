// The bonus game of each machine that has one: rows of state/BonusGameTable.h.
#include "app/FactoryTables.h"

void FactoryTables::fillBonusGames() {
    // TODO(bonus)
}
