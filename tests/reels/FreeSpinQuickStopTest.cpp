#include "machine/screen/GameMainLayer.h"
#include "machine/screen/SlotGameModeOne.h"
#include "machine/wins/BigAndMegaLayer.h"
#include "reels/ReelContext.h"
#include "reels/ReelParts.h"
#include "reels/SlotReelLayer.h"
#include "reels/SymbolSpriteUnit.h"
#include "tests/machine/freespins/FeatureTest.h"

#include <optional>

using namespace reels;

namespace {

class FreeSpinQuickStop : public FeatureTest, public testing::WithParamInterface<const char*> {
public:
    /// Collects the celebrations of big wins on the way.
    bool waitForNextSpin() {
        for (int frame = 0; frame < 20 * 60; ++frame) {
            if (reelsTurn()) {
                return true;
            }
            if (find<BigAndMegaLayer>()) {
                wait(1);
                tapLabel("COLLECT");
            }
            step();
        }
        return false;
    }

    /// The strip cell that a landing reel shows in its bottom row, or none while it is still on its way.
    static std::optional<int> landingCell(SlotReelLayer& reel) {
        const float bounce = std::max(config().getDownJumpHeight(), config().getQuickStopDownJumpHeight());
        if (std::abs(reel.y() - reel.getCurrActionSliderDistance()) <= bounce) {
            return reel.parts().strip.resultIndex();
        }
        if (std::abs(reel.y() - reel.getStopDistance()) <= bounce) {
            return reel.parts().quickStop.stopSymbolIdx();
        }
        return std::nullopt;
    }

    /// The strip cells in the window of a landing reel, and their nodes, show its column of the grid. A cell
    /// that a tall symbol below it covers has no node of its own.
    static void expectWindowShowsGrid(SlotReelLayer& reel, int first) {
        const ReelStrip& strip = reel.parts().strip;
        for (int row = 0; row < strip.rows(); ++row) {
            const reelSymbolInfoTag& cell = strip[first + row];
            const TAG_SYMBOL_TYPE wanted = config().symbolAt(row, reel.getReelIdex());
            EXPECT_EQ(cell.symbolInfo.symbolType, wanted) << "row " << row;
            if (!cell.showSprite) {
                continue;
            }
            // Big symbols stand on the foot of their first cell.
            const bool isBig = wanted == config().getBigSymbolType();
            const engine::Vec2 place = cell.cellPos - engine::Vec2{0, isBig ? strip.cellHeight() / 2 : 0};
            const auto nodes = reel.childrenOf<SymbolSpriteUnit>();
            const bool isShown = std::ranges::any_of(nodes, [&](const SymbolSpriteUnit* node) {
                return node->isVisible() && node->position() == place && node->symbolType() == wanted;
            });
            EXPECT_TRUE(isShown) << "row " << row << " has no node of its kind";
        }
    }
};

// Free spins draw strips of their own, mostly of tall wilds on these machines, and start by themselves.
TEST_P(FreeSpinQuickStop, EveryReelComesToRestOnTheGrid) {
    ASSERT_TRUE(openMachine(GetParam()));
    drawNoBonus();
    constexpr int kSpins = 12;
    awardFreeSpins(kSpins);
    SlotGameModeOne& controller = *screen().gameModeOne();
    int quickStops = 0;
    for (int spin = 0; spin < kSpins; ++spin) {
        const int frames = 5 * spin;
        SCOPED_TRACE(fmt::format("free spin {}, stopped after {} frames", spin, frames));
        ASSERT_TRUE(waitForNextSpin()) << describe();
        ASSERT_EQ(gameState().getCurrSpinMode(), SPIN_MODE::Free);
        step(frames);
        ASSERT_TRUE(waitUntil([&] { return controller.getSpinStage() != SPIN_STAGE_STARTING; }, 5));
        pressSpin();

        // Before the stopped cells are drawn again, every reel bounces at its stop.
        std::vector<std::optional<int>> landed;
        while (reelsTurn()) {
            std::vector<std::optional<int>> cells;
            std::ranges::transform(controller.getSlotReelLayer(), std::back_inserter(cells),
                                   [](SlotReelLayer* reel) { return landingCell(*reel); });
            if (std::ranges::all_of(cells, [](std::optional<int> cell) { return cell.has_value(); })) {
                landed = cells;
                for (int reel = 0; reel <= lastReel(); ++reel) {
                    SCOPED_TRACE(fmt::format("reel {}", reel));
                    expectWindowShowsGrid(*controller.reel(reel), *cells[static_cast<std::size_t>(reel)]);
                }
            }
            step();
        }
        ASSERT_FALSE(landed.empty()) << "a reel did not land at its stop";
        for (int reel = 0; reel <= lastReel(); ++reel) {
            quickStops +=
                landed[static_cast<std::size_t>(reel)] != controller.reel(reel)->parts().strip.resultIndex();
            EXPECT_EQ(controller.reel(reel)->y(), 0) << "reel " << reel;
            for (int row = 0; row < windowRows(); ++row) {
                EXPECT_EQ(gameState().getSprite(reel, row)->symbolType(), config().symbolAt(row, reel))
                    << "reel " << reel << ", row " << row;
            }
        }
    }
    EXPECT_GT(quickStops, kSpins) << "too few reels took the quick stop";
}

INSTANTIATE_TEST_SUITE_P(TallWilds, FreeSpinQuickStop, testing::Values("Pirates", "Thor", "Dragon"));

} // namespace
