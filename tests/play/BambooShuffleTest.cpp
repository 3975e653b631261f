// Bamboo Shuffle: a win freezes the grid into copies that slide one reel on while the first reel alone spins
// a free respin. Its stopped cells stay hidden under the copies, so the ink stands over the first reel until
// the respin's symbols run in.

#include "engine/render/Offscreen.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "lines/GameLineLogic.h"
#include "machine/freespins/results/RewardFreespinOver.h"
#include "machine/screen/SpinState.h"
#include "reels/SlotReelLayer.h"
#include "reels/SymbolSpriteUnit.h"
#include "tests/play/RetiredMachineTest.h"

#include <algorithm>
#include <memory>

using namespace machine;

namespace {

constexpr int kInkTag = 124;

SlotReelLayer& firstReel() {
    return *MachineTest::screen().gameModeOne()->reel(0);
}
engine::Node* ink() {
    return MachineTest::screen().child(kInkTag);
}

/// How opaque the ink's picture is drawn, its ancestors' opacity included.
float shownOpacity(const engine::Node& root) {
    float best = 0;
    const auto visit = [&](const auto& self, const engine::Node& node, float above) -> void {
        if (!node.isVisible()) {
            return;
        }
        const float own = above * static_cast<float>(node.opacity()) / 255;
        if (dynamic_cast<const engine::Sprite*>(&node)) {
            best = std::max(best, own);
        }
        for (const engine::Node* child : node.children()) {
            self(self, *child, own);
        }
    };
    visit(visit, root, 1);
    return best;
}

/// Whether the ink's picture stands over the middle of every cell of the first reel.
bool coversFirstReel(const engine::Node& root) {
    const engine::Sprite* stroke = nullptr;
    const auto find = [&](const auto& self, const engine::Node& node) -> void {
        if (const auto* sprite = dynamic_cast<const engine::Sprite*>(&node); sprite && !stroke) {
            stroke = sprite;
        }
        for (const engine::Node* child : node.children()) {
            self(self, *child);
        }
    };
    find(find, root);
    if (!stroke) {
        return false;
    }
    const engine::Rect drawn = stroke->worldBounds();
    for (int row = 0; row < 3; ++row) {
        if (!drawn.contains(firstReel().getSpUnitInRow(row)->worldBounds().center())) {
            return false;
        }
    }
    return true;
}

/// The mean brightness, 0 to 255, of what `surface` draws of the screen around the middles of the first
/// reel's cells.
float brightnessOverFirstReel(engine::Offscreen& surface) {
    surface.render([](engine::Renderer& renderer) { engine::director().draw(renderer); });
    const engine::Image drawn = surface.pixels();
    double sum = 0;
    int count = 0;
    for (int row = 0; row < 3; ++row) {
        constexpr int kReach = 50;
        const engine::Vec2 middle = firstReel().getSpUnitInRow(row)->worldBounds().center();
        const int left = static_cast<int>(middle.x), bottom = static_cast<int>(middle.y);
        for (int y = bottom - kReach; y < bottom + kReach; y += 2) {
            for (int x = left - kReach; x < left + kReach; x += 2) {
                const engine::Color pixel = drawn.pixel(x, drawn.height() - 1 - y);
                sum += 0.3 * pixel.r + 0.59 * pixel.g + 0.11 * pixel.b;
                ++count;
            }
        }
    }
    return count ? static_cast<float>(sum / count) : 0;
}

class BambooShuffleTest : public RetiredMachineTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_surface);
        ASSERT_TRUE(openRetired("Panda"));
    }

    /// Opened before the game starts, as a window's drawing is.
    std::unique_ptr<engine::Offscreen> m_surface = engine::Offscreen::open({1370, 768});
};

