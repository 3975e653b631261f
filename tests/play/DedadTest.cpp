// Dedad: a win sends a wave that pushes the whole grid one reel to the right and plays it again for free,
// only the first reel spinning, while the shifted grids win; the chain's wins are paid once, as one win.

#include "lines/ResultGrid.h"
#include "machine/screen/SpinState.h"
#include "reels/SymbolSpriteUnit.h"
#include "tests/play/RetiredMachineTest.h"
#include "themes/retired/dedad/DedadDoubleLayer.h"
#include "themes/retired/dedad/DedadGameLayer.h"

#include <map>

using namespace machine;

namespace {

class DedadTest : public RetiredMachineTest {
protected:
    void SetUp() override { ASSERT_TRUE(openRetired("Dedad")); }

    static DedadGameLayer& dedad() { return dynamic_cast<DedadGameLayer&>(screen()); }
};

TEST_F(DedadTest, AWinsWaveReplaysTheGridOneReelOnForFreeAndTheChainIsPaidOnce) {
    const std::int64_t before = coins();
    pressSpin();
    rigRewritten({"01234", "88834", "56780"});
    ASSERT_TRUE(waitUntil([] { return !reelsTurn(); }));
    std::map<std::pair<int, int>, TAG_SYMBOL_TYPE> won;
    for (int reel = 0; reel < 5; ++reel) {
        for (int row = 0; row < 3; ++row) {
            won[{row, reel}] = grid::at({row, reel});
        }
    }
    ASSERT_TRUE(waitUntil([] { return dedad().copyAt(2, 1) != nullptr; }, 10))
        << "the grid is copied for the wave";

    // The follow-up starts by itself, without a bet.
    ASSERT_TRUE(waitUntil(reelsTurn, 20));
    ASSERT_TRUE(waitUntil([] { return !reelsTurn(); }, 20));
    for (int reel = 1; reel < 5; ++reel) {
        for (int row = 0; row < 3; ++row) {
            EXPECT_EQ(grid::at({row, reel}), (won[{row, reel - 1}])) << row << "," << reel;
        }
    }
    for (int tries = 0; tries < 6 && !waitUntilIdle(15); ++tries) {
        collectBigWin();
    }
    ASSERT_TRUE(waitUntilIdle());
    EXPECT_FALSE(screen().spinState().m_bMoveAllSymbolPending);
    EXPECT_EQ(dedad().copyAt(2, 1), nullptr) << "the copies go with the chain";
    EXPECT_EQ(coins(), before - totalBet() + lastWin()) << "one bet for the chain, whose wins are one";
    EXPECT_GT(lastWin(), 0);
}

TEST_F(DedadTest, TheWaveFollowsTheEndOfTheWinsPresentationByTwoSecondsWheneverItEnds) {
    pressSpin();
    rigRewritten({"01234", "88834", "56780"});
    ASSERT_TRUE(waitUntil([] { return !reelsTurn(); }));
    ASSERT_TRUE(waitUntil([] { return dedad().copyAt(2, 1) != nullptr; }, 10));
    // The effects run on past their usual second, as a level reached or a celebration makes them.
    screen().cancel(&GameMainLayer::showNewAllEffect);
    step(70);
    ASSERT_FALSE(screen().spinState().areGatesOpen());
    screen().showNewAllEffect();
    int frames = 0;
    ASSERT_TRUE(waitUntil(
        [&frames] {
            ++frames;
            return reelsTurn();
        },
        5));
    constexpr int kPauseFrames = 2 * 60;
    EXPECT_GE(frames, kPauseFrames);
    EXPECT_LE(frames, kPauseFrames + 3) << "the follow-up waits for its pause alone";
}

TEST_F(DedadTest, TheBadgeShowsTheWinningWavesInARowInFreeSpinsOnly) {
    DedadDoubleLayer* badges = dedad().badges();
    ASSERT_NE(badges, nullptr);
    EXPECT_EQ(badges->shownBadge(), 0);
    for (const int n : {1, 3, 5, 7}) {
        badges->playAnimationById(n);
        EXPECT_EQ(badges->shownBadge(), std::min(n, 5));
    }
    badges->playAnimationById(0);
    EXPECT_EQ(badges->shownBadge(), 0);
    badges->playAnimationById(2);
    wait(2.5f);
    EXPECT_EQ(badges->shownBadge(), 0) << "a badge hides after two seconds";
}

} // namespace
