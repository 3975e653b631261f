// The table of machines is what the game registers: each themed machine's own bonus game, and the draws of it
// that the return-to-player run plays in its place.

#include "app/MachineTable.h"
#include "devtools/SimulatorRow.h"
#include "machine/MachineRow.h"
#include "state/BonusGameTable.h"
#include "tests/support/MachineTest.h"
#include "themes/common/MachineScreen.h"

#include <string>

namespace {

using MachineTableTest = MachineTest;

TEST_F(MachineTableTest, EachEntrysBonusGameAndItsDrawsAreTheOnesItsKeyFinds) {
    prepare();
    int ownGames = 0;
    int ownDraws = 0;
    const auto check = [&]<class Machine>(std::type_identity<Machine>) {
        if constexpr (requires { Machine::screen(); }) {
            const std::string key(Machine::kRow.levelKey);
            SCOPED_TRACE(key);
            const bool hasGame = Machine::screen().bonusGame != nullptr;
            EXPECT_EQ(BonusGameTable::shared()->has(key), hasGame);
            ownGames += hasGame ? 1 : 0;
            if constexpr (requires { &Machine::simulateBonus; }) {
                EXPECT_EQ(TestBonusGames::simulatorFor(key, false), &Machine::simulateBonus);
                ++ownDraws;
            } else {
                // What it plays, if anything, is the classic game that its row names.
                EXPECT_EQ(TestBonusGames::simulatorFor(key, false),
                          TestBonusGames::simulatorOf(Machine::kRow.simulator.bonusGame));
            }
        }
    };
    MachineTable::Live::forEach(check);
    MachineTable::Retired::forEach(check);
    EXPECT_GT(ownGames, 0);
    EXPECT_GT(ownDraws, 0);
}

} // namespace
