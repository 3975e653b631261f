// The developer moment "grand" of the link machines that have a Grand: it opens on the Grand's popup, and the
// round then pays the Grand beside its coins.

#include "tests/play/LinkMachineTest.h"
#include "tools/dev/ScreenTable.h"

namespace {

class LinkGrandMomentTest : public LinkMachineTest, public testing::WithParamInterface<const char*> {};

TEST_P(LinkGrandMomentTest, OpensOnTheGrandsPopupAndTheRoundPaysIt) {
    const ScreenTable screens = ScreenTable::all();
    const Screen* moment = screens.find(GetParam());
    ASSERT_NE(moment, nullptr);
    ASSERT_TRUE(moment->bringUp(*this));
    wait(moment->settleSeconds);
    EXPECT_NE(find<JackpotGrandWinLayer>(), nullptr) << "the Grand's popup is up when the picture is taken";
    ASSERT_TRUE(finishTheRound());
    EXPECT_GT(paid().grand, 0);
}

INSTANTIATE_TEST_SUITE_P(Machines, LinkGrandMomentTest,
                         testing::Values("viziririd/grand", "ruzezirur/grand", "vuvediveru/grand"),
                         [](const auto& info) {
                             std::string name = info.param;
                             return name.substr(0, name.find('/'));
                         });

} // namespace
