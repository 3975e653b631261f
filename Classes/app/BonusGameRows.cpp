// The bonus game of each machine that has one: rows of state/BonusGameTable.h.
#include "app/FactoryTables.h"

#include "bonus/ClassicBonusGames.h"
#include "state/BonusGameTable.h"

void FactoryTables::fillBonusGames() {
    for (const ClassicBonusGame& game : classicBonusGames()) {
        if (game.isLaunched) {
            BonusGameTable::shared()->add(game.name, game.scene);
        }
    }
}
