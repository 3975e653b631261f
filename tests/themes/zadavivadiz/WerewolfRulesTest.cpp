// Werewolf's rules on grids that the test writes: the men that a moon brings, the reels they turn into big
// wilds, and the forced big win with its two men.

#include "themes/zadavivadiz/WerewolfRules.h"

#include "tests/themes/common/SpinFixture.h"
#include "themes/common/CellRules.h"

#include <gmock/gmock.h>

#include <set>

using pictures::pictureOf;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

// Checks how a moon, written B, decides what happens to the men on a grid. The drawn step sends
// the drawn men away and places new ones on reels without a moon, and the stopped step turns the
// reels of those men wild and removes the bonus effect. The men's cells pass from the first step
// to the second inside the rules object, so both steps must run on the same one. Tests that repeat
// a random placement build new rules for each trial.
class WerewolfRulesTest : public testing::Test, public pictures::SpinFixture {
public:
    WerewolfRulesTest() : SpinFixture(13) {}

    WerewolfRules m_rules;
};

TEST_F(WerewolfRulesTest, WithoutAMoonTheDrawnMenStayAndNoReelTurns) {
    // The count asks for two men, yet without a moon none may be placed and the drawn ones must
    // stay.
    m_level.vecRandChangeToWildProb = always(2);
    Spin spin = spinOf({"01234", "00000", "12340"});
    drawAndStop(m_rules, spin);
    EXPECT_THAT(pictureOf(spin.grid), ElementsAre("01234", "00000", "12340"));
    EXPECT_THAT(m_rules.getVecExistBonusChangeBigWildPos(), IsEmpty());
    EXPECT_FALSE(spin.effects.contains(WerewolfRules::kWerewolves));
}

TEST_F(WerewolfRulesTest, AMoonSendsTheDrawnMenAwayAndItsMenTurnTheirReelsWild) {
    for (int trial = 0; trial < 20; ++trial) {
        SCOPED_TRACE(trial);
        WerewolfRules rules;
        m_level.vecRandChangeToWildProb = always(2);
        Spin spin = spinOf({"01234", "0B000", "12340"});
        rules.drawn(spin);
        const std::vector<MatrixPos>& men = rules.getVecExistBonusChangeBigWildPos();
        ASSERT_THAT(men, SizeIs(2));
        // The reels are gathered before the stop, because the check that they turned wild runs
        // after it. As a set, it would hold one entry if both men shared a reel.
        std::set<int> reels;
        for (const MatrixPos& man : men) {
            EXPECT_NE(man.y, 1) << "never on the moon's reel";
            EXPECT_EQ(spin.grid.at(man), WerewolfRules::kMan);
            reels.insert(man.y);
        }
        EXPECT_THAT(reels, SizeIs(2)) << "one man a reel";
        // The picture holds six drawn men, so finding just two shows that the others were replaced
        // and not merely added to.
        EXPECT_THAT(spin.grid.holding({WerewolfRules::kMan}), SizeIs(2)) << "the drawn men are gone";

        // The effect is added by hand so that its absence after the stop proves that the rules
        // took it away.
        spin.effects.add(EFFECT_BONUS);
        rules.stopped(spin);
        for (const int reel : reels) {
            EXPECT_THAT(spin.grid.holding({SYMBOL_WILD}),
                        testing::IsSupersetOf(rulekit::cellsOfReel(spin.grid, reel)));
        }
        // Two reels of three rows make six wilds, so no other cell may have turned.
        EXPECT_THAT(spin.grid.holding({SYMBOL_WILD}), SizeIs(6));
        EXPECT_TRUE(spin.effects.contains(WerewolfRules::kWerewolves));
        EXPECT_FALSE(spin.effects.contains(EFFECT_BONUS)) << "the moon opens no bonus game";
    }
}

TEST_F(WerewolfRulesTest, NoMenComeOnASpinThatAwardsFreeSpinsOrDrawsNoneAndTheLinesPayTheGridShown) {
    m_level.vecRandChangeToWildProb = always(2);
    Spin awards = spinOf({"SSS34", "0B000", "12340"});
    // Confirms that the three scatters really award free spins; otherwise the empty list below
    // would not show that the award keeps the men away.
    ASSERT_GT(awards.freeSpins.awarded, 0);
    m_rules.drawn(awards);
    EXPECT_THAT(m_rules.getVecExistBonusChangeBigWildPos(), IsEmpty());

    // The drawn men of the middle line won before they were sent away; the spin pays what is shown.
    m_level.vecRandChangeToWildProb = always(0);
    Spin none = spinOf({"12345", "00000", "2345B"});
    // The row of five men must have paid at first, or the later check on the wins would prove
    // nothing.
    ASSERT_FALSE(none.wins.empty());
    m_rules.drawn(none);
    EXPECT_FALSE(none.grid.shows(WerewolfRules::kMan));
    for (const LineInfoTag& win : none.wins) {
        EXPECT_NE(win.symbolType, WerewolfRules::kMan);
    }
    // The bonus effect must go even when no man came and no reel turns.
    none.effects.add(EFFECT_BONUS);
    m_rules.stopped(none);
    EXPECT_FALSE(none.effects.contains(EFFECT_BONUS));
    EXPECT_FALSE(none.effects.contains(WerewolfRules::kWerewolves));
}

TEST_F(WerewolfRulesTest, AMoonOnEveryReelLeavesNoReelForAManAndTheSpinGoesOn) {
    // Two men are asked for, but a man may not stand on a moon's reel and all five reels have one.
    // Placement has to end with an empty list instead of searching on.
    m_level.vecRandChangeToWildProb = always(2);
    Spin spin = spinOf({"12345", "BBBBB", "23456"});
    m_rules.drawn(spin);
    EXPECT_THAT(m_rules.getVecExistBonusChangeBigWildPos(), IsEmpty());
}

TEST_F(WerewolfRulesTest, AnOwedBigWinIsWrittenOnItsOwnSpinWithTwoMenOffReelThree) {
    for (int trial = 0; trial < 20; ++trial) {
        SCOPED_TRACE(trial);
        WerewolfRules rules;
        // With a count of 0 and no moon or man in the picture, the moon and the two men found
        // below can come only from the forced grid.
        m_level.vecRandChangeToWildProb = always(0);
        Spin spin = spinOf({"12345", "23456", "34567"});
        spin.bigWinOwed = true;
        rules.drawn(spin);
        EXPECT_FALSE(spin.bigWinOwed);
        // The win is finished within the spin that owed it, with nothing held over for a later
        // one.
        EXPECT_FALSE(rules.getIsInBigWin(spin));
        // Both grids hold one moon, on the last reel.
        ASSERT_THAT(rules.getVecMatrixBonusSymbolPos(), SizeIs(1));
        EXPECT_EQ(rules.getVecMatrixBonusSymbolPos().front().y, 4);
        const std::vector<MatrixPos>& men = rules.getVecExistBonusChangeBigWildPos();
        ASSERT_THAT(men, SizeIs(2));
        for (const MatrixPos& man : men) {
            // With the free reel and the moon's reel 4 both excluded, the two men have only three
            // reels left to stand on.
            EXPECT_NE(man.y, WerewolfRules::kBigWinFreeReel);
            EXPECT_NE(man.y, 4);
        }
        rules.stopped(spin);
        EXPECT_FALSE(spin.wins.empty());
    }
}

} // namespace
