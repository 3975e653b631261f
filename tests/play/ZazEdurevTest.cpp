// Robin's Purse played into its free spins twice: each round stands its big wild on a reel drawn as that
// round begins, raised over its neighbours, and the reel that the round before stood on goes back among them.

#include "engine/scene/Sprite.h"
#include "machine/freespins/FreeSpinLayer.h"
#include "machine/freespins/results/RewardFreespinOver.h"
#include "machine/setpieces/SetPieceState.h"
#include "outcome/ProbabilityCtrl.h"
#include "reels/SymbolSpriteUnit.h"
#include "tables/CsvLevelsInfo.h"
#include "tables/CsvUtil.h"
#include "tests/machine/freespins/FeatureTest.h"

#include <algorithm>
#include <utility>

using namespace machine;

namespace {

ProbabilityCtrl& outcome() {
    return *ProbabilityCtrl::SharedProbaInfo();
}

class ZazEdurevTest : public FeatureTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(openMachine("ZazEdurev"));
        finishDailyWinTasks();
    }

    /// The fixed reel's draw from here on gives `reel`.
    static void drawFixedReelAs(int reel) {
        CsvUtil::sharedCsvUtil()->editCsvLevelData([reel](CsvLevelsInfo& level) {
            level.vecRandomChangeBigPro = {1, 0, 0, 0, 0, 0};
            level.vecRandomChangeBigPro[static_cast<std::size_t>(reel + 1)] = 1;
        });
    }
    static engine::Node* reelUnit(int reel) { return screen().reelUnit(reel); }
    /// The reels drawn over all the others, left to right.
    static std::vector<int> raisedReels() {
        int plain = reelUnit(0)->zOrder();
        for (int reel = 1; reelUnit(reel); ++reel) {
            plain = std::min(plain, reelUnit(reel)->zOrder());
        }
        std::vector<int> raised;
        for (int reel = 0; reelUnit(reel); ++reel) {
            if (reelUnit(reel)->zOrder() > plain) {
                raised.push_back(reel);
            }
        }
        return raised;
    }
};

TEST_F(ZazEdurevTest, EachRoundStandsItsBigWildOnAReelDrawnAsTheRoundBegins) {
    constexpr int kBigWinReel = 2;
    // The rounds' free spins draw no scatters: rounds won again within them would run past any wait.
    drawNoScatters();
    // The third round owes a big win, which stands the big wild on the middle reel whatever was drawn.
    for (const auto& [drawn, reel] : {std::pair{3, 3}, {1, 1}, {3, kBigWinReel}}) {
        SCOPED_TRACE(reel);
        drawFixedReelAs(drawn);
        startSpin(scatterGrid());
        ASSERT_TRUE(waitFor<FreeSpinLayer>()) << describe();
        EXPECT_EQ(outcome().getFixReelNum(), drawn) << "drawn on the spin that won the round";
        EXPECT_EQ(raisedReels(), std::vector<int>{drawn}) << "the last round's reel is let down";
        outcome().setIsInBigWinCtrl(reel != drawn);
        ASSERT_TRUE(waitUntilIdle());

        ASSERT_TRUE(waitForNextSpin()) << describe();
        ASSERT_TRUE(waitUntil([] { return !reelsTurn(); })) << describe();
        const SymbolSpriteUnit* standing = screen().part<SetPieceState>().m_pFixBigWild.get();
        ASSERT_TRUE(waitUntil([&] {
            standing = screen().part<SetPieceState>().m_pFixBigWild.get();
            return standing != nullptr;
        })) << describe();
        EXPECT_EQ(standing->parent(), reelUnit(reel)) << "the big wild stands on the drawn reel";
        EXPECT_EQ(raisedReels(), std::vector<int>{reel});
        // A big win owed is spent on the round's first free spin: one still owed would move the fixed reel on
        // a later spin, away from the big wild that stands.
        EXPECT_FALSE(outcome().getIsInBigWinCtrl());

        // A round may pay a big win on each of its spins.
        ASSERT_TRUE(waitPastBigWins([this] { return find<RewardFreespinOver>() != nullptr; }, 120))
            << describe();
        ASSERT_TRUE(collect()) << describe();
        EXPECT_EQ(outcome().getFixReelNum(), reel) << "kept until the next round is won";
    }
}

} // namespace
