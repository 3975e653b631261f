// The retired machines: complete machines that no lobby lists, the second list of app/MachineTable.h, and
// the bonus games that no spin opens.
#include "app/RetiredMachines.h"

#include "app/FactoryTables.h"
#include "app/MachineTable.h"
#include "bonus/pick/BonusNewYearGame.h"
#include "bonus/pick/BonusPigGame.h"
#include "bonus/pick/BonusXmasGame.h"
#include "jackpots/ladder/JackpotLadderGame.h"
#include "machine/MachineRow.h"
#include "themes/retired/zuverev/BonusZuverevGame.h"
#include "themes/retired/zuza/ZuzaBonusGame.h"
#include "themes/rivavavo/BonusRivavAvoGame.h"
#include "themes/sun/BonusSunGame.h"

#include <vector>

// Built once, on the first call, in the order of the table's list. The vector is static and does
// not change afterwards, so the returned span stays valid after the call.
std::span<const RetiredMachine> retiredMachines() {
    static const std::vector<RetiredMachine> rows = [] {
        std::vector<RetiredMachine> gathered;
        MachineTable::Retired::forEach([&gathered]<class Machine>(std::type_identity<Machine>) {
            // `screen()` is called without a `requires` test, unlike in `fillMachines`, so a
            // retired entry that lacks it does not compile.
            gathered.push_back({std::string(Machine::kRow.levelKey), Machine::screen()});
        });
        return gathered;
    }();
    return rows;
}

std::span<const RetiredBonusGame> retiredBonusGames() {
    // Static storage keeps the returned span valid. Each row holds a name for the tools, the level
    // key of the machine and the function that makes the scene.
    static constexpr RetiredBonusGame kRows[] = {
        {"mermaid-ladder", "Mermaid", JackpotBonusMermaidGame::scene},
        {"rivavavo-pots", "RivavAvo", BonusRivavAvoGame::scene},
        {"zezi-eggs", "Zezi", BonusXmasGame::scene},
        {"newyear-salutes", "NewYear", BonusNewYearGame::scene},
        {"rez-piggy-banks", "Rez", BonusPigGame::scene},
        {"sun-climb", "Sun", BonusSunGame::scene},
        {"zuverev-stars", "Zuverev", BonusZuverevGame::scene},
        {"zuza-take-or-try", "Zuza", ZuzaBonusGame::scene},
    };
    return kRows;
}

// `fillMachines` registers screens for the live list only; this gives the retired keys theirs,
// with their hooks and bonus games, through the same helper.
void FactoryTables::fillRetiredMachines() {
    for (const RetiredMachine& row : retiredMachines()) {
        addMachineScreen(row.levelKey, row.screen);
    }
}
