// Voziz's rules on grids that the test writes: the reels of bonus symbols that turn wild at the stop, and the
// free spins' drawn reels.

#include "themes/voziz/VozizRules.h"

#include "tests/themes/common/SpinFixture.h"
#include "themes/common/CellRules.h"

#include <gmock/gmock.h>

#include <set>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The rules work in two steps that the tests keep apart: drawn() settles choice() and removes
// bonus symbols where they may not stay, and stopped() turns the chosen reels wild and adds the
// effect that tells which kind of spin did it. A test therefore looks at choice() between the two
// calls and at the grid after the second. On a paid spin the entries are the cells of the bonus
// symbols, while on a free spin they name drawn reels only.
class VozizRulesTest : public testing::Test, public pictures::SpinFixture {
public:
    VozizRulesTest() : SpinFixture(11) {}

    // A reel counts only when all its cells are wild, so single wilds on the grid do not disturb
    // the result.
    static std::vector<int> wildReels(const Spin& spin) {
        std::vector<int> reels;
        for (int reel = 0; reel < spin.grid.reels(); ++reel) {
            const auto cells = rulekit::cellsOfReel(spin.grid, reel);
            if (std::ranges::all_of(
                    cells, [&](const MatrixPos& cell) { return spin.grid.at(cell) == SYMBOL_WILD; })) {
                reels.push_back(reel);
            }
        }
        return reels;
    }

    VozizRules m_rules;
};

TEST_F(VozizRulesTest, EveryBonusSymbolTurnsItsReelWildAtTheStop) {
    Spin spin = spinOf({"1B345", "2B4B6", "34567"});
    m_rules.drawn(spin);
    // Here x counts rows from the bottom and y counts reels from the left: the B in the top row is
    // {2, 1} and those in the middle row are {1, 1} and {1, 3}. The entries go reel by reel, from
    // the bottom up.
    EXPECT_THAT(m_rules.choice(),
                ElementsAre(MatrixPos{.x = 1, .y = 1}, MatrixPos{.x = 2, .y = 1}, MatrixPos{.x = 1, .y = 3}))
        << "two bonus symbols on one reel give it two entries";
    EXPECT_EQ(spin.reelRuns, ReelRuns::FromScatters);
    m_rules.stopped(spin);
    // Reel 1 has two entries but is turned, and listed, once.
    EXPECT_EQ(wildReels(spin), (std::vector<int>{1, 3}));
    EXPECT_TRUE(spin.effects.contains(VozizRules::kBonusReels));
    EXPECT_FALSE(spin.effects.contains(VozizRules::kFreeSpinReels));
    EXPECT_FALSE(spin.effects.contains(EFFECT_BONUS));
}

TEST_F(VozizRulesTest, ASpinThatAwardsFreeSpinsKeepsNoBonusSymbolAndTurnsNoReel) {
    Spin spin = spinOf({"SSS45", "2B456", "34567"});
    // Without the award the bonus symbol on reel 1 would be a valid choice, and the checks below
    // would test another rule.
    ASSERT_TRUE(spin.effects.contains(EFFECT_FREE_SPIN));
    m_rules.drawn(spin);
    EXPECT_THAT(m_rules.choice(), IsEmpty());
    EXPECT_THAT(spin.grid.holding({SYMBOL_BONUS}), IsEmpty());
    m_rules.stopped(spin);
    EXPECT_THAT(wildReels(spin), IsEmpty());
    EXPECT_FALSE(spin.effects.contains(VozizRules::kBonusReels));
}

TEST_F(VozizRulesTest, AFreeSpinTurnsDistinctDrawnReelsAsFarAsTheWeightsGo) {
    // The total of 10 is split evenly between reels 1 and 3, and the other reels weigh nothing.
    m_level.vecSymbolChangeToWildProb = {10, 0, 5, 0, 5, 0};
    struct Case {
        int drawn;
        std::size_t reels;
    };
    // The last case asks for four reels where only two have weight, so the draw has to end at two
    // instead of repeating a reel.
    for (const auto& [drawn, reels] : {Case{0, 0}, Case{1, 1}, Case{2, 2}, Case{4, 2}}) {
        m_level.vecRandomFSBonusChangeBigWild = always(drawn);
        Spin spin = spinOf({"1B345", "23456", "34567"}, SpinKind::Free, 5);
        m_rules.drawn(spin);
        EXPECT_THAT(spin.grid.holding({SYMBOL_BONUS}), IsEmpty()) << "free spins keep no bonus symbol";
        std::set<int> distinct;
        for (const MatrixPos& entry : m_rules.choice()) {
            // The entry stands for a whole reel, so its row stays 0.
            EXPECT_EQ(entry.x, 0);
            EXPECT_TRUE(entry.y == 1 || entry.y == 3) << "only the reels that the row weighs";
            distinct.insert(entry.y);
        }
        EXPECT_EQ(distinct.size(), reels) << drawn;
        // The same size as the set of distinct reels means that no reel was entered twice.
        EXPECT_EQ(m_rules.choice().size(), reels);
        m_rules.stopped(spin);
        EXPECT_EQ(spin.effects.contains(VozizRules::kFreeSpinReels), reels > 0);
        EXPECT_EQ(wildReels(spin).size(), reels);
    }
}

TEST_F(VozizRulesTest, AFreeSpinThatAwardsMoreTurnsNoReel) {
    // This row asks for two reels, so an empty choice can only be due to the award.
    m_level.vecRandomFSBonusChangeBigWild = always(2);
    m_level.vecSymbolChangeToWildProb = always(2);
    Spin spin = spinOf({"SSSB5", "23456", "34567"}, SpinKind::Free, 5);
    m_rules.drawn(spin);
    EXPECT_THAT(m_rules.choice(), IsEmpty());
    EXPECT_THAT(spin.grid.holding({SYMBOL_BONUS}), IsEmpty());
}

TEST_F(VozizRulesTest, AnOwedBigWinIsLeftForTheNextMachineThatBuildsIt) {
    for (const SpinKind kind : {SpinKind::Paid, SpinKind::Free}) {
        Spin spin = spinOf({"SSS45", "23456", "3456B"}, kind, kind == SpinKind::Free ? 5 : 0);
        spin.bigWinOwed = true;
        // Both steps run, because neither the draw nor the stop may take the debt.
        drawAndStop(m_rules, spin);
        EXPECT_TRUE(spin.bigWinOwed);
    }
}

} // namespace
