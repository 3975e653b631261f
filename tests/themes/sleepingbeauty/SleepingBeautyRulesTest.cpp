// SleepingBeauty's rules on grids that the test writes: each bonus symbol paired with a 9 on another reel,
// the pair turning wild at the stop (the partner's whole reel in free spins), and the free spins' own bonus
// symbols.

#include "themes/sleepingbeauty/SleepingBeautyRules.h"

#include "tests/themes/common/SpinFixture.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <set>

using pictures::pictureOf;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

// Plays written grids through SleepingBeautyRules in the order a spin takes: drawn picks the pairs
// and rewrites the symbols, and stopped turns the pairs wild and adds their effect. In a picture
// the first string is the top row, x = 2, and the position in a string is the reel, y. The
// character 0 is the 9 symbol and B a bonus symbol.
class SleepingBeautyRulesTest : public testing::Test, public pictures::SpinFixture {
public:
    // Drawing 1 from this row accepts the pairing; a test that wants it declined sets 0 instead.
    SleepingBeautyRulesTest() : SpinFixture(7) { m_level.vecFsBonusProb = always(1); }

    /// The pairs' reels are all different, and none holds a bonus symbol other than the pair's own.
    static void expectPartnersApart(const SymbolGrid& grid, const std::vector<ChangeWildPair>& pairs) {
        // Collects the partners' reels, so that a second partner on one reel shows up as a failed
        // insert.
        std::set<int> reels;
        for (const ChangeWildPair& pair : pairs) {
            EXPECT_EQ(grid.at(pair.first), SYMBOL_BONUS);
            EXPECT_EQ(grid.at(pair.second), SYMBOL_SCORE_9);
            // This also rules out a partner on its own bonus symbol's reel, since that reel shows
            // a bonus.
            EXPECT_FALSE(grid.reelShows(pair.second.y, SYMBOL_BONUS)) << "reel " << pair.second.y;
            EXPECT_TRUE(reels.insert(pair.second.y).second) << "two partners on reel " << pair.second.y;
        }
        EXPECT_EQ(grid.holding({SYMBOL_SCORE_9}).size(), pairs.size()) << "the only 9s are the partners";
    }

    SleepingBeautyRules m_rules;
};

TEST_F(SleepingBeautyRulesTest, EachBonusGetsAPartnerNineAndBothTurnWildAtTheStop) {
    // The same grid is drawn again and again, so the checks name no exact partner cell. One rules
    // object serves all trials, and pairs left from the trial before would break the count of two.
    for (int trial = 0; trial < 20; ++trial) {
        // Bonus symbols on reels 1 and 0 leave reels 2 to 4 for two partners. The four 9s drawn
        // here must go, or the count of 9s would exceed the pairs.
        Spin spin = spinOf({"0B123", "40567", "B1020"});
        m_rules.drawn(spin);
        ASSERT_THAT(m_rules.pairs(), SizeIs(2));
        expectPartnersApart(spin.grid, m_rules.pairs());
        EXPECT_FALSE(spin.effects.contains(SleepingBeautyRules::kPairWilds)) << "not before the stop";

        m_rules.stopped(spin);
        EXPECT_EQ(m_rules.getPairPos(), m_rules.pairs());
        EXPECT_THAT(spin.grid.holding({SYMBOL_WILD}), SizeIs(4)) << "two cells a pair";
        for (const ChangeWildPair& pair : m_rules.getPairPos()) {
            EXPECT_EQ(spin.grid.at(pair.first), SYMBOL_WILD);
            EXPECT_EQ(spin.grid.at(pair.second), SYMBOL_WILD);
        }
        EXPECT_TRUE(spin.effects.contains(SleepingBeautyRules::kPairWilds));
        // The pay is that of the grid the reels show.
        Spin shown = spinOf(pictureOf(spin.grid));
        // Evaluating the final picture afresh gives the wins to expect, so wins still counted from
        // the grid before the wilds would show as a different number.
        EXPECT_EQ(spin.wins.size(), shown.wins.size());
    }
}

TEST_F(SleepingBeautyRulesTest, ADeclinedPairingTakesTheNinesAwayAndKeepsTheBonusSymbols) {
    m_level.vecFsBonusProb = always(0);
    Spin spin = spinOf({"0B123", "40567", "01020"});
    m_rules.drawn(spin);
    EXPECT_TRUE(m_rules.bonusPresent());
    EXPECT_THAT(m_rules.pairs(), IsEmpty());
    EXPECT_THAT(spin.grid.holding({SYMBOL_SCORE_9}), IsEmpty());
    // The bonus stands in the first string, which is row 2, because rows count from the bottom.
    EXPECT_THAT(spin.grid.holding({SYMBOL_BONUS}), ElementsAre(MatrixPos{.x = 2, .y = 1}));
    // With no pairs to turn, the stop must add neither wilds nor the effect.
    m_rules.stopped(spin);
    EXPECT_THAT(spin.grid.holding({SYMBOL_WILD}), IsEmpty());
    EXPECT_FALSE(spin.effects.contains(SleepingBeautyRules::kPairWilds));

    // A grid without bonus symbols keeps its 9s.
    Spin plain = spinOf({"01123", "40567", "01020"});
    m_rules.drawn(plain);
    EXPECT_FALSE(m_rules.bonusPresent());
    // One 9 in the top row, one in the middle and three in the bottom make five.
    EXPECT_THAT(plain.grid.holding({SYMBOL_SCORE_9}), SizeIs(5));
}

