// ZurozarOre's rules on the 3-4-5-4-3 window that the test draws: the base game's big wild columns and their
// small wilds, and the free spins' big wild that stands, hunts its partner and jumps; and the coffin pick's
// prepared results.

#include "themes/zurozarore/ZurozarOreRules.h"
#include "themes/zurozarore/ZurozarOreBonusRules.h"

#include "engine/core/Random.h"
#include "tests/support/SuiteSeed.h"
#include "tests/themes/common/RulesFixture.h"

#include <gmock/gmock.h>

#include <set>

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using testing::UnorderedElementsAreArray;

namespace {

using pictures::Picture;

/// The top row first; a dot where a reel has no such row.
SymbolGrid gridOf(const Picture& picture) {
    return pictures::gridOf(picture, {3, 4, 5, 4, 3});
}

constexpr LineTypeTag kBottom{.lineNo = 1, .rowOnReel = {0, 0, 0, 0, 0}};
constexpr int kNone = ZurozarOreRules::kNoBigSymbol;

// No partner (0 or 1) anywhere.
const Picture kPlain{"..2..", ".345.", "26782", "34563", "45674"};

class ZurozarOreRulesTest : public testing::Test {
protected:
    void SetUp() override {
        m_level.vecRandChangeToWildProb = always(2);
        m_level.vecFsBigWildFullCol = always(2);
        m_level.vecRandomOneBoolTag = always(0); // No partner placed by chance.
    }

    Spin spinOf(const Picture& picture, bool free = false) {
        Spin spin{.grid = gridOf(picture),
                  .level = m_level,
                  .levelData = m_levelData,
                  .random = m_random,
                  .lines = m_lines,
                  .mode = {.kind = free ? SpinKind::Free : SpinKind::Paid, .inFreeSpins = free},
                  .freeSpins = {.left = free ? 5 : 0}};
        spin.evaluateLines();
        return spin;
    }
    void play(Spin& spin, const std::vector<int>& bigStarts = {kNone, kNone, kNone, kNone, kNone}) {
        m_rules.setBigSymbolStarts(bigStarts);
        m_rules.drawn(spin);
        m_rules.stopped(spin);
    }
    static int wildsOn(const Spin& spin, int reel) {
        int wilds = 0;
        for (int row = 0; row < spin.grid.rowsOn(reel); ++row) {
            wilds += spin.grid.at({row, reel}) == SYMBOL_WILD ? 1 : 0;
        }
        return wilds;
    }

