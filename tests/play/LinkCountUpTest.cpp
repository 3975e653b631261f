// The count-up of the link machines whose timer ticks before its first coin: the first coin lifts a period
// after the timer starts, which is a pause after the round's pay or, where the round ends in the Grand, the
// moment the Grand's popup closes; the Grand's popup itself opens after that pause.

#include "tests/play/LinkMachineTest.h"

namespace {

struct CountUpCase {
    const char* key;
    /// From the round's pay to the count-up's timer.
    float pause;
    /// From one tick of the timer to the next.
    float period;
};

class LinkCountUpTest : public LinkMachineTest, public testing::WithParamInterface<CountUpCase> {
protected:
    void SetUp() override { open(GetParam().key); }

    /// Seconds until `done` holds, stepped frame by frame; -1 past `limit`.
    float secondsUntil(const std::function<bool()>& done, float limit = 10) {
        // The condition is asked once before the first frame steps.
        float seconds = -1.0f / 60;
        const bool met = waitUntil(
            [&] {
                seconds += 1.0f / 60;
                return done();
            },
            limit);
        return met ? seconds : -1;
    }

    /// The Grand's popup: its own layer, or Thunder Coins' jackpot tip of its tier.
    bool grandUp() { return find<JackpotWinTipLayer>() || find<JackpotGrandWinLayer>(); }
};

constexpr float kFrames3 = 3.0f / 60;

TEST_P(LinkCountUpTest, TheFirstCoinLiftsATickAfterThePauseThatFollowsThePay) {
    landCoins(6);
    setRow(&CsvLevelsInfo::vecRandomInrsSpecialSymbolProb, always(6)); // six coins in all
    pressSpin();
    ASSERT_TRUE(waitUntil([] { return !paid().amounts.empty(); }, 120)) << describe();
    landCoins(0);
    const float seconds = secondsUntil([] { return linkScreen().walk().lifted() > 0; });
    EXPECT_NEAR(seconds, GetParam().pause + GetParam().period, kFrames3) << "from the pay to the first lift";
    ASSERT_TRUE(finishTheRound());
}

TEST_P(LinkCountUpTest, TheGrandOpensAfterThePauseAndTheFirstCoinLiftsATickAfterItCloses) {
    drawNoScatters(); // a scatter keeps its cell from the coins, and the fifteenth coin needs every cell
    planRound(13, 15, 1);
    pressSpin();
    ASSERT_TRUE(waitUntil([] { return !paid().amounts.empty(); }, 120)) << describe();
    landCoins(0);
    const float opens = secondsUntil([this] { return grandUp(); });
    EXPECT_NEAR(opens, GetParam().pause, kFrames3) << "from the pay to the Grand's popup";
    ASSERT_GT(paid().grand, 0);
    ASSERT_TRUE(tapPopupsUntil([this] { return !grandUp(); }));
    EXPECT_EQ(linkScreen().walk().lifted(), 0U) << "no coin lifts with the Grand's popup up";
    const float seconds = secondsUntil([] { return linkScreen().walk().lifted() > 0; });
    EXPECT_NEAR(seconds, GetParam().period, kFrames3) << "from the popup's close to the first lift";
    ASSERT_TRUE(finishTheRound());
}

// Each pause is the fifth of a second to the round's credit and the machine's wait after it.
INSTANTIATE_TEST_SUITE_P(Machines, LinkCountUpTest,
                         testing::Values(CountUpCase{"ViziRirid", 0.2f + 1.0f, 2.2f},
                                         CountUpCase{"VuvedIveru", 0.2f + 2.0f, 1.3f},
                                         CountUpCase{"RuzeZirur", 0.2f + 1.0f, 1.3f},
                                         CountUpCase{"ZiDozez", 0.2f + 1.0f, 1.3f}),
                         [](const auto& info) { return std::string(info.param.key); });

} // namespace
