// RereriNew's rules on grids that the test writes: the free spins' wild reel, the 9 beside it that turns its
// reel wild too, and the forced big win on its chosen free spin; and the pick bonus's numbers.

#include "themes/rererinew/RereriNewRules.h"

#include "tests/themes/common/SpinFixture.h"
#include "themes/rererinew/RereriNewBonusRules.h"

#include <gmock/gmock.h>

using pictures::pictureOf;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

// Pins the reel and pairing draws through m_level, hands pictured spins to the rules and checks
// the grid, the effects and the cells that the rules remember. The rows have to be pinned before
// drawn runs, since that hook lays the wild reel and the 9. A test calls drawn and stopped apart
// when it looks at the state between them, because the 9's reel turns wild only at the stop. The
// last test needs no spin: it checks the pick bonus's arithmetic on plain numbers.
class RereriNewRulesTest : public testing::Test, public pictures::SpinFixture {
public:
    RereriNewRulesTest() : SpinFixture(17) {}
    /// Pairs or not, with the wild reel drawn at `reel`.
    void drawWildReel(int reel, bool pairs) {
        m_level.vecRandomOneBoolTag = always(pairs ? 1 : 0);
        // Both reel rows get the same reel, so the result does not hang on which of them the rules
        // read.
        m_level.vecSymbolShowCol = always(reel);
        m_level.vecSymbolShowColFreeSpin = always(reel);
    }

    RereriNewRules m_rules;
};

TEST_F(RereriNewRulesTest, OutsideFreeSpinsTheGridIsLeftAsDrawn) {
    // Pairing is pinned on, so only the paid kind of the spin can explain the untouched grid.
    drawWildReel(2, true);
    Spin spin = spinOf({"W1034", "00000", "2W340"});
    drawAndStop(m_rules, spin);
    EXPECT_THAT(pictureOf(spin.grid), ElementsAre("W1034", "00000", "2W340"));
    EXPECT_FALSE(spin.effects.contains(RereriNewRules::kTwoReels));
}

TEST_F(RereriNewRulesTest, AFreeSpinHasOneWildReelAndNoNineBesideIt) {
    drawWildReel(2, false);
    Spin spin = spinOf({"00004", "10201", "2W340"}, SpinKind::Free, 3);
    m_rules.drawn(spin);
    EXPECT_EQ(m_rules.bigWildReel(), 2);
    // The picture's own wild stands on reel 1, so equality with reel 2's cells shows both that
    // reel 2 is wholly wild and that the other wild was replaced.
    EXPECT_EQ(spin.grid.holding({SYMBOL_WILD}), rulekit::cellsOfReel(spin.grid, 2)) << "the drawn wilds go";
    for (const int reel : {1, 3}) {
        EXPECT_FALSE(spin.grid.reelShows(reel, RereriNewRules::kNine)) << reel;
    }
    EXPECT_TRUE(spin.grid.reelShows(0, RereriNewRules::kNine)) << "a 9 further off stays";
    m_rules.stopped(spin);
    EXPECT_THAT(m_rules.getvecSymbol9Store(), IsEmpty());
    EXPECT_EQ(m_rules.getBigWildIdxStore(), 2);
    EXPECT_FALSE(spin.effects.contains(RereriNewRules::kTwoReels));
}

TEST_F(RereriNewRulesTest, APairedFreeSpinLaysANineBesideTheWildReelWhichTurnsWildAtTheStop) {
    const struct {
        int wildReel;
        int neighbour;
    } cases[] = {{0, 1}, {4, 3}};
    // An edge reel has a single neighbour, 0 beside 1 and 4 beside 3, so the 9's reel is known
    // without pinning another draw.
    for (const auto& c : cases) {
        RereriNewRules rules;
        drawWildReel(c.wildReel, true);
        Spin spin = spinOf({"12345", "23456", "34567"}, SpinKind::Free, 3);
        rules.drawn(spin);
        ASSERT_THAT(rules.symbol9Cells(), SizeIs(1));
        EXPECT_EQ(rules.symbol9Cells().front().y, c.neighbour);
        EXPECT_EQ(spin.grid.at(rules.symbol9Cells().front()), RereriNewRules::kNine);

        rules.stopped(spin);
        // Two reels of three rows: 3 wilds from the draw and 3 more from the 9's reel.
        EXPECT_THAT(spin.grid.holding({SYMBOL_WILD}), SizeIs(6));
        EXPECT_TRUE(spin.effects.contains(RereriNewRules::kTwoReels));
        EXPECT_EQ(rules.getvecSymbol9Store(), rules.symbol9Cells());
    }
}

TEST_F(RereriNewRulesTest, NoNineOnAFreeSpinThatAwardsMoreOrShowsThreeBonusSymbols) {
    // The scatters below stand on reels 1 to 3 and the bonuses on reels 2 to 4, so a wild reel 0
    // covers none of them.
    drawWildReel(0, true);
    for (const pictures::Picture& picture :
         {pictures::Picture{"12345", "2SSS6", "34567"}, pictures::Picture{"12B45", "234B6", "3456B"}}) {
        RereriNewRules rules;
        Spin spin = spinOf(picture, SpinKind::Free, 3);
        rules.drawn(spin);
        EXPECT_THAT(rules.symbol9Cells(), IsEmpty()) << picture.front();
    }
}

TEST_F(RereriNewRulesTest, AnOwedBigWinIsWrittenOnTheChosenFreeSpinOnReelZeroOrOneAndPairs) {
    // With reel 3 and no pairs pinned, a wild reel 0 or 1 with a 9 can only come from the big win.
    drawWildReel(3, false);
    Spin trigger = spinOf({"S2345", "2S456", "34S67"});
    trigger.bigWinOwed = true;
    m_rules.drawn(trigger);
    // The draw takes the debt over from the spin: the flag is cleared and the list gains the count
    // of free spins left at which to pay.
    EXPECT_FALSE(trigger.bigWinOwed);
    ASSERT_THAT(m_rules.bigWins().vecBigWinTimes(), SizeIs(1));
    const int chosen = m_rules.bigWins().vecBigWinTimes().front();

    for (int left = 5; left >= 1; --left) {
        Spin spin = spinOf({"S1S34", "23456", "34567"}, SpinKind::Free, left);
        m_rules.drawn(spin);
        if (left != chosen) {
            EXPECT_EQ(m_rules.bigWildReel(), 3);
            continue;
        }
        EXPECT_THAT(m_rules.bigWildReel(), testing::AnyOf(0, 1));
        // The scatters stand on reels 0 and 2, so one wild reel could hide at most one of them.
        EXPECT_FALSE(spin.grid.shows(SYMBOL_SCATTER)) << "the pattern covers the window";
        EXPECT_THAT(m_rules.symbol9Cells(), SizeIs(1));
    }
    EXPECT_THAT(m_rules.bigWins().vecBigWinTimes(), IsEmpty());
}

TEST(RereriNewBonusRulesTest, APickOfNothingPaysTheBetAndAmountsShortenAboveAMillion) {
    EXPECT_EQ(RereriNewBonusRules::win(0, 500), 500);
    EXPECT_EQ(RereriNewBonusRules::win(28, 500), 14000);
    EXPECT_EQ(RereriNewBonusRules::shortAmount(2'500'000), "2500K");
    EXPECT_EQ(RereriNewBonusRules::shortAmount(1'500'000'000), "1500M");
    // Exactly a million is still written in full; 2,500,000 above it drops three digits and
    // becomes 2500K.
    EXPECT_EQ(RereriNewBonusRules::shortAmount(1'000'000), "1,000,000");
}

} // namespace
