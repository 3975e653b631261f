// The themed machines, from their entries in MachineTable.h: each one's screen, what that adds to the machine
// screen (`ScreenHooks`) and its own bonus game, and the draws of that game that the return-to-player run
// plays. A level key without a screen of its own gets the generic machine.
#include "app/FactoryTables.h"

#include "app/MachineTable.h"
#include "devtools/SimulatorRow.h"
#include "machine/MachineRow.h"
#include "machine/screen/GameScene.h"
#include "machine/screen/ScreenHooks.h"
#include "state/BonusGameTable.h"
#include "themes/common/MachineScreen.h"

void FactoryTables::addMachineScreen(std::string_view levelKey, const MachineScreen& screen) {
    const std::string key(levelKey);
    GameScene::registerScreen(key, screen.loader);
    screen.addScreenHooks(ScreenHooks::shared().machine(key));
    if (screen.bonusGame != nullptr) {
        BonusGameTable::shared()->add(key, screen.bonusGame);
    }
}

void FactoryTables::fillMachines() {
    MachineTable::Live::forEach([]<class Machine>(std::type_identity<Machine>) {
        if constexpr (requires { Machine::screen(); }) {
            addMachineScreen(Machine::kRow.levelKey, Machine::screen());
        }
    });
    const auto addSimulator = []<class Machine>(std::type_identity<Machine>) {
        if constexpr (requires { &Machine::simulateBonus; }) {
            TestBonusGames::addOwnSimulator(Machine::kRow.levelKey, &Machine::simulateBonus);
        }
    };
    MachineTable::Live::forEach(addSimulator);
    MachineTable::Retired::forEach(addSimulator);
}