TEST_F(SleepingBeautyRulesTest, BonusSymbolsBeyondTheOpenReelsTurnIntoPaySymbols) {
    // Three bonus symbols on reels 0, 1 and 2 leave reels 3 and 4 for partners.
    for (int trial = 0; trial < 20; ++trial) {
        // Three bonus symbols want three partners but two reels are open, so one bonus has to give
        // way. Which one goes is left open.
        Spin spin = spinOf({"B1234", "2B345", "34B56"});
        m_rules.drawn(spin);
        ASSERT_THAT(m_rules.pairs(), SizeIs(2));
        std::vector<int> reels;
        for (const ChangeWildPair& pair : m_rules.pairs()) {
            reels.push_back(pair.second.y);
        }
        // The order of the pairs is not part of the rule, so the reels are sorted before they are
        // compared.
        std::ranges::sort(reels);
        EXPECT_THAT(reels, ElementsAre(3, 4));
        EXPECT_THAT(spin.grid.holding({SYMBOL_BONUS}), SizeIs(2));
    }
}

TEST_F(SleepingBeautyRulesTest, OnASpinThatWinsFreeSpinsNoPartnerLandsBesideAScatter) {
    for (int trial = 0; trial < 20; ++trial) {
        // Scatters hold reels 0 to 2 and the bonus holds reel 3, which leaves reel 4.
        Spin spin = spinOf({"SSS34", "234B6", "34567"});
        ASSERT_TRUE(spin.effects.contains(EFFECT_FREE_SPIN));
        m_rules.drawn(spin);
        ASSERT_THAT(m_rules.pairs(), SizeIs(1));
        EXPECT_EQ(m_rules.pairs().front().second.y, 4) << "the only reel without a scatter or bonus";
    }
}

TEST_F(SleepingBeautyRulesTest, FreeSpinsPlaceTheirOwnBonusSymbolsAndTurnThePartnersReelsWild) {
    // One bonus symbol is placed on the free spin, and the next row's 1 makes its partner's whole
    // reel turn wild.
    m_level.vecRandomChangeSymbolProb = always(1);
    m_level.vecRandomChangeBigPro = always(1);
    for (int trial = 0; trial < 20; ++trial) {
        Spin spin = spinOf({"B1234", "2B345", "34567"}, SpinKind::Free, 5);
        m_rules.drawn(spin);
        const std::vector<MatrixPos> bonuses = spin.grid.holding({SYMBOL_BONUS});
        ASSERT_THAT(bonuses, SizeIs(1)) << "the draw's two went; one was placed";
        ASSERT_THAT(m_rules.pairs(), SizeIs(1));
        // A copy, so the checks after the stop do not depend on what the stop does to the list.
        const ChangeWildPair pair = m_rules.pairs().front();
        EXPECT_EQ(pair.first, bonuses.front());
        expectPartnersApart(spin.grid, m_rules.pairs());

        m_rules.stopped(spin);
        for (const MatrixPos& cell : rulekit::cellsOfReel(spin.grid, pair.second.y)) {
            EXPECT_EQ(spin.grid.at(cell), SYMBOL_WILD);
        }
        EXPECT_EQ(spin.grid.at(pair.first), SYMBOL_WILD);
        EXPECT_TRUE(spin.effects.contains(SleepingBeautyRules::kPairBigWilds));
        EXPECT_FALSE(spin.effects.contains(SleepingBeautyRules::kPairWilds));
    }
    // A count of 0 leaves the free spin without bonus symbols, priced for what it shows.
    m_level.vecRandomChangeSymbolProb = always(0);
    // Pairing is still accepted here, so it is the count of 0 that clears the three drawn bonus
    // symbols.
    Spin none = spinOf({"BBB34", "2B345", "34567"}, SpinKind::Free, 5);
    m_rules.drawn(none);
    EXPECT_THAT(none.grid.holding({SYMBOL_BONUS}), IsEmpty());
    EXPECT_EQ(none.wins.size(), spinOf(pictureOf(none.grid), SpinKind::Free, 5).wins.size());
    m_rules.stopped(none);
    EXPECT_FALSE(none.effects.contains(SleepingBeautyRules::kPairBigWilds));
}

} // namespace
