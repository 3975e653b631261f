// Dolphin Reef played whole: the dolphin's walk over a round of free spins and its exit, and the bubble board
// won inside free spins.

#include "machine/freespins/BonusGameOver.h"
#include "machine/freespins/FreeSpinLayer.h"
#include "tests/machine/freespins/FeatureTest.h"
#include "tests/support/Pixels.h"
#include "themes/vuvuzedoruzur/BonusGdophinGame.h"
#include "themes/vuvuzedoruzur/VuvuzedoruzurGameLayer.h"
#include "tools/driver/MissRecord.h"

#include <cstdlib>
#include <string>

using namespace machine;

namespace {

const MachineTest::Grid kScatters{"01234", "SSS34", "01234", "01234"};
const MachineTest::Grid kLosing{"01234", "12340", "23401", "34012"};

class VuvuzedoruzurTest : public FeatureTest {
protected:
    void SetUp() override { ASSERT_TRUE(openMachine("Vuvuzedoruzur")); }

    static VuvuzedoruzurGameLayer& dolphinScreen() { return static_cast<VuvuzedoruzurGameLayer&>(screen()); }

    /// Starts a round of free spins and gives its spins.
    int startRound() {
        startSpin(kScatters);
        EXPECT_TRUE(waitFor<FreeSpinLayer>()) << describe();
        EXPECT_TRUE(waitUntilIdle());
        EXPECT_FALSE(dolphinScreen().dolphin()) << "the spin that wins free spins has no dolphin";
        return lineLogic().getFreeSpinCount();
    }

