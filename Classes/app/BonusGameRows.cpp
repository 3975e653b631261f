// The bonus game of each machine that has one: rows of state/BonusGameTable.h.
#include "app/FactoryTables.h"

#include "bonus/ClassicBonusGames.h"
#include "jackpots/ladder/JackpotLadderGame.h"
#include "state/BonusGameTable.h"
#include "themes/dazov/DazovBonusGame.h"
#include "themes/rererinew/BonusGameRereriNew.h"
#include "themes/vezuriz/BonusVezurizGame.h"
#include "themes/vovaro/BonusGameVovaro.h"
#include "themes/vuvuzedoruzur/BonusGdophinGame.h"
#include "themes/zevo/BonusZevoGame.h"
#include "themes/zurozarore/ZurozarOreBonusGame.h"

void FactoryTables::fillBonusGames() {
    for (const ClassicBonusGame& game : classicBonusGames()) {
        if (game.isLaunched) {
            BonusGameTable::shared()->add(game.name, game.scene);
        }
    }
    BonusGameTable::shared()->add("Dazov", DazovBonusGame::scene);
    BonusGameTable::shared()->add("RereriNew", BonusGameRereriNew::scene);
    BonusGameTable::shared()->add("Vezuriz", BonusVezurizGame::scene);
    BonusGameTable::shared()->add("Vovaro", BonusGameVovaro::scene);
    BonusGameTable::shared()->add("Vuvuzedoruzur", BonusGdophinGame::scene);
    BonusGameTable::shared()->add("Zevo", BonusZevoGame::scene);
    BonusGameTable::shared()->add("ZurozarOre", ZurozarOreBonusGame::scene);
    BonusGameTable::shared()->addJackpot("Vuzod", JackpotBonusVuzodGame::scene);
    BonusGameTable::shared()->addJackpot("Classical", JackpotBonusClassicalGame::scene);
    BonusGameTable::shared()->addJackpot("Pharaoh", JackpotBonusPharaohGame::scene);
}
