// Butterfly Meadow (Duzado): a pair turns wild and pays as shown; in free spins the big wild stands over the
// fixed reel and its butterflies turn the other 1s wild before the lines.

#include "engine/scene/Particles.h"
#include "lines/ResultGrid.h"
#include "machine/wins/LineDisplay.h"
#include "reels/ReelTags.h"
#include "reels/SymbolSpriteUnit.h"
#include "tests/machine/freespins/FeatureTest.h"
#include "themes/duzado/DuzadoGameLayer.h"
#include "themes/fixedreel/FixedReelGameMode.h"

#include <algorithm>

using namespace machine;

namespace {

// Plays the Duzado machine with chosen grids and checks the grid, the win and the timing of the
// effects. Base-game tests press spin, then hand in the grid with rigRewritten; free-spin tests
// first award spins, wait until they run, fix reel 4 and then call playRewritten. Grid strings run
// from the top row down, while a cell's x counts rows from the bottom and y counts reels from the
// left.
class DuzadoTest : public FeatureTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(openMachine("Duzado"));
        finishDailyWinTasks();
    }
    // The cast is to a reference, so another machine's screen throws std::bad_cast instead of
    // yielding null.
    static DuzadoGameLayer& layer() { return dynamic_cast<DuzadoGameLayer&>(screen()); }
    static const GameModeDuzado& rules() { return layer().rules(); }
};

TEST_F(DuzadoTest, APairTurnsWildWhenTheReelsStopAndTheSpinPaysTheGridShown) {
    // Taken before the press, so the closing sum has to subtract the bet: 1000 coins, a bet of 100
    // and a win of 50 leave 950.
    const std::int64_t before = coins();
    pressSpin();
    // The 1 and the 0 on the bottom row complete a line of 2s through their wilds.
    rigRewritten({"34567", "45678", "10234"});
    ASSERT_TRUE(waitUntil([] { return !reelsTurn(); }));
    EXPECT_EQ(grid::at({.x = 0, .y = 0}), SYMBOL_WILD);
    EXPECT_EQ(grid::at({.x = 0, .y = 1}), SYMBOL_WILD);
    const std::int64_t won = lastWin();
    EXPECT_GT(won, 0) << "W W 2 pays";
    ASSERT_TRUE(idlePastBigWins());
    EXPECT_EQ(coins(), before - totalBet() + won);
}

TEST_F(DuzadoTest, APairInTheBaseGameHasItsLinesTakeTurnsTwoSecondsAndAThirdAfterItStarts) {
    pressSpin();
    rigRewritten({"34567", "45678", "10234"});
    ASSERT_TRUE(waitUntil([] { return !reelsTurn(); }));
    const auto turning = [] {
        return std::ranges::any_of(screen().lines().lineNodes(), [](const engine::Node* line) {
            return line->hasAction(LineDisplay::kLoopTag);
        });
    };
    // The emptiness check matters because all_of is true for an empty list, which would count a
    // screen without lines as showing them all.
    const auto allShown = [] {
        const std::vector<engine::Node*> lines = screen().lines().lineNodes();
        return !lines.empty() && std::ranges::all_of(lines, [](const engine::Node* line) {
            return line->isVisible() && !line->hasAction(LineDisplay::kLoopTag);
        });
    };
    wait(2.1f);
    EXPECT_FALSE(turning()) << "the pair is still turning wild";
    EXPECT_FALSE(allShown());
    // Together with the 2.1 s already waited, this accepts a start up to about 2.7 s after the
    // stop.
    ASSERT_TRUE(waitUntil(turning, 0.6f))
        << "the lines take their turns 2.3 s after the pair's effect starts";
}

TEST_F(DuzadoTest, ACellUnderANewWildStaysVisibleForEightTenthsOfASecond) {
    pressSpin();
    rigRewritten({"34567", "45678", "10234"});
    const MatrixPos cell{.x = 0, .y = 0};
    SymbolSpriteUnit* stopped = nullptr;
    // Stores the stopped symbol as it polls, so the checks below use the same sprite. It holds
    // once a sibling tagged as a row overlay reports the same cell.
    const auto covered = [&] {
        stopped = reelsTurn() ? nullptr : screen().getReelCopySymbol(cell);
        return stopped && stopped->parent() &&
               std::ranges::any_of(stopped->parent()->children(), [&](const auto& child) {
                   const auto* wild = dynamic_cast<const SymbolSpriteUnit*>(child.get());
                   return wild && child->tag() == ReelTag::kRowOverlay && wild->getSymbolPos() == cell;
               });
    };
    ASSERT_TRUE(waitUntil(covered, 10));
    // The two waits bracket the change: still visible at 0.7 s, hidden by 0.85 s.
    wait(0.7f);
    EXPECT_TRUE(stopped->isVisible()) << "still shown under the wild";
    wait(0.15f);
    EXPECT_FALSE(stopped->isVisible());
}

