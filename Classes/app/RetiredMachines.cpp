// The retired machines: complete machines that no lobby lists. Their rows stand in themes/retired/, their
// catalogue rows in content/catalogue/retired.py, and their screens here, apart from the machines that
// players find (MachineRows.cpp).
#include "app/RetiredMachines.h"

#include "app/FactoryTables.h"
#include "bonus/pick/BonusNewYearGame.h"
#include "bonus/pick/BonusPigGame.h"
#include "bonus/pick/BonusXmasGame.h"
#include "bonus/pick/BonusZivUdoGame.h"
#include "jackpots/ladder/JackpotLadderGame.h"
#include "machine/screen/GameScene.h"
#include "state/BonusGameTable.h"
#include "themes/ravo/BonusRavoGame.h"
#include "themes/retired/dedad/DedadGameLayer.h"
#include "themes/retired/duvuzi/DuvuziGameLayer.h"
#include "themes/retired/rorovur/RorovurGameLayer.h"
#include "themes/retired/ruvudaz/RuvUdazGameLayer.h"
#include "themes/retired/ruzovide/RuzovIdeGameLayer.h"
#include "themes/retired/taobao/TaobaoBonusGame.h"
#include "themes/retired/taobao/TaobaoGameLayer.h"
#include "themes/retired/varozavo/VarozavoGameLayer.h"
#include "themes/retired/vav/RioGameLayer.h"
#include "themes/retired/voltaic/VoltaicGameLayer.h"
#include "themes/retired/vovur/VovurGameLayer.h"
#include "themes/retired/zadadi/ZadadiGameLayer.h"
#include "themes/retired/zarer/ZarerGameLayer.h"
#include "themes/retired/zazariro/ZazariroGameLayer.h"
#include "themes/retired/zezuzu/ZezUzuGameLayer.h"
#include "themes/retired/zovudirazavi/ZovudIrazaviGameLayer.h"
#include "themes/retired/zuverev/BonusZuverevGame.h"
#include "themes/retired/zuverev/ZuverevGameLayer.h"
#include "themes/retired/zuza/ZuzaBonusGame.h"
#include "themes/retired/zuza/ZuzaGameLayer.h"
#include "themes/rivavavo/BonusRivavAvoGame.h"
#include "themes/sun/BonusSunGame.h"

#include <vector>

std::span<const RetiredMachine> retiredMachines() {
    static const std::vector<RetiredMachine> rows{
        {"Duvuzi", CCbLoaderDuvuziGameLayer(), DuvuziGameLayer::addScreenHooks},
        {"RuvUdaz", CCbLoaderRuvUdazGameLayer(), RuvUdazGameLayer::addScreenHooks},
        {"Zovudirazavi", CCbLoaderZovudIrazaviGameLayer(), ZovudIrazaviGameLayer::addScreenHooks},
        {"Zuza", CCbLoaderZuzaGameLayer(), ZuzaGameLayer::addScreenHooks},
        {"RuzovIde", CCbLoaderRuzovIdeGameLayer(), RuzovIdeGameLayer::addScreenHooks},
        {"Varozavo", CCbLoaderVarozavoGameLayer(), VarozavoGameLayer::addScreenHooks},
        {"Vovur", CCbLoaderVovurGameLayer(), VovurGameLayer::addScreenHooks},
        {"Zarer", CCbLoaderZarerGameLayer(), ZarerGameLayer::addScreenHooks},
        {"Rorovur", CCbLoaderRorovurGameLayer(), RorovurGameLayer::addScreenHooks},
        {"ZezUzu", CCbLoaderZezUzuGameLayer(), ZezUzuGameLayer::addScreenHooks},
        {"Dedad", CCbLoaderDedadGameLayer(), DedadGameLayer::addScreenHooks},
        {"Voltaic", CCbLoaderVoltaicGameLayer(), VoltaicGameLayer::addScreenHooks},
        {"Zadadi", CCbLoaderZadadiGameLayer(), ZadadiGameLayer::addScreenHooks},
        {"Zazariro", CCbLoaderZazariroGameLayer(), ZazariroGameLayer::addScreenHooks},
        {"Taobao", CCbLoaderTaobaoGameLayer(), TaobaoGameLayer::addScreenHooks, TaobaoBonusGame::scene},
        {"Zuverev", CCbLoaderZuverevGameLayer(), ZuverevGameLayer::addScreenHooks},
        {"Vav", CCbLoaderRioGameLayer(), RioGameLayer::addScreenHooks},
    };
    return rows;
}

std::span<const RetiredBonusGame> retiredBonusGames() {
    static constexpr RetiredBonusGame kRows[] = {
        {"mermaid-ladder", "Mermaid", JackpotBonusMermaidGame::scene},
        {"rivavavo-pots", "RivavAvo", BonusRivavAvoGame::scene},
        {"zezi-eggs", "Zezi", BonusXmasGame::scene},
        {"newyear-salutes", "NewYear", BonusNewYearGame::scene},
        {"ravo-coins", "Ravo", BonusRavoGame::scene},
        {"zivudo-jars", "ZivUdo", BonusZivUdoGame::scene},
        {"rez-piggy-banks", "Rez", BonusPigGame::scene},
        {"sun-climb", "Sun", BonusSunGame::scene},
        {"zuverev-stars", "Zuverev", BonusZuverevGame::scene},
        {"zuza-take-or-try", "Zuza", ZuzaBonusGame::scene},
    };
    return kRows;
}

void FactoryTables::fillRetiredMachines() {
    for (const RetiredMachine& row : retiredMachines()) {
        GameScene::registerScreen(row.levelKey, row.screen);
        row.addScreenHooks(ScreenHooks::shared().machine(row.levelKey));
        if (row.bonusGame != nullptr) {
            BonusGameTable::shared()->add(row.levelKey, row.bonusGame);
        }
    }
}
