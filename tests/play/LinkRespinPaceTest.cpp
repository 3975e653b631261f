// Each link machine's round hands its effect queue back 0.3 s after a respin's new coins lock: its lines at
// once, its next effect 0.3 s on, as every one of them gives it.

#include "machine/screen/SpinState.h"
#include "tests/play/LinkMachineTest.h"

namespace {

class LinkRespinPaceTest : public LinkMachineTest, public testing::WithParamInterface<const char*> {};

TEST_P(LinkRespinPaceTest, TheQueueGoesOnThreeTenthsOfASecondAfterARespinsCoinsLock) {
    open(GetParam());
    landCoins(6);
    setRow(&CsvLevelsInfo::vecRandomInrsSpecialSymbolProb, always(6));
    setRow(&CsvLevelsInfo::vecRandomChangeSymbolProb, always(1)); // one more coin at each respin
    pressSpin();
    ASSERT_TRUE(waitUntil([] { return linkScreen().round().coins().size() >= 6; }, 60)) << describe();
    landCoins(0);
    const std::size_t started = linkScreen().round().coins().size();
    ASSERT_TRUE(waitUntil([started] { return linkScreen().round().coins().size() > started; }, 60))
        << describe();
    // Frames from the frame that locked the respin's coin to the queue running empty, which opens gate 1.
    int frames = 0;
    ASSERT_TRUE(waitUntil(
        [&frames] {
            ++frames;
            return screen().spinState().m_bEffectCallBackOver;
        },
        2));
    EXPECT_NEAR(frames / 60.0, 0.3, 1.5 / 60) << frames << " frames";
    ASSERT_TRUE(finishTheRound());
}

INSTANTIATE_TEST_SUITE_P(LinkScreens, LinkRespinPaceTest,
                         testing::Values("RidEzore", "RiduzUvuda", "RorovadArurozav", "RuzeZirur",
                                         "VedavoDeduvu", "ViziRirid", "VevivOzovivezu", "ZiDozez",
                                         "VuvedIveru", "DudorEderav"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

} // namespace