TEST_F(BambooShuffleTest, TheInkHidesTheEmptyFirstReelUntilItsRespinRunsInAndIsGoneWhenItLands) {
    pressSpin();
    rig({"01234", "88834", "56780"});
    ASSERT_TRUE(waitUntil([] { return !reelsTurn(); }));
    for (int row = 0; row < 3; ++row) {
        EXPECT_FALSE(firstReel().getSpUnitInRow(row)->isVisible()) << "the copies show the stopped grid";
    }

    // The respin starts by itself; its first reel waits while the copies slide one reel on.
    ASSERT_TRUE(waitPastBigWins(reelsTurn, 30));
    ASSERT_NE(ink(), nullptr);
    int frames = 0;
    for (; firstReel().y() >= 0 && frames < 180; ++frames) {
        if (frames > 20) { // once the stroke has been drawn down the reel
            ASSERT_GT(shownOpacity(*ink()), 0.9f) << "frame " << frames << ": the empty reel shows through";
            ASSERT_TRUE(coversFirstReel(*ink())) << "frame " << frames;
        }
        // Drawn down the reel, the cover is a blind of pale canes, where a dark stroke read as a ragged black
        // band over the machine.
        if (frames == 30) {
            const float brightness = brightnessOverFirstReel(*m_surface);
            EXPECT_GT(brightness, 110) << "the cover reads as a dark band: " << brightness;
        }
        step();
    }
    EXPECT_GT(frames, 50) << "the first reel waits a second before it runs";
    EXPECT_LT(frames, 180) << "the first reel ran";

    ASSERT_TRUE(waitUntil([] { return !reelsTurn(); }));
    EXPECT_TRUE(!ink() || shownOpacity(*ink()) == 0) << "the ink has cleared off the landed reel";
}

// The spin button stays live through the move: a press while the respin waits for its two seconds starts it
// at once, and one while it runs takes no bet and starts no second spin.
TEST_F(BambooShuffleTest, APressStartsTheWaitingRespinAtOnceAndNoSecondSpinWhileItRuns) {
    pressSpin();
    rig({"01234", "88834", "56780"});
    ASSERT_TRUE(waitUntil([] { return !reelsTurn(); }));
    ASSERT_TRUE(waitUntil([] { return screen().spinState().m_bMoveAllSymbolAutoArmed; }, 30)) << describe();
    const std::int64_t before = coins();
    const int spins = gameState().getTotalSpinNum();
    pressSpin();
    step(2);
    ASSERT_TRUE(reelsTurn()) << "the press started the respin, without the wait";
    EXPECT_EQ(gameState().getTotalSpinNum(), spins + 1);
    EXPECT_EQ(coins(), before) << "the respin is free";

    wait(0.3f);
    pressSpin();
    ASSERT_TRUE(waitUntil([] { return !reelsTurn(); }));
    EXPECT_EQ(gameState().getTotalSpinNum(), spins + 1) << "no second spin";
    EXPECT_GE(coins(), before) << "no bet was taken";
}

// A chain that runs on from the last free spin ends with the round; its timer, which keeps running through
// free spins, then has no free spin to hand back to: the next spin is the player's to start and to pay for.
// Handed back all the same, it started a paid spin by itself some seconds after the round, or, when the
// player had spun first, in the middle of the next chain, as one of its respins.
TEST_F(BambooShuffleTest, AChainThatEndsWithTheFreeSpinsLeavesTheNextSpinToThePlayer) {
    drawNoScatters();
    lineLogic().setCurrFreeSpinTimes(1);
    gameState().freeSpin.isInFreeSpin = true;
    playEffects({EFFECT_FREE_SPIN});
    ASSERT_TRUE(waitUntil(reelsTurn, 10)) << describe();
    rig({"01234", "88834", "56780"});
    ASSERT_TRUE(waitUntil([] { return screen().spinState().m_bMoveAllSymbolPending; }, 20)) << describe();
    ASSERT_TRUE(waitForResult<RewardFreespinOver>()) << describe();
    ASSERT_TRUE(collect());
    ASSERT_TRUE(settle());

    const std::int64_t before = coins();
    const int spins = gameState().getTotalSpinNum();
    EXPECT_FALSE(waitUntil(reelsTurn, 8)) << "a spin started by itself: " << describe();
    EXPECT_EQ(coins(), before) << "a bet was taken";
    EXPECT_EQ(gameState().getTotalSpinNum(), spins);
    EXPECT_TRUE(screen().spinState().areGatesOpen()) << "the machine waits for a press";

    pressSpin();
    step(2);
    EXPECT_TRUE(reelsTurn()) << "the player's press spins";
    EXPECT_EQ(coins(), before - totalBet());
}

} // namespace
