// Taobao's rules as plain functions of a spin that the test writes: a landed scatter's sweep of scoring wilds
// along its reel or its row, and the bonus symbols that step off the swept line.

#include "themes/retired/taobao/TaobaoRules.h"

#include "tests/themes/retired/RetiredRulesTest.h"

#include <gmock/gmock.h>

#include <numeric>

using testing::AnyOf;
using testing::Each;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

constexpr std::int64_t kTotalBet = 300;
constexpr int kReelDir = 0;
constexpr int kRowDir = 1;

class TaobaoRulesTest : public RetiredRulesTest<TaobaoRules> {
public:
    TaobaoRulesTest() : RetiredRulesTest(26) {}

    Spin drawn(const pictures::Picture& picture, int direction) {
        m_level.vecRandomOneBoolTag = always(direction);
        Spin spin = spinOf(picture);
        spin.bet.total = kTotalBet;
        m_rules.drawn(spin);
        return spin;
    }

    Spin played(const pictures::Picture& picture, int direction) {
        Spin spin = drawn(picture, direction);
        m_rules.stopped(spin);
        return spin;
    }
};

TEST_F(TaobaoRulesTest, ASpinWithoutScattersSweepsNothingAndPaysNothingOfItsOwn) {
    const Spin spin = played({"01234", "56781", "23456"}, kRowDir);
    EXPECT_EQ(m_rules.getscatterPosStore(), TaobaoRules::kNoCell);
    EXPECT_EQ(m_rules.getenumDirStore(), TAOBAO_DIR_NONE);
    EXPECT_THAT(m_rules.getvecChangeWildPos(), IsEmpty());
    EXPECT_EQ(m_rules.sweepWin(), 0);
    EXPECT_FALSE(spin.effects.contains(TaobaoRules::kSweep));
    EXPECT_TRUE(spin.grid.holding({SYMBOL_WILD}).empty());
}

TEST_F(TaobaoRulesTest, TheFirstScatterSweepsItsRowOrItsReelAndEveryNewWildScores) {
    // Two scatters: the lower reel decides, and on it the lower row.
    const pictures::Picture picture{"0S234", "56781", "2345S"};
    struct Case {
        int direction;
        std::vector<MatrixPos> swept;
    };
    const std::vector<Case> cases{
        {kRowDir, {{2, 0}, {2, 1}, {2, 2}, {2, 3}, {2, 4}}},
        {kReelDir, {{0, 1}, {1, 1}, {2, 1}}},
    };
    for (const Case& sweep : cases) {
        SCOPED_TRACE(sweep.direction);
        const Spin spin = played(picture, sweep.direction);
        EXPECT_EQ(m_rules.getscatterPosStore(), (MatrixPos{.x = 2, .y = 1}));
        EXPECT_EQ(m_rules.getenumDirStore(), sweep.direction);
        EXPECT_EQ(m_rules.getvecChangeWildPos(), sweep.swept)
            << "the scatter's own cell among them, in order";
        for (const MatrixPos& cell : sweep.swept) {
            EXPECT_EQ(spin.grid.at(cell), SYMBOL_WILD);
        }
        const std::vector<float> scores = m_rules.getVecWildScore();
        ASSERT_THAT(scores, SizeIs(sweep.swept.size()));
        EXPECT_THAT(scores, Each(AnyOf(0.5f, 1.0f)));
        const double sum = std::accumulate(scores.begin(), scores.end(), 0.0);
        EXPECT_EQ(m_rules.sweepWin(), static_cast<std::int64_t>(sum * kTotalBet)) << "each score a total bet";
        EXPECT_TRUE(spin.effects.contains(TaobaoRules::kSweep));
    }
}

TEST_F(TaobaoRulesTest, ScoresAreHalfThreeTimesInFive) {
    int halves = 0;
    int wilds = 0;
    for (int trial = 0; trial < 400; ++trial) {
        played({"S1234", "56781", "23456"}, kRowDir);
        for (const float score : m_rules.getVecWildScore()) {
            halves += score == 0.5f ? 1 : 0;
            ++wilds;
        }
    }
    EXPECT_NEAR(static_cast<double>(halves) / wilds, 0.6, 0.04);
}

TEST_F(TaobaoRulesTest, BonusSymbolsOnTheLineAboutToTurnWildStepOffItAndTheBonusGameStands) {
    struct Case {
        const char* name;
        int direction;
        pictures::Picture picture;
    };
    const std::vector<Case> cases{
        // The bonus symbols stand on the scatter's row: each moves up or down its own reel.
        {"row", kRowDir, {"01234", "56781", "BBB3S"}},
        // A bonus stands on the scatter's reel: it moves to a reel that shows neither.
        {"reel", kReelDir, {"01234", "5S678", "BBB12"}},
    };
    for (const Case& sweep : cases) {
        SCOPED_TRACE(sweep.name);
        Spin spin = drawn(sweep.picture, sweep.direction);
        ASSERT_TRUE(spin.effects.contains(EFFECT_BONUS));
        // The reels' anticipation follows the moved bonus symbols alone, which the rules' own mode sets.
        EXPECT_TRUE(m_rules.runsFromBonuses());
        EXPECT_EQ(spin.reelRuns, ReelRuns::Kept);
        const std::size_t bonuses = spin.grid.holding({SYMBOL_BONUS}).size();
        m_rules.stopped(spin);
        EXPECT_EQ(spin.grid.holding({SYMBOL_BONUS}).size(), bonuses) << "the sweep leaves every bonus symbol";
        EXPECT_TRUE(spin.effects.contains(EFFECT_BONUS));
        EXPECT_TRUE(spin.effects.contains(TaobaoRules::kSweep));
    }

    // No reel is free of bonus and scatter symbols: the bonus stays, and the bonus game with it.
    Spin stuck = drawn({"BBB12", "34567", "SBSBS"}, kReelDir);
    ASSERT_TRUE(stuck.effects.contains(EFFECT_BONUS));
    EXPECT_EQ(stuck.grid.at({.x = 2, .y = 0}), SYMBOL_BONUS);
    m_rules.stopped(stuck);
    EXPECT_TRUE(stuck.effects.contains(EFFECT_BONUS));
}

TEST_F(TaobaoRulesTest, ABonusOnTheSweptRowTakesItsPaySymbolFirstThenARowDrawnAgainUntilItIsAnother) {
    // The direction; then for each bonus, reel by reel: the pay symbol its cell takes, and the rows drawn
    // for it until one is not the scatter's (row 0): 0 and 3 are drawn again.
    m_random.script({0, 4, 0, 2, 7, 1, 5, 3, 1});
    const Spin spin = drawn({"01234", "56781", "BBB3S"}, kRowDir);
    EXPECT_EQ(m_random.scriptedLeft(), 0U);
    EXPECT_THAT(pictures::pictureOf(spin.grid), testing::ElementsAre("B1234", "5BB81", "4753S"));
}

TEST_F(TaobaoRulesTest, TheSweepNeverTakesAwayTheFreeSpinsThatTheScattersWon) {
    const Spin award = drawn({"01234", "56781", "S0S1S"}, kReelDir);
    ASSERT_TRUE(award.effects.contains(EFFECT_FREE_SPIN));
    const int awarded = award.freeSpins.awarded;
    Spin spin = award;
    m_rules.stopped(spin);
    EXPECT_EQ(spin.grid.holding({SYMBOL_SCATTER}).size(), 2U) << "the first scatter's reel turned wild";
    EXPECT_TRUE(spin.effects.contains(EFFECT_FREE_SPIN));
    EXPECT_EQ(spin.freeSpins.awarded, awarded);
}

} // namespace
