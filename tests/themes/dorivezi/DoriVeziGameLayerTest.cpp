// What DoriVezi's screen works out before it shows it: where the frames wait, which glow pieces stand inside
// the window, which scatters celebrate and which reels scale in a long run.

#include "themes/dorivezi/DoriVeziGameLayer.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Row 0 is the window's bottom row, so with three rows at(2, 0) is the top-left cell.
MatrixPos at(int row, int reel) {
    return {.x = row, .y = reel};
}

TEST(DoriVeziGameLayerTest, FreeSpinFramesWaitAllAroundTheWindowFanningOut) {
    const engine::Size window{1000, 600};
    // The starts go round top, left, bottom and right, four to a round. The first round is
    // centred, the second shifts by +300 in x or +200 in y, and the third shifts the other way:
    // index 5 is on the left at (-800, 200), index 9 at (-800, -200).
    const std::vector<engine::Vec2> expected{{0, 600},    {-800, 0},   {0, -600},  {800, 0},    {300, 600},
                                             {-800, 200}, {300, -600}, {800, 200}, {-300, 600}, {-800, -200}};
    for (int i = 0; i < std::ssize(expected); ++i) {
        const engine::Vec2 start = DoriVeziGameLayer::freeSpinFrameStart(i, window);
        EXPECT_FLOAT_EQ(start.x, expected[static_cast<std::size_t>(i)].x) << i;
        EXPECT_FLOAT_EQ(start.y, expected[static_cast<std::size_t>(i)].y) << i;
    }
}

TEST(DoriVeziGameLayerTest, AGlowHidesThePiecesBeyondTheWindowsEdges) {
    // Pieces count in reading order, with 4 on the cell itself. Around the top-left cell the upper
    // row 0, 1, 2 and the left column 0, 3, 6 fall outside.
    EXPECT_THAT(DoriVeziGameLayer::hiddenGlowPieces(at(2, 0), 3, 5), ElementsAre(0, 1, 2, 3, 6));
    EXPECT_THAT(DoriVeziGameLayer::hiddenGlowPieces(at(1, 2), 3, 5), IsEmpty());
    EXPECT_THAT(DoriVeziGameLayer::hiddenGlowPieces(at(0, 4), 3, 5), ElementsAre(2, 5, 6, 7, 8));
}

TEST(DoriVeziGameLayerTest, TheSettlementsSoundsRiseForFourteenFrames) {
    EXPECT_EQ(DoriVeziGameLayer::changeWildSound(0), 1);
    EXPECT_EQ(DoriVeziGameLayer::changeWildSound(13), 14);
    // From index 14 on the sound stays at 15.
    EXPECT_EQ(DoriVeziGameLayer::changeWildSound(14), 15);
    EXPECT_EQ(DoriVeziGameLayer::changeWildSound(19), 15);
}

TEST(DoriVeziGameLayerTest, AScatterCelebratesOnlyWhileItMayStillLeadToThree) {
    struct Case {
        std::vector<MatrixPos> scatters;
        int reel;
        bool celebrates;
    };
    // A scatter counts together with those on reels to its left, and the reels still to come must
    // be able to bring the total to three. On reel 3 one reel remains, so one earlier scatter is
    // needed; on reel 4 two are. In the last case the scatter on reel 4 does not help reel 3.
    const Case cases[] = {
        {{at(0, 0)}, 0, true},
        {{at(0, 3)}, 3, false},                    // the fourth reel, none before it
        {{at(0, 1), at(2, 3)}, 3, true},           // the fourth reel after one on the second
        {{at(0, 1), at(2, 4)}, 4, false},          // the last reel, two in all
        {{at(0, 0), at(1, 2), at(2, 4)}, 4, true}, // three
        {{at(1, 3), at(2, 4)}, 3, false},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(DoriVeziGameLayer::scatterCelebrates(test.scatters, test.reel, 5), test.celebrates)
            << test.reel << " of " << test.scatters.size();
    }
}

TEST(DoriVeziGameLayerTest, AReelScalesInItsLongRunUnlessASecondScatterLandedAtItsLeftOrItStopped) {
    EXPECT_TRUE(DoriVeziGameLayer::scalesInLongRun({at(0, 0)}, 3, 2));
    EXPECT_TRUE(DoriVeziGameLayer::scalesInLongRun({at(0, 0), at(1, 1)}, 3, 2));
    // The second scatter is now on reel 3 itself, not on reel 1 as above, and that ends the
    // scaling.
    EXPECT_FALSE(DoriVeziGameLayer::scalesInLongRun({at(0, 0), at(1, 3)}, 3, 2));
    EXPECT_FALSE(DoriVeziGameLayer::scalesInLongRun({at(0, 0)}, 3, 3));
}

TEST(DoriVeziGameLayerTest, FramesFurtherRightAndLowerDrawOnTop) {
    const int wild = DoriVeziGameLayer::symbolZOrders().at("Socre_DoriVezi_Wild.ccbi");
    EXPECT_EQ(wild, 2000);
    // The reel outweighs the row: one reel further right wins although the cell is two rows
    // higher.
    EXPECT_GT(DoriVeziGameLayer::cellZOrder(wild, at(2, 1)), DoriVeziGameLayer::cellZOrder(wild, at(0, 0)));
    EXPECT_GT(DoriVeziGameLayer::cellZOrder(wild, at(0, 0)), DoriVeziGameLayer::cellZOrder(wild, at(1, 0)));
}

} // namespace
