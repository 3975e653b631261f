// Each link machine's round hands its effect queue back 0.3 s after a respin's new coins lock: its lines at
// once, its next effect 0.3 s on, as every one of them gives it. A coin that lands joined to Firefly Hollow's
// lit group has the values of the lit coins shown again first, one every 0.4 s.

#include "machine/screen/SpinState.h"
#include "tests/play/LinkMachineTest.h"
#include "themes/dudorederav/DudorEderavGameLayer.h"

namespace {

/// A machine, the coins that its round brings in all, and whether the respin's coin lands joined to a lit
/// group, whose values are walked before the queue goes on.
struct PacedRound {
    const char* key;
    int total = 6;
    bool joinsLitGroup = false;

    friend void PrintTo(const PacedRound& round, std::ostream* out) { *out << round.key; }
};

class LinkRespinPaceTest : public LinkMachineTest, public testing::WithParamInterface<PacedRound> {};

TEST_P(LinkRespinPaceTest, TheQueueGoesOnThreeTenthsOfASecondAfterARespinsCoinsLock) {
    constexpr double kHandBack = 0.3;
    constexpr double kLabelPeriod = 0.4;
    open(GetParam().key);
    landCoins(6);
    setRow(&CsvLevelsInfo::vecRandomInrsSpecialSymbolProb, always(GetParam().total));
    setRow(&CsvLevelsInfo::vecRandomChangeSymbolProb, always(1)); // one more coin at each respin
    drawNoScatters(); // scatters drawn with the coins would open free spins in their place
    pressSpin();
    ASSERT_TRUE(waitUntil([] { return linkScreen().round().coins().size() >= 6; }, 60)) << describe();
    landCoins(0);
    // Until the frame that locks the next respin's new coins.
    const auto nextLock = [this] {
        const std::size_t before = linkScreen().round().coins().size();
        return waitUntil([before] { return linkScreen().round().coins().size() > before; }, 60);
    };
    ASSERT_TRUE(nextLock()) << describe();
    double expected = kHandBack;
    if (GetParam().joinsLitGroup) {
        DudorEderavRules& lamps = dynamic_cast<DudorEderavGameLayer&>(screen()).lamps();
        // A surprise coin apart from the lit group may land before the coins planned beside it, which follow
        // in the same run of respins.
        for (int respin = 0; respin < 3 && !lamps.litGroupGrew(); ++respin) {
            ASSERT_TRUE(nextLock()) << describe();
        }
        ASSERT_TRUE(lamps.litGroupGrew()) << "a respin's coin lands joined to the lit group";
        // A label a lit coin, then the tick that finds none left, and the lines' lead after it.
        const auto labels = static_cast<double>(lamps.litCells().size());
        expected += kLabelPeriod * (labels + 1) + kHandBack;
    }
    // Frames from the frame that locked the respin's coin to the queue running empty, which opens gate 1.
    int frames = 0;
    ASSERT_TRUE(waitUntil(
        [&frames] {
            ++frames;
            return screen().spinState().m_bEffectCallBackOver;
        },
        static_cast<float>(expected) + 2));
    EXPECT_NEAR(frames / 60.0, expected, 1.5 / 60) << frames << " frames";
    ASSERT_TRUE(finishTheRound());
}

// Firefly Hollow's round of six coins brings no more but an isolated one, which it may or may not draw. One
// planned to twelve lands coins beside the lit group, after a surprise coin apart from it when the three
// cells left free hold one that touches none of the twelve.
INSTANTIATE_TEST_SUITE_P(LinkScreens, LinkRespinPaceTest,
                         testing::Values(PacedRound{"RidEzore"}, PacedRound{"RiduzUvuda"},
                                         PacedRound{"RorovadArurozav"}, PacedRound{"RuzeZirur"},
                                         PacedRound{"VedavoDeduvu"}, PacedRound{"ViziRirid"},
                                         PacedRound{"VevivOzovivezu"}, PacedRound{"ZiDozez"},
                                         PacedRound{"VuvedIveru"}, PacedRound{"DudorEderav", 12, true}),
                         [](const testing::TestParamInfo<PacedRound>& info) {
                             return std::string(info.param.key);
                         });

} // namespace
