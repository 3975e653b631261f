// Prospector's Luck (RavEzeR): wilds drop onto the drawn reel, its money boxes are paid with the spin before
// the lines, and three scatters play their show before a round of free spins that the falling wilds open and
// that pays once.

#include "lines/ResultGrid.h"
#include "machine/freespins/CustomFreeSpinLayer.h"
#include "machine/freespins/results/RewardFreespinOver.h"
#include "reels/SymbolSpriteUnit.h"
#include "tables/CsvLevelsInfo.h"
#include "tables/CsvUtil.h"
#include "tests/machine/freespins/FeatureTest.h"
#include "themes/ravezer/RavEzeRGameLayer.h"
#include "tools/driver/MissRecord.h"

using namespace machine;

namespace {

/// Reel 0 holds only 0s and reel 1 only 1s: nothing pays on any line unless it turns wild.
const MachineTest::Grid kNoLine{"01234", "01567", "01845"};

// The tests that spin call dropOnMiddleReel before pressSpin, so that the drawn feature is fixed
// as well as the grid; rigRewritten then lands the chosen symbols under it.
class RavEzeRTest : public FeatureTest {
protected:
    void SetUp() override {
        // A failed assertion here keeps the test body from running, so the tests may count on the
        // machine being open.
        ASSERT_TRUE(openMachine("RavEzeR"));
        finishDailyWinTasks();
    }
    /// Every spin drops `wilds` wilds on the middle reel, money boxes or not; none at all for 0.
    static void dropOnMiddleReel(int wilds, bool boxes) {
        CsvUtil::sharedCsvUtil()->editCsvLevelData([=](CsvLevelsInfo& level) {
            // In each of these lists the leading 1 equals the sum of the entries after it, and a
            // single later entry holds all the weight, which leaves nothing to chance.
            level.vecRandomColumnProb = {1, wilds == 0 ? 1 : 0, wilds == 0 ? 0 : 1};
            // Free spins get the same weights, so a test that asks for no wilds gets none in the
            // round's spins either.
            level.vecRandomColumnFreeProb = level.vecRandomColumnProb;
            level.vecRandomOneColumnProb = {1, 0, 0, 0, 1};
            level.vecRandomOneRowSymbolProb = {1, 0, 0, 0, 0};
            // Three wilds set index 4. Zero is raised to one and sets index 2, which keeps the
            // list's sum at 1 though no reel is drawn. More than three would write past the five
            // entries.
            level.vecRandomOneRowSymbolProb[static_cast<std::size_t>(std::max(wilds, 1)) + 1] = 1;
            level.vecRandomChangeSymbolProb = {1, boxes ? 0 : 1, boxes ? 1 : 0};
        });
    }
    // The cast to a reference throws if another machine's screen is up, rather than giving a null
    // to follow.
    static RavEzeRGameLayer& layer() { return dynamic_cast<RavEzeRGameLayer&>(screen()); }
};

TEST_F(RavEzeRTest, MoneyBoxesOnTheDroppedWildsArePaidWithTheSpinAndShowTheirCoins) {
    dropOnMiddleReel(3, true);
    const std::int64_t before = coins();
    const std::int64_t bet = totalBet();
    pressSpin();
    rigRewritten(kNoLine);
    ASSERT_TRUE(waitUntil([] { return !reelsTurn(); }));
    for (int row = 0; row < 3; ++row) {
        // A position's x is the row and its y the reel, so the loop climbs the middle reel.
        const MatrixPos cell{.x = row, .y = 2};
        EXPECT_EQ(grid::at(cell), SYMBOL_WILD);
        const SymbolSpriteUnit* wild = screen().getReelCopySymbol(cell);
        ASSERT_NE(wild, nullptr);
        EXPECT_FALSE(wild->valueText().empty()) << "the box shows its coins";
    }
    // Each box is priced by itself and then tripled; tripling before the division could round
    // differently.
    const std::int64_t boxes = 3 * (bet * RavEzeRRules::kWildValue / RavEzeRRules::kBoxDivisor);
    EXPECT_EQ(lastWin(), boxes) << "no line pays: the win is the three boxes";
    ASSERT_TRUE(idlePastBigWins());
    EXPECT_EQ(coins(), before - bet + boxes);
}

TEST_F(RavEzeRTest, TheLinesShowCopiesOfTheMoneyBoxesAndPayOnTopOfThemUntilTheNextSpinTakesThemAway) {
    dropOnMiddleReel(3, true);
    const std::int64_t before = coins();
    const std::int64_t boxes = 3 * (totalBet() * RavEzeRRules::kWildValue / RavEzeRRules::kBoxDivisor);
    pressSpin();
    // The wilds complete 0 0 W on the bottom row.
    rigRewritten({"01234", "01567", "00845"});
    ASSERT_TRUE(waitUntil([] { return !reelsTurn(); }));
    // Read as the reels stop and compared with the balance at the end, so a win that grew or was
    // paid twice later would show.
    const std::int64_t won = lastWin();
    EXPECT_GT(won, boxes) << "the line pays on top of the boxes";
    ASSERT_TRUE(waitUntil([] { return layer().moneyWildCopies().all().size() == 3; }, 10));
    for (const auto& copy : layer().moneyWildCopies().all()) {
        // All three boxes hold the same value, so the bottom cell stands for the whole reel.
        EXPECT_EQ(copy->valueText(), screen().getReelCopySymbol({.x = 0, .y = 2})->valueText());
    }
    ASSERT_TRUE(idlePastBigWins());
    EXPECT_EQ(coins(), before - totalBet() + won);

    dropOnMiddleReel(0, false);
    pressSpin();
    rigRewritten(kNoLine);
    // Checked before the wait for the reels to stop: the copies must go as the spin starts, not
    // when it ends.
    EXPECT_TRUE(layer().moneyWildCopies().empty()) << "the next spin takes the copies away";
    ASSERT_TRUE(waitUntil([] { return !reelsTurn(); }));
    EXPECT_EQ(lastWin(), 0);
}

TEST_F(RavEzeRTest, ThreeScattersPlayTheirShowThenTheFallingWildsOpenFreeSpinsThatPayOnce) {
    // With no wilds dropped, the scatter rigged on the middle reel keeps its place.
    dropOnMiddleReel(0, false);
    // Scatters drawn in the round would win it more spins, whose banner waits for a tap; the round's own
    // scatters are on the grid.
    drawNoScatters();
    const std::int64_t before = coins();
    const std::int64_t bet = totalBet();
    pressSpin();
    // The scatters stand on reels 0, 2 and 4, one in each row.
    rigRewritten({"S1234", "01S67", "0184S"});
    ASSERT_TRUE(waitUntil([] { return !layer().scatterCopies().empty(); }, 10)) << "the scatters' copies";
    EXPECT_EQ(layer().scatterCopies().all().size(), 3U);
    ASSERT_TRUE(waitFor<CustomFreeSpinLayer>(15)) << "the round's banner after the show";
    wait(1);
    // Empties the record, so that the check below sees only what was missed after START.
    MissRecord::find()->take();
    ASSERT_TRUE(tapLabel("START"));
    ASSERT_TRUE(waitUntil(
        [] {
            return screen().getNpcLayer()->child<engine::Node>(RavEzeRGameLayer::kFallingWildsTag) != nullptr;
        },
        3))
        << "the wilds fall as the round opens";
    EXPECT_EQ(missedTimelines(MissRecord::find()->take()), std::vector<std::string>{})
        << "the falling wilds play their \"show\" alone";
    EXPECT_TRUE(gameState().spin.isQuickStopBlocked);
    ASSERT_TRUE(waitUntil(reelsTurn, 10));
    ASSERT_TRUE(waitUntil([] { return !reelsTurn(); }));
    EXPECT_FALSE(gameState().spin.isQuickStopBlocked) << "the first free spin's stop lifts the block";
    EXPECT_TRUE(layer().scatterCopies().empty()) << "the free spin took the copies away";

    ASSERT_TRUE(waitPastBigWins([this] { return find<RewardFreespinOver>() != nullptr; }, 240));
    ASSERT_TRUE(waitForPopup<RewardFreespinOver>());
    // Read before the collect, which pays this sum out.
    const std::int64_t round = unpaidWin();
    ASSERT_TRUE(collect());
    ASSERT_TRUE(idlePastBigWins());
    // One bet is taken for the whole round, as the free spins cost nothing.
    EXPECT_EQ(coins(), before - bet + round) << "the round is paid once";
}

TEST_F(RavEzeRTest, LandingScattersBlingByReelAndOrdinaryWinsSoundByTheirBand) {
    const MatrixPos onReel1{.x = 0, .y = 1};
    const MatrixPos onReel3{.x = 1, .y = 3};
    const MatrixPos onReel4{.x = 2, .y = 4};
    struct Case {
        int reel;
        std::vector<MatrixPos> scatters;
        bool blings;
    };
    // Every case fits one rule: the scatters up to the stopped reel, plus one for each reel still
    // to come, must reach three. At reel 3, scatters on 1 and 3 make two with one reel left, so it
    // blings; scatters on 3 and 4 count as one there, since reel 4 has not stopped, and it stays
    // silent.
    const Case cases[] = {
        {3, {onReel3, onReel4}, false},
        {4, {onReel3, onReel4}, false},
        {3, {onReel1, onReel3}, true},
        {4, {onReel1, onReel4}, false},
        {0, {}, true},
        {4, {onReel1, onReel3, onReel4}, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RavEzeRGameLayer::blings(c.reel, c.scatters), c.blings)
            << c.reel << " " << c.scatters.size();
    }
    // The samples fix a sound inside each band but not the exact borders: the first gives way to
    // the second somewhere above 1 and no later than 2.5.
    const std::pair<double, std::string> sounds[] = {
        {0, "music_ravezer_last_win_1.mp3"},   {1, "music_ravezer_last_win_1.mp3"},
        {2.5, "music_ravezer_last_win_2.mp3"}, {5, "music_ravezer_last_win_3.mp3"},
        {7, "music_ravezer_last_win_4.mp3"},   {8, "Orchard_sound_last_win_7.mp3"},
    };
    for (const auto& [ratio, sound] : sounds) {
        EXPECT_EQ(RavEzeRGameLayer::normalWinSound(ratio), sound) << ratio;
    }
}

} // namespace
