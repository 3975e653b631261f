// The developer moment "grand" of the link machines that have a Grand: it opens on the Grand's popup, the
// Grand's own layer or, on Thunder Coins, the jackpot tip of the Grand's tier, and the round then pays the
// Grand beside its coins.

#include "tests/play/LinkMachineTest.h"
#include "tools/dev/ScreenTable.h"

namespace {

struct GrandCase {
    const char* moment;
    /// The Grand opens on the jackpot tip rather than on the Grand's own layer.
    bool onTip;
};

class LinkGrandMomentTest : public LinkMachineTest, public testing::WithParamInterface<GrandCase> {};

TEST_P(LinkGrandMomentTest, OpensOnTheGrandsPopupAndTheRoundPaysIt) {
    const ScreenTable screens = ScreenTable::all();
    const Screen* moment = screens.find(GetParam().moment);
    ASSERT_NE(moment, nullptr);
    ASSERT_TRUE(moment->bringUp(*this));
    wait(moment->settleSeconds);
    const bool tipUp = find<JackpotWinTipLayer>() != nullptr;
    const bool grandLayerUp = find<JackpotGrandWinLayer>() != nullptr;
    EXPECT_EQ(tipUp, GetParam().onTip) << "the Grand's popup is up when the picture is taken";
    EXPECT_EQ(grandLayerUp, !GetParam().onTip) << "one popup shows the Grand, not two";
    ASSERT_TRUE(finishTheRound());
    EXPECT_GT(paid().grand, 0);
}

INSTANTIATE_TEST_SUITE_P(Machines, LinkGrandMomentTest,
                         testing::Values(GrandCase{"viziririd/grand", true},
                                         GrandCase{"ruzezirur/grand", false},
                                         GrandCase{"vuvediveru/grand", false}),
                         [](const auto& info) {
                             std::string name = info.param.moment;
                             return name.substr(0, name.find('/'));
                         });

} // namespace
