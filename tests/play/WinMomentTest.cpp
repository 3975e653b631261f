// The developer moment "win" of every machine is taken as a player sees the win best: counted into the
// balance, the small win's shower of coins gone from over the bar and the reels, the winning line lit. Taken
// 0.6 s after the win showed, the coins crossed the bar and the balance was still counting.

#include "machine/screen/GameMainLayer.h"
#include "machine/screen/ScreenNodes.h"
#include "machine/wins/ParticleCoin3DLayer.h"
#include "state/DataCenter.h"
#include "tests/machine/freespins/FeatureTest.h"
#include "tools/dev/ScreenTable.h"

#include <string>

namespace {

class WinMomentTest : public FeatureTest, public testing::WithParamInterface<const char*> {};

TEST_P(WinMomentTest, IsTakenOnceTheWinHasSettled) {
    const ScreenTable screens = ScreenTable::all();
    const Screen* moment = screens.find(std::string("machine/") + GetParam() + "/win");
    ASSERT_NE(moment, nullptr);
    ASSERT_TRUE(moment->bringUp(*this));
    wait(moment->settleSeconds);
    ASSERT_TRUE(GameMainLayer::Instance()) << describe();
    EXPECT_FALSE(find<ParticleCoin3DLayer>()) << "the win's coins still shower";
    const DataCenter& state = *DataCenter::SharedDataCenter();
    EXPECT_NE(state.getLastWin(), "0");
    EXPECT_EQ(GameMainLayer::Instance()->nodes().m_labelTotalCoin->text(),
              DataCenter::changeNumToString(state.getTotalCoinNum()))
        << "the balance is still counting the win in";
    EXPECT_FALSE(reelsTurn()) << "the picture catches a spin that the win started, not the win";
}

// A machine of plain lines, one whose win counts in once its symbols have tumbled, and one whose win starts a
// respin by itself two seconds after it shows.
INSTANTIATE_TEST_SUITE_P(Machines, WinMomentTest, testing::Values("OrchardNew", "Candy", "Panda"),
                         [](const auto& info) { return std::string(info.param); });

} // namespace
