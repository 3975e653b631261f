// NilequeenPlus played whole: one wild kept outside free spins, doubling its line; each free spin multiplies
// its wins by its number, shows it over the reels and goes on.

#include "engine/scene/Sprite.h"
#include "lines/ResultGrid.h"
#include "machine/freespins/FreeSpinLayer.h"
#include "tests/machine/freespins/FeatureTest.h"
#include "themes/nilequeenplus/NilequeenPlusGameLayer.h"

#include <fmt/printf.h>

using namespace machine;

namespace {

class NilequeenPlusTest : public FeatureTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(openMachine("NilequeenPlus"));
        finishDailyWinTasks();
    }
    // The cast is unchecked and holds only while the NilequeenPlus machine that SetUp opens is on
    // screen.
    static GameModeNilequeenPlus& rules() {
        return *static_cast<GameModeNilequeenPlus*>(screen().getGameMode());
    }
    /// The greatest multiplier among the spin's wins through the cell.
    static int multiplierThrough(const MatrixPos& cell) {
        // Stays 0 when no win crosses the cell, so a missing win fails the callers' checks just as
        // a wrong multiplier does.
        int most = 0;
        for (const LineInfoTag& win : lineLogic().getSpinValidLineInfo()) {
            if (std::ranges::find(win.winCells, cell) != win.winCells.end()) {
                most = std::max(most, win.lineMultiplier);
            }
        }
        return most;
    }
};

TEST_F(NilequeenPlusTest, OutsideFreeSpinsOneWildStaysAndDoublesItsLine) {
    // The bet is taken off beforehand: with 1000 coins, a bet of 100 and a win of 40, this is 900
    // and the end must be 940; a second payment would make it 980.
    const std::int64_t before = coins() - totalBet();
    pressSpin();
    ASSERT_TRUE(waitUntil(reelsTurn));
    // Two wilds are rigged, at {1, 1} and {2, 2}, so the single one counted next shows that the
    // rules took the other away.
    rigRewritten({"12345", "7W776", "23W56"});
    EXPECT_EQ(std::ssize(grid::holding(grid::byReel(), {SYMBOL_WILD})), 1);
    ASSERT_TRUE(waitUntil([] { return !reelsTurn(); }));
    EXPECT_EQ(multiplierThrough({1, 1}), NilequeenPlusRules::kWildMultiplier);
    EXPECT_EQ(rules().rules().getFsDouble(), 0);
    ASSERT_TRUE(waitUntilIdle());
    EXPECT_EQ(coins(), before + lastWin()) << "paid once";
}

TEST_F(NilequeenPlusTest, EachFreeSpinMultipliesItsWinsByItsNumberAndShowsIt) {
    startSpin(scatterGrid());
    ASSERT_TRUE(waitFor<FreeSpinLayer>()) << describe();
    ASSERT_TRUE(waitUntilIdle());
    // The loop counter is also the expected multiplier, so it starts at 1 with the round's first
    // free spin.
    for (int spin = 1; spin <= 3; ++spin) {
        SCOPED_TRACE(spin);
        ASSERT_TRUE(waitForNextSpin()) << describe();
        rigRewritten({"02345", "1WW11", "23456"});
        // The overlay is examined while this effect is the one playing, so the checks up to the
        // next wait must follow without a pause.
        ASSERT_TRUE(waitUntil([] {
            return lineLogic().getNowPlayEffectType() == NilequeenPlusRules::kMultiplier;
        })) << describe();
        EXPECT_EQ(rules().rules().getFsDouble(), spin);
        // Both wilds of the middle row double the win, then the spin's number multiplies it: 4, 8
        // and 12 over the three spins.
        EXPECT_EQ(multiplierThrough({1, 1}), 2 * 2 * spin) << "two wilds, and the spin's number";
        engine::Node* overlay = screen().child(NilequeenPlusGameLayer::kOverlayTag);
        ASSERT_TRUE(overlay) << "the multiplier shows";
        engine::Node* holder = overlay->child(1);
        // A missing holder gives a null figure, which fails the assertion below instead of
        // crashing the test.
        auto* figure = holder ? holder->child<engine::Sprite>(1) : nullptr;
        ASSERT_TRUE(figure) << "the overlay's figure is its tag-1 sprite inside its tag-1 node";
        EXPECT_EQ(figure->pictureName(), fmt::sprintf("NilequeenPlus_font%d.png", spin))
            << "the spin's own number";
        ASSERT_TRUE(waitUntil(
            [] { return lineLogic().getNowPlayEffectType() != NilequeenPlusRules::kMultiplier; }, 10))
            << "and hands the queue back";
        // The reels must have stopped before the next pass, whose waitForNextSpin() is meant for a
        // new spin, not this one.
        ASSERT_TRUE(waitUntil([] { return !reelsTurn(); }));
    }
}

} // namespace