    /// Plays the next free spin, collecting the big wins that the dolphin's wilds bring on the way.
    bool playFreeSpin(const Grid& grid) {
        constexpr float kLongestWait = 60;
        const bool started = waitCollecting([&] { return reelsTurn(); }, kLongestWait);
        if (!started) {
            return false;
        }
        rig(grid);
        return waitUntil([] { return !reelsTurn(); });
    }
};

TEST_F(VuvuzedoruzurTest, TheDolphinSwimsAReelOnEachFreeSpinAndLeavesWithTheNextSpin) {
    const int spins = startRound();
    ASSERT_GT(spins, 1);
    const int reels = reelConfig().getReelColumnNum();
    for (int spin = 0; spin < spins; ++spin) {
        ASSERT_TRUE(playFreeSpin(kLosing)) << spin << describe();
        ASSERT_TRUE(waitUntil([&] { return dolphinScreen().dolphin() != nullptr; }, 5)) << spin << describe();
        EXPECT_EQ(dolphinScreen().dolphinReel(), std::min(spin, reels - 1)) << spin;
        for (int row = 0; row < reelConfig().getReelRowNum(); ++row) {
            EXPECT_EQ(reelConfig().symbolAt(row, dolphinScreen().dolphinReel()), SYMBOL_WILD)
                << "spin " << spin << ", row " << row;
        }
    }
    ASSERT_TRUE(waitCollecting([&] { return collect(); })) << describe();
    EXPECT_TRUE(dolphinScreen().dolphin()) << "it stays over its reel until the next spin";
    startSpin(kLosing);
    ASSERT_TRUE(waitUntilIdle()) << describe();
    EXPECT_FALSE(dolphinScreen().dolphin()) << "it is gone when that spin's reels stop";
    // Its leap and its swims have their sounds, and it rests as it is made before it leaps.
    for (const MissRecord::Entry& missed : MissRecord::find()->take()) {
        EXPECT_EQ(missed.miss.name.find("vuvuzedoruzur"), std::string::npos) << missed.describe();
        EXPECT_EQ(missed.miss.file.find("Big_Wild"), std::string::npos) << missed.describe();
    }
}

// The dolphin swims for 1.1 s from a free spin's start; a tap on SPIN lands the reels sooner, and the reels
// came to rest with it between two columns, over neither the reel that it had turned wild nor the one before.
TEST_F(VuvuzedoruzurTest, ReelsStoppedByATapLandWithTheDolphinOverItsWildReel) {
    const int spins = startRound();
    ASSERT_GT(spins, 2);
    for (int spin = 0; spin < 3; ++spin) {
        ASSERT_TRUE(waitCollecting([&] { return reelsTurn(); })) << spin << describe();
        rig(kLosing);
        if (spin > 0) {
            wait(VuvuzedoruzurGameLayer::kSwimSeconds / 3);
            pressSpin();
        }
        ASSERT_TRUE(waitUntil([] { return !reelsTurn(); })) << spin << describe();
        ASSERT_TRUE(waitUntil([&] { return dolphinScreen().dolphin() != nullptr; }, 5)) << spin << describe();
        const engine::Rect column =
            screen().gameModeOne()->reelParent(dolphinScreen().dolphinReel())->worldBounds();
        const float x = dolphinScreen().dolphin()->toWorld({}).x;
        EXPECT_NEAR(x, column.center().x, 1) << "spin " << spin << ": the dolphin stands between two reels";
        EXPECT_EQ(dolphinScreen().dolphinReel(), spin);
    }
}

TEST_F(VuvuzedoruzurTest, TheDolphinCoversTheReelItTurnsWildFromTopToFoot) {
    startRound();
    ASSERT_TRUE(playFreeSpin(kLosing)) << describe();
    ASSERT_TRUE(waitUntil([&] { return dolphinScreen().dolphin() != nullptr; }, 5)) << describe();
    wait(1.5);
    const auto surface = openWindowSurface();
    if (!surface) {
        GTEST_SKIP() << "nothing can be drawn here";
    }
    const auto draw = [&] { return drawScene(*surface); };
    // The reel's own symbols, drawn and then hidden, must not change what its column shows: the dolphin's
    // picture stands over every row of it.
    engine::Node* reel = screen().gameModeOne()->reelParent(dolphinScreen().dolphinReel());
    const engine::Rect column = reel->worldBounds();
    const engine::Image shown = draw();
    reel->setVisible(false);
    const engine::Image bare = draw();
    reel->setVisible(true);
    int cells = 0, changed = 0;
    constexpr int kMargin = 8;
    for (int y = static_cast<int>(column.minY()) + kMargin; y < static_cast<int>(column.maxY()) - kMargin;
         ++y) {
        const int row = shown.height() - 1 - y;
        for (int x = static_cast<int>(column.minX()) + kMargin; x < static_cast<int>(column.maxX()) - kMargin;
             ++x) {
            ++cells;
            const engine::Color a = shown.pixel(x, row), b = bare.pixel(x, row);
            changed += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 24;
        }
    }
    ASSERT_GT(cells, 0);
    EXPECT_LT(changed, cells / 100) << changed << " of " << cells
                                    << " points of the reel show through the dolphin";
}

TEST_F(VuvuzedoruzurTest, ABubbleBoardWonInFreeSpinsKeepsTheSpinsLeft) {
    const int spins = startRound();
    ASSERT_TRUE(playNextSpin({"01234", "01BBB", "23401", "34012"})) << describe();
    ASSERT_TRUE(waitFor<BonusGdophinGame>(30)) << describe();
    const int left = lineLogic().getFreeSpinCount();
    EXPECT_EQ(left, spins - 1);
    ASSERT_TRUE(waitUntil(
        [&] {
            if (const auto offered = tappables(); !offered.empty() && !find<BonusGameOver>()) {
                tap(offered.front().point);
            }
            step(6);
            return find<BonusGameOver>() != nullptr;
        },
        60))
        << describe();
    const std::int64_t win = gameState().bonus.bonusGameWin;
    EXPECT_GT(win, 0);
    ASSERT_TRUE(waitUntil([&] { return tapLabel("COLLECT"); })) << describe();
    ASSERT_TRUE(waitUntil([&] { return !find<BonusGdophinGame>(); }, 10));
    EXPECT_EQ(lineLogic().getFreeSpinCount(), left) << "the round goes on";
    ASSERT_TRUE(playFreeSpin(kLosing)) << describe();
}

TEST_F(VuvuzedoruzurTest, ScattersInAFreeSpinAddSpinsAndTheDolphinSwimsOn) {
    const int spins = startRound();
    ASSERT_TRUE(playFreeSpin(kLosing)) << describe();
    ASSERT_TRUE(playFreeSpin({"01234", "12SSS", "23401", "34012"})) << describe();
    ASSERT_TRUE(playFreeSpin(kLosing)) << "the round goes on" << describe();
    EXPECT_GT(lineLogic().getFreeSpinCount(), spins - 3) << "the retrigger added spins";
    ASSERT_TRUE(waitUntil([&] { return dolphinScreen().dolphin() != nullptr; }, 5)) << describe();
    EXPECT_EQ(dolphinScreen().dolphinReel(), 2) << "the dolphin keeps swimming a reel a spin";
}

} // namespace
