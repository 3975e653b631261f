// A coin that locks for a round hides its cell while the reels turn under it: the tiles of the symbols that
// pass beneath show nowhere inside the cell, near to its edges, as the scene is drawn with the reels and
// without. So does a jackpot's coin. The round's bar on the frame's rail covers no cell, and shows whole over
// the coins locked beside it.

#include "engine/scene/DrawnArea.h"
#include "engine/scene/Sprite.h"
#include "machine/MachineServices.h"
#include "machine/screen/ReelGeometry.h"
#include "reels/SlotReelLayer.h"
#include "tests/play/LinkMachineTest.h"
#include "tests/support/Pixels.h"

#include <algorithm>
#include <string>
#include <vector>

using namespace machine;

namespace {

class LinkLockedCoinTest : public LinkMachineTest, public testing::WithParamInterface<const char*> {
protected:
    /// Starts a round on six coins worth two bets, whose respins land Minis on most of the cells.
    bool startRound() {
        landCoins(6);
        setRow(&CsvLevelsInfo::vecRandomInrsSpecialSymbolProb, always(12));
        setRow(&CsvLevelsInfo::vecRandomOneSymbolRase, always(1));
        pressSpin();
        if (!waitUntil([] { return linkScreen().counterBar().isOpen(); }, 30)) {
            return false;
        }
        setRow(&CsvLevelsInfo::vecRandomOneSymbolRase, always(6));
        return true;
    }
    /// The box of the cell whose centre lies nearest `point`, in world points; the cell, not the coin, since
    /// a coin drawn smaller than its cell hides only what its own box covers.
    static engine::Rect cellAround(engine::Vec2 point) {
        const Config& config = reelConfig();
        const engine::Node& space = rootLayer();
        engine::Vec2 nearest = space.toWorld(screen().geometry().cellCenterIn(&space, 0, 0));
        for (int reel = 0; reel < config.getReelColumnNum(); ++reel) {
            for (int row = 0; row < config.getReelRowNum(); ++row) {
                const engine::Vec2 centre =
                    space.toWorld(screen().geometry().cellCenterIn(&space, row, reel));
                if (centre.distanceTo(point) < nearest.distanceTo(point)) {
                    nearest = centre;
                }
            }
        }
        const engine::Vec2 corner = screen().reelUnit(0)->toWorld({0, 0});
        const engine::Vec2 far = screen().reelUnit(0)->toWorld(
            {config.getReelWidth(), config.getReelHeigth() / static_cast<float>(config.getReelRowNum())});
        const engine::Size size{far.x - corner.x, far.y - corner.y};
        return {nearest.x - size.width / 2, nearest.y - size.height / 2, size.width, size.height};
    }
};

TEST_P(LinkLockedCoinTest, HidesTheSymbolsThatTurnUnderItsCell) {
    open(GetParam());
    const auto surface = openWindowSurface();
    if (!surface) {
        GTEST_SKIP() << "this machine cannot draw";
    }
    ASSERT_TRUE(startRound());
    ASSERT_TRUE(waitUntil(
        [] { return std::ranges::any_of(linkRules().roundSpecials(), &specialSymbolRaseInfo::isJackpot); },
        60))
        << "no jackpot's coin locked";
    ASSERT_FALSE(std::ranges::all_of(linkRules().roundSpecials(), &specialSymbolRaseInfo::isJackpot))
        << "no value coin locked";
    std::vector<SlotReelLayer*> reels;
    for (int reel = 0; SlotReelLayer* layer = screen().reelLayer(reel); ++reel) {
        reels.push_back(layer);
    }
    ASSERT_EQ(reels.size(), 5u);
    int seen = 0;
    for (int look = 0; look < 8; ++look) {
        wait(0.4f);
        const engine::Image turning = drawScene(*surface);
        for (SlotReelLayer* reel : reels) {
            reel->setVisible(false);
        }
        const engine::Image still = drawScene(*surface);
        for (SlotReelLayer* reel : reels) {
            reel->setVisible(true);
        }
        for (const auto& coin : linkScreen().round().coins()) {
            const auto drawn = engine::drawnArea(coin.get());
            ASSERT_TRUE(drawn);
            const engine::Rect box = cellAround(drawn->center());
            const float inX = box.size.width * 0.12f, inY = box.size.height * 0.12f;
            int showing = 0;
            for (int y = static_cast<int>(box.minY() + inY); y < static_cast<int>(box.maxY() - inY); ++y) {
                const int row = turning.height() - 1 - y;
                for (int x = static_cast<int>(box.minX() + inX); x < static_cast<int>(box.maxX() - inX);
                     ++x) {
                    showing += turning.pixel(x, row) != still.pixel(x, row) ? 1 : 0;
                }
            }
            ++seen;
            EXPECT_EQ(showing, 0) << "pixels of the turning reels inside a locked coin's cell, look " << look;
        }
    }
    EXPECT_GE(seen, 8 * 6);
}

TEST_F(LinkLockedCoinTest, TheRoundsBarOnTheFramesRailCoversNoCell) {
    open("VuvedIveru");
    ASSERT_TRUE(startRound());
    const engine::Node* win = linkScreen().counterBar().landing();
    ASSERT_TRUE(win && win->parent());
    const auto bar = engine::drawnArea(win->parent());
    ASSERT_TRUE(bar);
    const Config& config = reelConfig();
    const engine::Node& space = rootLayer();
    // A cell's symbol stands a few points inside its box: the bar may touch the box's edge, not the symbol.
    constexpr float kInset = 4;
    for (int reel = 0; reel < config.getReelColumnNum(); ++reel) {
        for (int row = 0; row < config.getReelRowNum(); ++row) {
            const engine::Rect cell =
                cellAround(space.toWorld(screen().geometry().cellCenterIn(&space, row, reel)));
            const engine::Rect inner{cell.minX() + kInset, cell.minY() + kInset, cell.size.width - 2 * kInset,
                                     cell.size.height - 2 * kInset};
            EXPECT_FALSE(bar->intersects(inner))
                << "the bar, " << bar->minY() << " to " << bar->maxY() << " up, over the cell of reel "
                << reel << ", row " << row << ", " << inner.minY() << " to " << inner.maxY() << " up";
        }
    }
}

TEST_F(LinkLockedCoinTest, TheRoundsBarOnTheFramesRailShowsWholeOverTheLockedCoins) {
    open("VuvedIveru");
    const auto surface = openWindowSurface();
    if (!surface) {
        GTEST_SKIP() << "this machine cannot draw";
    }
    ASSERT_TRUE(startRound());
    engine::Node* coins = screen().getNpcLayer();
    const engine::Node* win = linkScreen().counterBar().landing();
    ASSERT_TRUE(coins && win && win->parent());
    const auto bar = engine::drawnArea(win->parent());
    ASSERT_TRUE(bar);
    int covered = 0;
    for (int look = 0; look < 4; ++look) {
        wait(0.4f);
        const engine::Image shown = drawScene(*surface);
        coins->setVisible(false);
        const engine::Image bare = drawScene(*surface);
        coins->setVisible(true);
        ASSERT_FALSE(linkScreen().round().coins().empty());
        // Inside its rounded ends, where the bar's plate is solid.
        const float end = bar->size.height;
        for (int y = static_cast<int>(bar->minY() + 2); y < static_cast<int>(bar->maxY() - 2); ++y) {
            const int row = shown.height() - 1 - y;
            for (int x = static_cast<int>(bar->minX() + end); x < static_cast<int>(bar->maxX() - end); ++x) {
                covered += shown.pixel(x, row) != bare.pixel(x, row) ? 1 : 0;
            }
        }
    }
    EXPECT_EQ(covered, 0) << "pixels of the locked coins over the round's bar";
}

INSTANTIATE_TEST_SUITE_P(LinkScreens, LinkLockedCoinTest,
                         testing::Values("ZiDozez", "VevivOzovivezu", "VuvedIveru"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

} // namespace
