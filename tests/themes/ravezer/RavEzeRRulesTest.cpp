// RavEzeR's rules on grids that the test writes: the drawn wilds go, wilds drop onto distinct drawn reels,
// the money boxes pay half the total bet each, and three scatters start the scatters' show only in the base
// game.

#include "themes/ravezer/RavEzeRRules.h"

#include "tests/themes/common/SpinFixture.h"

#include <gmock/gmock.h>

#include <set>

using testing::Each;
using testing::ElementsAre;

namespace {

class RavEzeRRulesTest : public testing::Test, public pictures::SpinFixture {
public:
    RavEzeRRulesTest() : SpinFixture(24) {
        m_level.vecRandomColumnProb = always(0);
        m_level.vecRandomColumnFreeProb = always(0);
        m_level.vecRandomOneColumnProb = {1, 0, 1, 1, 1, 1, 1};
        m_level.vecRandomOneRowSymbolProb = always(1);
        m_level.vecRandomChangeSymbolProb = always(0);
    }

    RavEzeRRules m_rules;
};

// A spin draws a pay symbol for each wild it was drawn with, how many reels, each reel in turn, and then for
// each reel in the order drawn: its count of wilds, the money box, and the row of a lone wild.
TEST_F(RavEzeRRulesTest, TheDropsTakeTheirDrawsInTheirOrder) {
    m_level.vecRandomColumnProb = always(2);
    m_level.vecRandomOneColumnProb = {2, 0, 1, 1};
    m_level.vecRandomChangeSymbolProb = always(1);
    constexpr std::uint32_t kUnused = 999;
    // The wild becomes a 4; reels 1 and then 0, each a lone wild with a money box: on the top row, then the
    // bottom one.
    m_random.script({4, 0, 1, 0, 0, 0, 2, 0, 0, 0, kUnused});
    Spin spin = spinOf({"12345", "2W456", "34567"});
    m_rules.drawn(spin);
    EXPECT_EQ(pictures::pictureOf(spin.grid), (pictures::Picture{"1W345", "24456", "W4567"}));
    EXPECT_EQ(m_random.scriptedLeft(), 1U) << "no draw more, and none fewer";
    ASSERT_EQ(m_rules.drops().size(), 2U);
    EXPECT_EQ(m_rules.drops()[0].pos, (MatrixPos{.x = 2, .y = 1}));
    EXPECT_EQ(m_rules.drops()[1].pos, (MatrixPos{.x = 0, .y = 0}));
    EXPECT_TRUE(m_rules.drops()[0].showValue && m_rules.drops()[1].showValue);
}

TEST_F(RavEzeRRulesTest, ASpinDrawnWithWildsKeepsNoneAndNoReelsDropNoneAndAddNothing) {
    Spin spin = spinOf({"W1234", "5W678", "12W45"});
    m_rules.drawn(spin);
    EXPECT_TRUE(spin.grid.holding({SYMBOL_WILD}).empty());
    EXPECT_TRUE(m_rules.drops().empty());
    EXPECT_TRUE(spin.respins.specials.empty());
    m_rules.stopped(spin);
    EXPECT_EQ(m_rules.shown().addMoneyNum, 0);
    EXPECT_TRUE(m_rules.shown().vecMoneyBox.empty());
}

TEST_F(RavEzeRRulesTest, WildsDropOnDistinctDrawnReelsByTheirCountAndThePayFollowsThem) {
    struct Case {
        int wilds;
        std::set<std::set<int>> rowSets; ///< the rows that a reel's wilds may take
    };
    const Case cases[] = {
        {1, {{0}, {1}, {2}}},
        {2, {{0, 1}, {1, 2}}},
        {3, {{0, 1, 2}}},
    };
    for (const Case& c : cases) {
        m_level.vecRandomColumnProb = always(5);
        m_level.vecRandomOneRowSymbolProb = always(c.wilds);
        for (int trial = 0; trial < 10; ++trial) {
            RavEzeRRules rules;
            Spin spin = spinOf({"12345", "23456", "34567"});
            rules.drawn(spin);
            ASSERT_EQ(rules.vecRandomColumn().size(), 5U) << "every reel, each once";
            EXPECT_EQ(std::set<int>(rules.vecRandomColumn().begin(), rules.vecRandomColumn().end()).size(),
                      5U);
            for (int reel = 0; reel < 5; ++reel) {
                std::set<int> rows;
                for (const specialSymbolRaseInfo& drop : rules.drops()) {
                    if (drop.pos.y == reel) {
                        rows.insert(drop.pos.x);
                        EXPECT_EQ(spin.grid.at(drop.pos), SYMBOL_WILD);
                        EXPECT_EQ(drop.value, RavEzeRRules::kWildValue);
                    }
                }
                EXPECT_TRUE(c.rowSets.contains(rows)) << c.wilds << " wilds on reel " << reel;
            }
            EXPECT_EQ(std::ssize(spin.grid.holding({SYMBOL_WILD})), 5 * c.wilds);
            EXPECT_EQ(spin.respins.specials.size(), rules.drops().size()) << "the reels dress them";
            if (c.wilds == 3) {
                EXPECT_EQ(spin.wins.size(), 3U) << "the wilds' rows are priced again";
            }
        }
    }
}

TEST_F(RavEzeRRulesTest, ATableThatWeighsTooFewReelsDropsOnAsManyAsItNamesAndNeverOnReelZeroMinusOne) {
    m_level.vecRandomColumnProb = always(4);
    // Weight on 0 (no reel), 2 and 7 (off the window): only reel 1 can be drawn.
    m_level.vecRandomOneColumnProb = {1, 5, 0, 1, 0, 0, 0, 0, 3};
    Spin spin = spinOf({"12345", "23456", "34567"});
    m_rules.drawn(spin);
    EXPECT_THAT(m_rules.vecRandomColumn(), ElementsAre(1));
}

TEST_F(RavEzeRRulesTest, MoneyBoxesPayHalfTheTotalBetEachRoundedDown) {
    m_level.vecRandomColumnProb = always(1);
    m_level.vecRandomOneColumnProb = always(3); // reel 2
    m_level.vecRandomOneRowSymbolProb = always(3);
    m_level.vecRandomChangeSymbolProb = always(1);
    for (const auto& [bet, added] :
         {std::pair<std::int64_t, std::int64_t>{1'000'000, 1'500'000}, {75, 111}}) {
        RavEzeRRules rules;
        Spin spin = spinOf({"12345", "23456", "34567"});
        spin.bet.total = bet;
        rules.drawn(spin);
        ASSERT_THAT(rules.drops(), Each(testing::Field(&specialSymbolRaseInfo::showValue, true)));
        rules.stopped(spin);
        EXPECT_EQ(rules.shown().addMoneyNum, added) << bet;
        EXPECT_EQ(rules.shown().vecWildPos.size(), 3U);
    }
    // Without the box, the same wilds add nothing.
    m_level.vecRandomChangeSymbolProb = always(0);
    Spin spin = spinOf({"12345", "23456", "34567"});
    spin.bet.total = 500'000;
    drawAndStop(m_rules, spin);
    EXPECT_EQ(m_rules.shown().addMoneyNum, 0);
}

TEST_F(RavEzeRRulesTest, ThreeScattersStartTheShowAndLongRunsInTheBaseGameOnly) {
    Spin base = spinOf({"S2345", "23S56", "3456S"});
    drawAndStop(m_rules, base);
    EXPECT_TRUE(base.effects.contains(RavEzeRRules::kScatterShow));
    EXPECT_EQ(m_rules.nextRuns().normal, RavEzeRRules::kLongRuns.normal);
    EXPECT_EQ(m_rules.shown().vecScatterPos.size(), 3U);

    Spin free = spinOf({"S2345", "23S56", "3456S"}, SpinKind::Free, 5);
    m_rules.drawn(free);
    EXPECT_TRUE(m_rules.isFreeSpinScatter());
    m_rules.stopped(free);
    EXPECT_FALSE(free.effects.contains(RavEzeRRules::kScatterShow));
    EXPECT_EQ(m_rules.nextRuns().normal, RavEzeRRules::kShortRuns.normal);

    // The round's later free spins play no show either, until the screen clears the mark.
    Spin later = spinOf({"S2345", "23456", "3456S"}, SpinKind::Free, 4);
    drawAndStop(m_rules, later);
    EXPECT_FALSE(later.effects.contains(RavEzeRRules::kScatterShow));
    m_rules.clearFreeSpinScatter();
    Spin next = spinOf({"S2345", "23S56", "3456S"});
    drawAndStop(m_rules, next);
    EXPECT_TRUE(next.effects.contains(RavEzeRRules::kScatterShow));
}

} // namespace
