// Rureru's rules on grids that the test draws: the pairs placed before the reels run, their reels paid wild
// at the stop, and the chance pairs broken.

#include "themes/rureru/RureruRules.h"

#include "tests/themes/common/SpinFixture.h"

#include <gmock/gmock.h>

#include <algorithm>

using pictures::pictureOf;
using testing::ElementsAre;

namespace {

// Tests set the level's rows, let the rules rewrite a spin's grid in drawn and again in stopped,
// and compare pictures, pairs, wins and effects after either step. The order matters, because the
// pairs that drawn records are what stopped turns wild. Wins are checked by pricing a copy of the
// grid again, so a rule that rewrites a cell and leaves the old wins standing is caught. In a
// picture a string is a row and a character a reel; in a cell x is the row and y the reel.
class RureruRulesTest : public testing::Test, public pictures::SpinFixture {
public:
    RureruRulesTest() : SpinFixture(5) {}

    /// The wins of the spin's grid as it stands, priced afresh.
    static std::vector<int> pricedAgain(const Spin& spin) {
        // Pricing works on a copy, so the wins that the rules left on the spin survive for the
        // comparison.
        Spin copy = spin;
        copy.evaluateLines();
        return matches(copy);
    }
    static std::vector<int> matches(const Spin& spin) {
        std::vector<int> counts;
        for (const LineInfoTag& win : spin.wins) {
            counts.push_back(win.lineIndex * 10 + win.matchCount);
        }
        return counts;
    }

