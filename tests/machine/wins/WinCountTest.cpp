// How a big or mega win and the wheel that multiplies it count their amounts up, and what a tap does
// meanwhile.
#include "machine/MachineServices.h"
#include "machine/screen/SpinState.h"
#include "machine/wins/BigAndMegaLayer.h"
#include "machine/wins/BigWinEnhance.h"
#include "rewards/Privileges.h"
#include "tests/machine/freespins/FeatureTest.h"

#include <string>
#include <vector>

using namespace machine;

namespace {

class WinCountTest : public FeatureTest {
public:
    void SetUp() override {
        FeatureTest::SetUp();
        ASSERT_TRUE(openMachine("OrchardNew"));
    }

    /// Opens the popup of a win of `amount`, the effect queue held so that nothing else comes over it.
    BigAndMegaLayer* open(SymbolLinkTypeTag type, std::int64_t amount) {
        gameState().setBigOrMegaWinNum(amount);
        screen().spinState().m_bEffectCallBackOver = false;
        return showOnRoot(BigAndMegaLayer::create(&screen(), type));
    }

    std::string amountOf(BigAndMegaLayer* popup) const { return textOf("win_amount", popup); }
    bool buttonsShow(BigAndMegaLayer* popup) const { return find("menu", popup)->isVisible(); }
};

// The count starts at two thirtieths of the amount and takes a thirtieth a tick, the last one clamped, so a
// multiple of 30 arrives on the 29th tick and any other amount on the 30th; the buttons come with the last.
TEST_F(WinCountTest, TheAmountCountsUpInThirtiethsAndTheButtonsComeWithTheLast) {
    const struct {
        std::int64_t amount;
        const char* second;
        std::size_t ticks;
    } cases[] = {{3'000'000, "200,000", 29}, {3'000'001, "200,000", 30}, {90'000, "6,000", 29}};
    for (const SymbolLinkTypeTag type : {EFFECT_BIGWIN, EFFECT_MEGAWIN}) {
        for (const auto& [amount, second, ticks] : cases) {
            SCOPED_TRACE(testing::Message() << type << " " << amount);
            BigAndMegaLayer* popup = open(type, amount);
            ASSERT_TRUE(popup);
            const std::string whole = DataCenter::changeNumToString(amount);
            std::vector<std::string> shown{amountOf(popup)};
            bool buttonsEarly = false;
            const bool arrived = waitUntil(
                [&] {
                    if (const std::string now = amountOf(popup); now != shown.back()) {
                        shown.push_back(now);
                    }
                    const bool done = shown.back() == whole;
                    buttonsEarly = buttonsEarly || (!done && buttonsShow(popup));
                    return done && buttonsShow(popup);
                },
                10);
            ASSERT_TRUE(arrived) << shown.back();
            EXPECT_FALSE(buttonsEarly) << "the buttons wait for the count";
            EXPECT_EQ(shown.front(), "0");
            ASSERT_GE(shown.size(), 2u);
            EXPECT_EQ(shown[1], second);
            EXPECT_EQ(shown.size() - 1, ticks);
            popup->removeFromParent();
            wait(0.1f);
        }
    }
}

// A tap ends the count at once, with the buttons, also before the count has begun: the count that the
// layout's timeline starts later does not run again from the start. Later taps change nothing.
TEST_F(WinCountTest, ATapEndsTheCountOnceAndForAll) {
    const std::int64_t amount = 3'000'000;
    const std::string whole = DataCenter::changeNumToString(amount);
    for (const bool counting : {true, false}) {
        SCOPED_TRACE(counting ? "while it counts" : "before it counts");
        BigAndMegaLayer* popup = open(EFFECT_BIGWIN, amount);
        ASSERT_TRUE(popup);
        if (counting) {
            ASSERT_TRUE(waitUntil([&] { return amountOf(popup) != "0"; }, 5)) << "the count begins";
        }
        EXPECT_FALSE(buttonsShow(popup));
        tap(engine::screenCenter() + engine::Vec2{0, 200});
        EXPECT_EQ(amountOf(popup), whole);
        EXPECT_TRUE(buttonsShow(popup));
        std::string other;
        waitUntil(
            [&] {
                if (const std::string now = amountOf(popup); now != whole) {
                    other = now;
                }
                return false;
            },
            3);
        EXPECT_EQ(other, "") << "the count stays ended";
        tap(engine::screenCenter() + engine::Vec2{0, 200});
        wait(0.5f);
        ASSERT_EQ(find<BigAndMegaLayer>(), popup) << "a later tap leaves the popup";
        EXPECT_EQ(amountOf(popup), whole);
        EXPECT_TRUE(buttonsShow(popup));
        popup->removeFromParent();
        wait(0.1f);
    }
}

// The wheel's COLLECT is dropped while the wheel turns. Once it stops, the amount counts from the prize to
// the product in thirtieths of what the wheel added, and COLLECT during the count shows the product at once.
TEST_F(WinCountTest, TheWheelCountsFromThePrizeToWhatItMultipliedItTo) {
    const std::int64_t prize = 3'000'000;
    for (const bool collectsEarly : {false, true}) {
        SCOPED_TRACE(collectsEarly ? "collected during the count" : "counted to the end");
        Privileges::grant(PrizeKind::MultiplierWheels, 1);
        BigWinEnhance* wheel = BigWinEnhance::open(scene(), nullptr, NODE_ROULETTE_TYPE::Tournament, prize);
        ASSERT_TRUE(wheel);
        wait(1);
        const std::int64_t before = coins();
        scriptDraws({30}); // x2.5
        ASSERT_TRUE(tapLabel("SPIN"));
        wait(1);
        (void)tapLabel("COLLECT");
        wait(1);
        ASSERT_EQ(find<BigWinEnhance>(), wheel) << "COLLECT waits for the wheel";
        EXPECT_EQ(coins(), before);

        const std::string product = DataCenter::changeNumToString(prize * 5 / 2);
        std::vector<std::string> shown{textOf("win_amount", wheel)};
        ASSERT_EQ(shown.front(), "3,000,000");
        const bool arrived = waitUntil(
            [&] {
                if (const std::string now = textOf("win_amount", wheel); now != shown.back()) {
                    shown.push_back(now);
                }
                return shown.back() == product || (collectsEarly && shown.size() == 3);
            },
            15);
        ASSERT_TRUE(arrived) << shown.back();
        EXPECT_EQ(shown[1], "3,150,000");
        EXPECT_EQ(coins(), before + prize * 5 / 2) << "paid as the wheel stops";
        if (collectsEarly) {
            ASSERT_TRUE(tapLabel("COLLECT"));
            EXPECT_EQ(textOf("win_amount", wheel), product);
        } else {
            EXPECT_EQ(shown.size() - 1, 30u);
            ASSERT_TRUE(tapLabel("COLLECT"));
        }
        ASSERT_TRUE(waitUntil([this] { return !find<BigWinEnhance>(); }, 3));
        EXPECT_EQ(coins(), before + prize * 5 / 2) << "and once";
    }
}

} // namespace
