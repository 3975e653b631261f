#include "machine/MachineServices.h"
#include "machine/screen/GameMainLayer.h"
#include "machine/screen/ScreenNodes.h"
#include "tests/support/GameTest.h"
#include "tools/dev/ScreenTable.h"

namespace {

class MachineScreenShotsTest : public GameTest {};

// The pictures of a machine's screen show what a player could meet there: a tournament's box only on a
// machine that holds a tournament.
TEST_F(MachineScreenShotsTest, ATournamentBoxStandsOnlyOnAMachineThatHoldsATournament) {
    const ScreenTable screens = ScreenTable::all();
    int shown = 0;
    for (const Screen& screen : screens.screens()) {
        if (!screen.name.starts_with("machine-screen/")) {
            continue;
        }
        SCOPED_TRACE(screen.name);
        ASSERT_TRUE(screen.bringUp(*this));
        wait(screen.settleSeconds);
        if (GameMainLayer* layer = GameMainLayer::Instance()) {
            const engine::Node* box = layer->nodes().m_nodeTournament;
            if (box && box->isShown()) {
                ++shown;
                EXPECT_TRUE(machine::gameState().tournament.machineHasTournament) << describe();
            }
        }
        quit();
    }
    EXPECT_GT(shown, 0) << "no picture shows the box beside the other indicators";
}

} // namespace