    RureruRules m_rules;
};

TEST_F(RureruRulesTest, APairIsPlacedBeforeTheReelsRunAndPaysWildWithItsSetPieceWhenALineCrossesIt) {
    m_level.vecPairSymbolProb = always(1);
    // The reel drawn is the right one of the pair, which shows 0, and its left neighbour shows 1.
    // A draw of 2 therefore writes reels 1 and 2, and the row "34567" becomes "31067".
    m_level.vecSpecialShowColProb = always(2);
    Spin spin = spinOf({"34567", "45678", "56781"});
    m_rules.drawn(spin);
    EXPECT_THAT(pictureOf(spin.grid), ElementsAre("31067", "41078", "51081"));
    ASSERT_EQ(m_rules.pairs().size(), 1U);
    EXPECT_EQ(m_rules.pairs().front(), (ChangeWildPair{.first = {0, 1}, .second = {0, 2}}));
    EXPECT_EQ(m_rules.specialReel(), 2);

    m_rules.stopped(spin);
    EXPECT_THAT(pictureOf(spin.grid), ElementsAre("3WW67", "4WW78", "5WW81"));
    EXPECT_EQ(spin.wins.size(), 3U) << "every row pays three through the pair";
    EXPECT_EQ(matches(spin), pricedAgain(spin));
    EXPECT_TRUE(spin.effects.contains(RureruRules::kPair));
}

TEST_F(RureruRulesTest, APairThatNoWinningLineCrossesIsPaidWildWithoutItsSetPiece) {
    m_level.vecPairSymbolProb = always(1);
    // A draw of 4 puts the pair on reels 3 and 4. The row "123WW" already breaks between reels 0
    // and 1, so its run never reaches a wild.
    m_level.vecSpecialShowColProb = always(4);
    Spin spin = spinOf({"12345", "23456", "34567"});
    drawAndStop(m_rules, spin);
    EXPECT_THAT(pictureOf(spin.grid), ElementsAre("123WW", "234WW", "345WW"));
    EXPECT_TRUE(spin.wins.empty());
    EXPECT_FALSE(spin.effects.contains(RureruRules::kPair)) << "nothing holds the lines back";
}

TEST_F(RureruRulesTest, AChancePairIsBrokenAndTheGridShownIsTheOnePaid) {
    struct Case {
        const char* name;
        bool awardsFreeSpins;
    };
    for (const Case& c :
         {Case{"a paid spin without pairs", false}, Case{"a spin that awards free spins", true}}) {
        // The second case asks for two pairs and must still place none, because the spin awards
        // free spins. Both cases start with reel 0 full of 1s and reel 1 full of 0s by chance.
        m_level.vecPairSymbolProb = always(c.awardsFreeSpins ? 2 : 0);
        m_level.vecSpecialShowColProb = always(3);
        Spin spin = spinOf({"10234", "10567", "10881"});
        if (c.awardsFreeSpins) {
            spin.effects.add(EFFECT_FREE_SPIN);
        }
        m_rules.drawn(spin);
        EXPECT_FALSE(RureruRules::getColIsAllJulie(spin.grid, 0) &&
                     RureruRules::getColIsAllRomeo(spin.grid, 1))
            << c.name;
        EXPECT_TRUE(m_rules.pairs().empty()) << c.name;
        EXPECT_EQ(matches(spin), pricedAgain(spin)) << c.name << ": the pay follows the broken cell";
        const auto broken = spin.grid.holding({SYMBOL_SCORE_7, SYMBOL_SCORE_6, SYMBOL_SCORE_5, SYMBOL_SCORE_4,
                                               SYMBOL_SCORE_3, SYMBOL_SCORE_2, SYMBOL_SCORE_1});
        // As drawn, reels 0 and 1 hold nothing but 1s and 0s, which the list above leaves out, so
        // a hit on either reel is a cell that the rules rewrote.
        EXPECT_TRUE(std::ranges::any_of(broken, [](const MatrixPos& cell) { return cell.y <= 1; })) << c.name;

        m_rules.stopped(spin);
        EXPECT_FALSE(spin.grid.shows(SYMBOL_WILD)) << c.name;
        EXPECT_FALSE(spin.effects.contains(RureruRules::kPair)) << c.name;
    }
}

TEST_F(RureruRulesTest, PairsNeverShareARureruReelAndADrawWithNoRoomLeftPlacesNoMore) {
    // Only reel 2 is weighted: the second pair would need reel 1 again, so the first is all there is.
    m_level.vecPairSymbolProb = always(3);
    m_level.vecSpecialShowColProb = always(2);
    Spin narrow = spinOf({"34567", "45678", "56782"});
    m_rules.drawn(narrow);
    EXPECT_EQ(m_rules.pairs().size(), 1U);

    m_level.vecPairSymbolProb = always(4);
    // The first number is the row's total, and the weights of reels 0 to 4 follow. Reel 0 weighs
    // nothing, since a pair's right reel needs a neighbour on its left.
    m_level.vecSpecialShowColProb = {100, 0, 25, 25, 25, 25};
    for (int trial = 0; trial < 40; ++trial) {
        RureruRules rules;
        Spin spin = spinOf({"34567", "45678", "56782"});
        rules.drawn(spin);
        ASSERT_FALSE(rules.pairs().empty());
        std::vector<int> rureruReels;
        for (const ChangeWildPair& pair : rules.pairs()) {
            EXPECT_GE(pair.first.y, 0);
            EXPECT_EQ(pair.second.y, pair.first.y + 1);
            // The reel is looked up before it is added, so it is compared with the earlier pairs
            // and not with itself.
            EXPECT_EQ(std::ranges::count(rureruReels, pair.first.y), 0);
            rureruReels.push_back(pair.first.y);
        }
        EXPECT_TRUE(RureruRules::getColIsAllRomeo(spin.grid, rules.specialReel()));
        rules.stopped(spin);
        for (const ChangeWildPair& pair : rules.pairs()) {
            EXPECT_TRUE(spin.grid.reelShows(pair.first.y, SYMBOL_WILD));
            EXPECT_FALSE(spin.grid.reelShows(pair.second.y, RureruRules::kRomeo));
        }
    }
}

TEST_F(RureruRulesTest, FreeSpinsDrawTheirCountFromTheirOwnRow) {
    m_level.vecPairSymbolProb = always(0);
    m_level.vecFsPairSymbolProb = always(1);
    m_level.vecSpecialShowColProb = always(1);
    Spin spin = spinOf({"34567", "45678", "56782"}, SpinKind::Free, 5);
    m_rules.drawn(spin);
    EXPECT_THAT(pictureOf(spin.grid), ElementsAre("10567", "10678", "10782"));
    Spin paid = spinOf({"34567", "45678", "56782"});
    // The same rules object has just placed a pair for the free spin. The paid spin reads the row
    // set to 0, and the old pair must be gone as well.
    m_rules.drawn(paid);
    EXPECT_TRUE(m_rules.pairs().empty());
}

} // namespace