TEST_F(DuzadoTest, FreeSpinsStandTheBigWildOverTheFixedReelAndItsButterfliesTurnTheOtherOnesWild) {
    awardFreeSpins(3);
    ASSERT_TRUE(waitUntil(isFreeSpinning));
    // Set before the grid is played, so the top-row 1 on reel 4 falls under the big wild and only
    // the 1 at row 1, reel 1 is left to turn.
    fixedreel::setReelInPlay(4);
    ASSERT_TRUE(playRewritten({"34561", "41678", "34567"}));
    EXPECT_EQ(grid::at({.x = 1, .y = 1}), SYMBOL_WILD) << "the lone 1 turned wild";
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(grid::at({.x = row, .y = 4}), SYMBOL_WILD);
    }
    ASSERT_TRUE(waitUntil([] { return layer().bigWild().wild() != nullptr; }, 5)) << "the big wild stands";

    // The butterfly flies at half its size on a carrier of its own, its trail beside it for the flight and a
    // tenth of a second more, and unturned; the trail stays through the landing's pause, the butterfly not.
    engine::Particles* trail = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] {
            for (engine::Particles* each : findAll<engine::Particles>()) {
                if (each->fileName().ends_with("hudiefei_xin.plist")) {
                    trail = each;
                }
            }
            return trail != nullptr;
        },
        5))
        << describe();
    engine::Node* carrier = trail->parent();
    ASSERT_TRUE(carrier);
    EXPECT_EQ(carrier->parent(), &screen());
    const SymbolSpriteUnit* rider = nullptr;
    for (const auto& child : carrier->children()) {
        if (const auto* sprite = dynamic_cast<const SymbolSpriteUnit*>(child.get())) {
            rider = sprite;
        }
    }
    ASSERT_TRUE(rider);
    EXPECT_FLOAT_EQ(rider->scale(), 0.5f);
    EXPECT_EQ(trail->position(), (engine::Vec2{carrier->size().width / 2, carrier->size().height / 2}));
    // The flight may last 0.7 to 1.8 s, so with the extra tenth the trail runs 0.8 to 1.9 s.
    EXPECT_GE(trail->duration(), 0.7f + 0.1f);
    EXPECT_LE(trail->duration(), 1.8f + 0.1f);
    // A weak pointer doesn't keep the carrier alive, so it turns empty when the node is destroyed;
    // the raw pointers mustn't be used after that.
    const engine::WeakPtr<engine::Node> held(carrier);
    // Two children, butterfly and trail, drop to one at the landing.
    ASSERT_TRUE(waitUntil([&] { return carrier->childCount() == 1; }, 5)) << "the butterfly goes as it lands";
    EXPECT_FLOAT_EQ(carrier->scale(), 1.0f);
    EXPECT_EQ(carrier->children().front().get(), trail) << "its trail stays for the pause";
    EXPECT_TRUE(waitUntil([&] { return !held; }, 1)) << "and goes with the carrier";
    EXPECT_EQ(gameState().getSprite(1, 1)->symbolType(), SYMBOL_WILD) << "the new wild stands for its cell";
}

TEST_F(DuzadoTest, AFreeSpinWithoutPairsOrButterfliesBlinksItsLinesAtTheStop) {
    awardFreeSpins(3);
    ASSERT_TRUE(waitUntil(isFreeSpinning));
    fixedreel::setReelInPlay(4);
    // Three 2s on the middle row, and no 1 or 0 anywhere.
    ASSERT_TRUE(playRewritten({"34565", "22234", "56785"}));
    EXPECT_TRUE(rules().getDoublePos().empty());
    EXPECT_TRUE(rules().getChangeWildPos().empty());
    // A win is required first, since without one there would be no lines to blink.
    ASSERT_GT(lastWin(), 0);
    // Here the loop action is looked for on the screen itself, not on the line nodes as in the
    // pair test.
    EXPECT_TRUE(waitUntil([] { return screen().hasAction(LineDisplay::kLoopTag); }, 0.3f))
        << "the lines blink as the reels stop, while the big wild comes to stand";
}

} // namespace
