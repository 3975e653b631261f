// Vovur: every winning spin raises the fruit reel, whose three fruits multiply each line win by their sum.

#include "machine/freespins/FreeSpinLayer.h"
#include "reels/SymbolSpriteUnit.h"
#include "tests/play/RetiredMachineTest.h"
#include "themes/retired/vovur/VovurGameLayer.h"

#include <numeric>

using namespace machine;

namespace {

// Plays the machine on rigged grids and holds three things against each other: the values that the
// rules drew, the fruits that the layer shows, and the win that is paid. The fixture reads the
// draw and the sprites separately, so a reel showing other fruits than those drawn fails even when
// the payment is right.
class VovurTest : public RetiredMachineTest {
protected:
    void SetUp() override { ASSERT_TRUE(openRetired("Vovur")); }

    static VovurGameLayer& vovur() { return dynamic_cast<VovurGameLayer&>(screen()); }
    static GameModeVovur& rules() { return vovur().rules(); }

    static int fruitSum() {
        const std::vector<int>& values = rules().rules().drawnValues();
        return std::accumulate(values.begin(), values.end(), 0);
    }
    /// The layouts that the fruit reel shows, bottom row first.
    static std::vector<std::string> shownFruits() {
        std::vector<std::string> layouts;
        for (const auto& fruit : vovur().shownFruits()) {
            // A missing or hidden fruit leaves an empty name in its place, so the rows above it
            // keep their positions in the comparison.
            layouts.push_back(fruit && fruit->isVisible() ? fruit->getCCBName() : "");
        }
        return layouts;
    }
};

TEST_F(VovurTest, AWinRaisesTheFruitsAndIsPaidOnceTimesTheirSumWhileALossKeepsTheReel) {
    const std::int64_t before = coins();
    pressSpin();
    rigRewritten(smallWinGrid());
    ASSERT_TRUE(waitUntil([] { return !reelsTurn(); }));
    const int multiplier = fruitSum();
    ASSERT_GE(multiplier, 9);
    EXPECT_EQ(gameState().getFinalMulty(), multiplier);
    // Kept from the winning spin, since the reel must still show these layouts after the loss
    // below.
    std::vector<std::string> drawn;
    for (const VovurType type : rules().rules().getVecVovurType()) {
        drawn.push_back(VovurGameLayer::getRaseVovurCCBName(type));
    }
    ASSERT_TRUE(waitUntilIdle());
    collectBigWin();
    ASSERT_TRUE(waitUntilIdle());
    EXPECT_EQ(lastWin(), smallWin() * multiplier);
    // With a sum of 9 the balance gains nine small wins less one bet; a second payment would make
    // it eighteen.
    EXPECT_EQ(coins(), before - totalBet() + smallWin() * multiplier);
    EXPECT_EQ(shownFruits(), drawn) << "the drawn fruits rest on the rows in draw order, from the bottom up";

    pressSpin();
    rigRewritten(losingGrid());
    ASSERT_TRUE(settle());
    // The multiplier falls back to 1 although the fruits stay on show.
    EXPECT_EQ(gameState().getFinalMulty(), 1);
    EXPECT_EQ(lastWin(), 0);
    EXPECT_EQ(shownFruits(), drawn);
}

TEST_F(VovurTest, AFreeSpinsWinIsMultipliedToo) {
    startSpin(scatterGrid());
    ASSERT_TRUE(waitFor<FreeSpinLayer>());
    ASSERT_TRUE(waitUntilIdle());
    // The round's win so far, on top of which the free spin's multiplied win must come.
    const std::int64_t before = lastWin();
    ASSERT_TRUE(waitUntil(reelsTurn));
    rigRewritten(smallWinGrid());
    ASSERT_TRUE(waitUntil([] { return !reelsTurn(); }));
    const int multiplier = fruitSum();
    ASSERT_TRUE(waitUntil([&] { return lastWin() != before; }));
    EXPECT_EQ(lastWin(), before + smallWin() * multiplier);
}

} // namespace
