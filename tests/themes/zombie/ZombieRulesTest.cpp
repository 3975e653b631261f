// Zombie's rules on grids that the test writes: which wilds are zombies, what each bites, and the free spins'
// middle zombie and girls.

#include "themes/zombie/ZombieRules.h"

#include "tests/themes/common/SpinFixture.h"

#include <gmock/gmock.h>

#include <cstdlib>

using pictures::pictureOf;
using testing::AllOf;
using testing::ElementsAre;
using testing::Ge;
using testing::Le;

namespace {

// Follows wilds from the draw to the stop. drawn() picks the zombies and the cell that each one
// bites, without turning the bitten cells wild yet; stopped() turns them wild, queues the bite
// effect and fills what shown() reports. The list of bites runs parallel to the list of zombies,
// with kNoPos for a zombie that bites nothing. Free spins add a zombie in the middle and turn
// girls on other reels.
class ZombieRulesTest : public testing::Test, public pictures::SpinFixture {
public:
    ZombieRulesTest() : SpinFixture(5) {}

    ZombieRules m_rules;
};

TEST_F(ZombieRulesTest, TheFirstThreeWildsInRowOrderAreZombiesAndTheOthersBecomeLowSymbols) {
    // The strings run from the top row down, while x counts from the bottom: "WW123" is row 0 and
    // gives the first two zombies, "45W67" the third. The top row's two wilds come too late and
    // are replaced.
    Spin spin = spinOf({"W1W23", "45W67", "WW123"});
    m_rules.drawn(spin);
    EXPECT_THAT(m_rules.zombies(),
                ElementsAre(MatrixPos{.x = 0, .y = 0}, MatrixPos{.x = 0, .y = 1}, MatrixPos{.x = 1, .y = 2}));
    EXPECT_THAT(spin.grid.at({.x = 2, .y = 0}), AllOf(Ge(5), Le(8)));
    EXPECT_THAT(spin.grid.at({.x = 2, .y = 2}), AllOf(Ge(5), Le(8)));
    EXPECT_EQ(m_rules.bitten().size(), 3U) << "one entry a zombie";
}

TEST_F(ZombieRulesTest, ZombiesBiteHumansFirstNeverOneCellTwiceAndTheBittenTurnWildAtTheStop) {
    for (int trial = 0; trial < 20; ++trial) {
        ZombieRules rules;
        // The zombies stand at row 1 on reels 1 and 3, and the girl, the 0 on reel 2 of the bottom
        // row, touches both. The first zombie takes her, so the second has to choose among its
        // other neighbours.
        Spin spin = spinOf({"34567", "3W5W7", "34067"});
        rules.drawn(spin);
        ASSERT_EQ(rules.bitten().size(), 2U);
        EXPECT_EQ(rules.bitten()[0], (MatrixPos{.x = 0, .y = 2})) << "the only girl beside the first zombie";
        const MatrixPos second = rules.bitten()[1];
        EXPECT_NE(second, rules.bitten()[0]);
        EXPECT_LE(std::abs(second.x - 1), 1) << "beside the second zombie";
        EXPECT_LE(std::abs(second.y - 3), 1);
        // This also shows that a zombie's own cell is never the one bitten, since that cell is
        // already wild.
        EXPECT_NE(spin.grid.at(second), SYMBOL_WILD) << "not wild before the stop";
        EXPECT_NE(spin.grid.at(rules.bitten()[0]), SYMBOL_WILD);

        rules.stopped(spin);
        EXPECT_EQ(spin.grid.at(rules.bitten()[0]), SYMBOL_WILD);
        EXPECT_EQ(spin.grid.at(second), SYMBOL_WILD);
        EXPECT_TRUE(spin.effects.contains(ZombieRules::kBite));
        EXPECT_EQ(rules.shown().zombies, rules.zombies());
        EXPECT_FALSE(rules.shown().inFreeSpins);
    }
}

TEST_F(ZombieRulesTest, AZombieWithOnlyScattersBesideItWhileFreeSpinsAreAwardedBitesNothing) {
    // The zombie in the bottom left corner has just three neighbours, all scatters of the award;
    // turning one wild would take it from the award.
    Spin spin = spinOf({"12345", "SSS45", "WS345"});
    ASSERT_TRUE(spin.effects.contains(EFFECT_FREE_SPIN));
    m_rules.drawn(spin);
    EXPECT_THAT(m_rules.bitten(), ElementsAre(ZombieRules::kNoPos));
    m_rules.stopped(spin);
    EXPECT_THAT(pictureOf(spin.grid), ElementsAre("12345", "SSS45", "WS345"));
    EXPECT_TRUE(spin.effects.contains(ZombieRules::kBite)) << "the zombie still shakes its bottle";

    // Without free spins to award, a scatter is as biteable as any other cell.
    ZombieRules rules;
    // Two scatters are too few for an award, so no neighbour is barred.
    Spin plain = spinOf({"12345", "S1345", "WS345"});
    ASSERT_FALSE(plain.effects.contains(EFFECT_FREE_SPIN));
    rules.drawn(plain);
    EXPECT_NE(rules.bitten().front(), ZombieRules::kNoPos);
}

TEST_F(ZombieRulesTest, FreeSpinsAddTheMiddleZombieBiteOneGirlAReelAndTurnTheOtherReelsGirls) {
    Spin spin = spinOf({"00234", "12345", "00345"}, SpinKind::Free);
    m_rules.drawn(spin);
    EXPECT_THAT(m_rules.zombies(), ElementsAre(ZombieRules::kMiddle));
    // The middle cell was drawn as a 3; the zombie is written over it before the stop.
    EXPECT_EQ(spin.grid.at(ZombieRules::kMiddle), SYMBOL_WILD);
    // Of the two girls beside it on reel 1, the first in its order (above and to the left) is biteable.
    EXPECT_THAT(m_rules.bitten(), ElementsAre(MatrixPos{.x = 2, .y = 1}));

    m_rules.stopped(spin);
    // Only the girl at the top of reel 1 is in bitten(); the two on reel 0 turn wild at the stop
    // without an entry there.
    EXPECT_THAT(pictureOf(spin.grid), ElementsAre("WW234", "12W45", "W0345"))
        << "reel 0's girls turn too; reel 1 keeps its other girl";
    EXPECT_TRUE(m_rules.shown().inFreeSpins);
}

TEST_F(ZombieRulesTest, ASpinWithoutWildsQueuesNothingAndChangesNothing) {
    // The spin is a paid one because a free spin would place the middle zombie, and there would be
    // a wild after all.
    Spin spin = spinOf({"12345", "23456", "34567"});
    drawAndStop(m_rules, spin);
    EXPECT_FALSE(m_rules.getHaveWild());
    EXPECT_THAT(pictureOf(spin.grid), ElementsAre("12345", "23456", "34567"));
    EXPECT_FALSE(spin.effects.contains(ZombieRules::kBite));
}

} // namespace
