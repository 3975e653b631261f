// The classic bonus games and the jackpot ladders: rows of state/BonusGameTable.h. A themed machine's own
// bonus game comes with its screen (FactoryTables::addMachineScreen).
#include "app/FactoryTables.h"

#include "bonus/ClassicBonusGames.h"
#include "jackpots/ladder/JackpotLadderGame.h"
#include "state/BonusGameTable.h"

void FactoryTables::fillBonusGames() {
    for (const ClassicBonusGame& game : classicBonusGames()) {
        if (game.isLaunched) {
            BonusGameTable::shared()->add(game.name, game.scene);
        }
    }
    BonusGameTable::shared()->addJackpot("Vuzod", JackpotBonusVuzodGame::scene);
    BonusGameTable::shared()->addJackpot("Classical", JackpotBonusClassicalGame::scene);
    BonusGameTable::shared()->addJackpot("Pharaoh", JackpotBonusPharaohGame::scene);
}
