// The free-spin bar's effect (112) of Mermaid's Pearls, Olympus Bolts and Lotus Storm: three to five scatters
// that award no free spins still hand the queue on, so that the spin ends.

#include "tests/play/LinkMachineTest.h"

using namespace machine;

namespace {

class LinkFreeSpinBarTest : public LinkMachineTest, public testing::WithParamInterface<const char*> {};

TEST_P(LinkFreeSpinBarTest, TheBarsEffectOutsideFreeSpinsHandsTheQueueOn) {
    open(GetParam());
    ASSERT_TRUE(waitUntilIdle());
    ASSERT_FALSE(gameState().freeSpin.isInFreeSpin);
    playEffects({LinkRules::kFreeSpinBar});
    EXPECT_TRUE(waitUntilIdle(5)) << "the queue goes on without free spins";
}

INSTANTIATE_TEST_SUITE_P(LinkScreens, LinkFreeSpinBarTest,
                         testing::Values("RorovadArurozav", "VuvedIveru", "RuzeZirur"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

} // namespace