    CsvLevelsInfo m_level;
    engine::Random m_random{suiteSeed(5)};
    ZurozarOreRules m_rules;

private:
    engine::Json m_levelData;
    PayLineEvaluator m_lines{{kBottom}};
};

TEST_F(ZurozarOreRulesTest, AWholeBigSymbolOnAMiddleReelIsABigWildColumnWithSmallWildsThatTurnAtTheStop) {
    Spin spin = spinOf({"..1..", ".045.", "21780", "34513", "45674"});
    m_rules.setBigSymbolStarts({kNone, 0, kNone, kNone, kNone});
    m_rules.drawn(spin);
    EXPECT_EQ(m_rules.wildTypes(), (std::vector<int>{0, 1, 0, 0, 0}));
    std::vector<MatrixPos> partners;
    for (const MatrixPos& cell : spin.grid.cells()) {
        if (spin.grid.at(cell) == 0 || spin.grid.at(cell) == 1) {
            partners.push_back(cell);
        }
    }
    ASSERT_THAT(partners, SizeIs(2)) << "only the small wilds show a partner, as the second symbol";
    m_rules.stopped(spin);
    EXPECT_THAT(m_rules.symbolStore(), UnorderedElementsAreArray(partners)) << "in the order drawn";
    EXPECT_THAT(m_rules.fullBigColStore(), ElementsAre(1));
    for (const MatrixPos& cell : partners) {
        EXPECT_EQ(spin.grid.at(cell), SYMBOL_WILD);
    }
    EXPECT_TRUE(spin.effects.contains(ZurozarOreRules::kSmallWilds));

    // One that sticks out of the window, and one on an outer reel, give nothing.
    Spin out = spinOf(kPlain);
    play(out, {0, 2, 2, kNone, 0});
    EXPECT_THAT(m_rules.fullBigColStore(), IsEmpty());
    EXPECT_THAT(m_rules.symbolStore(), IsEmpty());
    EXPECT_FALSE(out.effects.contains(ZurozarOreRules::kSmallWilds));

    // A column without small wilds drawn keeps its wild type and queues nothing.
    m_level.vecRandChangeToWildProb = always(0);
    Spin bare = spinOf(kPlain);
    play(bare, {kNone, kNone, 1, kNone, kNone});
    EXPECT_EQ(m_rules.wildTypes()[2], 1);
    EXPECT_FALSE(bare.effects.contains(ZurozarOreRules::kSmallWilds));
}

TEST_F(ZurozarOreRulesTest, TheFirstFreeSpinStandsTheBigWildOfTheFirstKindOnTheDrawnReel) {
    std::set<int> anchors;
    for (int round = 0; round < 20; ++round) {
        Spin paid = spinOf(kPlain);
        play(paid); // The paid spin before a round forgets the last one.
        Spin spin = spinOf({"..W..", ".345.", "26782", "3W563", "45674"}, true);
        play(spin);
        EXPECT_EQ(wildsOn(spin, 1), 0) << "the draw's own wilds give way";
        EXPECT_EQ(wildsOn(spin, 2), ZurozarOreRules::kBigWildRows);
        ASSERT_TRUE(m_rules.placedBigWild());
        EXPECT_EQ(m_rules.placedBigWild()->first, 2);
        anchors.insert(m_rules.placedBigWild()->second);
        EXPECT_TRUE(spin.effects.contains(ZurozarOreRules::kFirstBigWild));
        EXPECT_EQ(m_rules.enumTypeStore(), ZurozarOreRules::kFirstKind);
        EXPECT_EQ(m_rules.wildTypes()[2], 1);
    }
    EXPECT_EQ(anchors, (std::set<int>{0, 1})) << "rows 0 to 3 or 1 to 4";
}

TEST_F(ZurozarOreRulesTest, AScatterUnderTheStandingBigWildCountsForNoFreeSpins) {
    // Three scatters on the line as drawn, the middle one on the big wild's bottom row: the stop prices the
    // grid that the player sees, so they award spins only while the big wild stands a row higher.
    std::set<int> anchors;
    for (int round = 0; round < 20; ++round) {
        Spin paid = spinOf(kPlain);
        play(paid);
        Spin first = spinOf(kPlain, true);
        play(first);
        ASSERT_THAT(m_rules.bigWildStore(), SizeIs(1));
        const int anchor = m_rules.bigWildStore().front().x;
        anchors.insert(anchor);

        Spin spin = spinOf({"..2..", ".345.", "26782", "34563", "S5S7S"}, true);
        ASSERT_EQ(spin.freeSpins.awarded, 5);
        play(spin);
        const bool covered = anchor == 0;
        EXPECT_EQ(spin.grid.at({0, 2}), covered ? SYMBOL_WILD : SYMBOL_SCATTER);
        EXPECT_EQ(spin.freeSpins.awarded, covered ? 0 : 5) << "big wild from row " << anchor;
        EXPECT_EQ(spin.effects.contains(EFFECT_FREE_SPIN), !covered) << "big wild from row " << anchor;
    }
    EXPECT_EQ(anchors, (std::set<int>{0, 1}));
}

TEST_F(ZurozarOreRulesTest, TheBigWildJumpsToItsPartnerSwappingItsKindOnceAndStaysWithoutOne) {
    Spin first = spinOf(kPlain, true);
    play(first);
    ASSERT_THAT(m_rules.bigWildStore(), SizeIs(1));

    // No partner: it stays, its cells wild, and nothing is queued.
    Spin quiet = spinOf(kPlain, true);
    play(quiet);
    EXPECT_EQ(wildsOn(quiet, 2), ZurozarOreRules::kBigWildRows);
    EXPECT_FALSE(quiet.effects.contains(ZurozarOreRules::kBigWildJumps));
    EXPECT_EQ(m_rules.bigWildType(), ZurozarOreRules::kFirstKind);

    // The first kind hunts symbol 1: on reels 1 and 3 it splits into two, and the kind swaps once.
    Spin split = spinOf({"..2..", ".345.", "26782", "31563", "45614"}, true);
    play(split);
    EXPECT_THAT(m_rules.bigWildStore(), ElementsAre(MatrixPos{0, 1}, MatrixPos{0, 3}));
    EXPECT_TRUE(split.effects.contains(ZurozarOreRules::kBigWildJumps));
    EXPECT_EQ(m_rules.enumTypeStore(), ZurozarOreRules::kSecondKind);
    for (int reel : {1, 2, 3}) {
        EXPECT_EQ(wildsOn(split, reel), ZurozarOreRules::kBigWildRows) << "reel " << reel;
    }

    // The second kind hunts symbol 0, from reel 1 back to the middle; on its top row it covers rows 1 to 4.
    Spin back = spinOf({"..0..", ".345.", "26782", "34563", "45674"}, true);
    play(back);
    EXPECT_THAT(m_rules.bigWildStore(), ElementsAre(MatrixPos{1, 2}));
    EXPECT_EQ(m_rules.enumTypeStore(), ZurozarOreRules::kFirstKind);
}

TEST_F(ZurozarOreRulesTest, LaterFreeSpinsShowNoPartnerOnTheOuterReelsAndTurnAHuntedReelsScattersLow) {
    Spin first = spinOf(kPlain, true);
    play(first);
    Spin spin = spinOf({"..2..", ".S4B.", "26782", "14563", "05671"}, true);
    play(spin);
    for (const MatrixPos& cell : {MatrixPos{1, 0}, MatrixPos{0, 0}, MatrixPos{0, 4}}) {
        EXPECT_GE(spin.grid.at(cell), 2) << cell.x << "," << cell.y;
    }
    EXPECT_EQ(spin.grid.at({3, 1}), SYMBOL_SCORE_1);
    EXPECT_EQ(spin.grid.at({3, 3}), SYMBOL_SCORE_1);
    EXPECT_FALSE(spin.effects.contains(ZurozarOreRules::kBigWildJumps));
}

// ---- The pick with lives.

TEST(ZurozarOreBonusRulesTest, TheThirdLostLifeFallsOnTheRolledPickAndSetsTheMultiplier) {
    using namespace ZurozarOreBonusRules;
    // Roll, then the two earlier lives: the pick at which the game ends, and what stands then.
    const struct {
        std::uint32_t roll;
        int lastPick;
        int multiplier;
    } cases[] = {{0, 3, 20}, {2, 4, 20}, {3, 5, 15}, {18, 6, 15}, {19, 7, 10}, {86, 8, 10}, {99, 9, 10}};
    for (const auto& test : cases) {
        for (std::uint32_t first = 0; first < static_cast<std::uint32_t>(test.lastPick - 1); ++first) {
            engine::Random random(1);
            random.script({test.roll, first, 0});
            const std::vector<int> results = pickResults(random);
            ASSERT_EQ(results.size(), static_cast<std::size_t>(kItems));
            const auto lost = [&](std::size_t upTo) {
                return std::count(results.begin(), results.begin() + static_cast<std::ptrdiff_t>(upTo),
                                  kLifeLost);
            };
            EXPECT_EQ(lost(static_cast<std::size_t>(test.lastPick) - 1), 2) << test.roll << " " << first;
            EXPECT_EQ(results[static_cast<std::size_t>(test.lastPick) - 1], kLifeLost) << test.roll;
            EXPECT_EQ(lost(results.size()), 3) << "the rest are steps";
            EXPECT_EQ(multiplierOf(results), test.multiplier) << test.roll;
        }
    }
}

TEST(ZurozarOreBonusRulesTest, StepsAloneEndTheGameAtTheLowestMultiplier) {
    using namespace ZurozarOreBonusRules;
    EXPECT_EQ(multiplierOf(std::vector<int>(kItems, kStep)), 5);
    EXPECT_EQ(multiplierOf({kLifeLost, kLifeLost, kLifeLost}), 20) << "the bar untouched";
}

} // namespace
