// Bamboo Shuffle: a win freezes the grid into copies that slide one reel on while the first reel alone spins
// a free respin. Its stopped cells stay hidden under the copies, so the ink stands over the first reel until
// the respin's symbols run in.

#include "engine/scene/Sprite.h"
#include "machine/screen/SpinState.h"
#include "reels/SlotReelLayer.h"
#include "reels/SymbolSpriteUnit.h"
#include "tests/play/RetiredMachineTest.h"

#include <algorithm>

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

class BambooShuffleTest : public RetiredMachineTest {
protected:
    void SetUp() override { ASSERT_TRUE(openRetired("Panda")); }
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
        step();
    }
    EXPECT_GT(frames, 50) << "the first reel waits a second before it runs";
    EXPECT_LT(frames, 180) << "the first reel ran";

    ASSERT_TRUE(waitUntil([] { return !reelsTurn(); }));
    EXPECT_TRUE(!ink() || shownOpacity(*ink()) == 0) << "the ink has cleared off the landed reel";
}

} // namespace
