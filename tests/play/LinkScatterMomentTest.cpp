// The developer moment "scatters" of the link machines: its picture shows the three scatters that the spin
// landed, before the free spins that they win are played.

#include "lines/ResultGrid.h"
#include "machine/wins/WinPopup.h"
#include "tests/play/LinkMachineTest.h"
#include "tools/dev/ScreenTable.h"

#include <string>

namespace {

class LinkScatterMomentTest : public LinkMachineTest, public testing::WithParamInterface<const char*> {};

TEST_P(LinkScatterMomentTest, ShowsTheScattersBeforeTheirFreeSpinsArePlayed) {
    const ScreenTable screens = ScreenTable::all();
    const Screen* moment = screens.find(GetParam());
    ASSERT_NE(moment, nullptr);
    ASSERT_TRUE(moment->bringUp(*this));
    wait(moment->settleSeconds);
    EXPECT_EQ(std::ssize(grid::holding(grid::byReel(), {SYMBOL_SCATTER})), 3)
        << "the reels no longer show the spin that landed the scatters";
    EXPECT_EQ(find<WinPopup>(), nullptr) << "a win's popup stands over the scatters";
}

// Olympus Bolts' rules play no show of their scatters, only the bar of their free spins.
INSTANTIATE_TEST_SUITE_P(Machines, LinkScatterMomentTest,
                         testing::Values("viziririd/scatters", "rorovadarurozav/scatters",
                                         "ruzezirur/scatters", "vuvediveru/scatters"),
                         [](const auto& info) {
                             const std::string name = info.param;
                             return name.substr(0, name.find('/'));
                         });

} // namespace
