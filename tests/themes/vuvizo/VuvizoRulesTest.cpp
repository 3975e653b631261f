// Vuvizo's rules on grids that the test writes: a bonus symbol's cannon turns drawn cells wild at the stop,
// free spins turn drawn reels wild, and an owed big win writes one of two fixed grids in a chosen free spin
// with two of the first three reels wild. Each spin pays the grid that it shows.

#include "themes/vuvizo/VuvizoRules.h"

#include "tests/themes/common/SpinFixture.h"

#include <gmock/gmock.h>

using pictures::pictureOf;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

namespace {

class VuvizoRulesTest : public testing::Test, public pictures::SpinFixture {
public:
    VuvizoRulesTest() : SpinFixture(61) {}

    /// Whether the spin's wins are those of its grid priced afresh.
    bool paysItsGrid(const Spin& spin, int freeSpinsLeft) {
        const Spin fresh = spinOf(pictureOf(spin.grid), spin.mode.kind, freeSpinsLeft);
        if (fresh.wins.size() != spin.wins.size()) {
            return false;
        }
        for (std::size_t win = 0; win < fresh.wins.size(); ++win) {
            if (fresh.wins[win].lineIndex != spin.wins[win].lineIndex ||
                fresh.wins[win].matchCount != spin.wins[win].matchCount ||
                fresh.wins[win].symbolType != spin.wins[win].symbolType) {
                return false;
            }
        }
        return true;
    }

    VuvizoRules m_rules;
};

// The cannon's draws, in their order: in the base game its count, then each cell among those left, the top
// row first and each row from the last reel; in free spins a pay symbol for each bonus, the count, and each
// reel by the table's weights.
TEST_F(VuvizoRulesTest, TheCannonsTargetsTakeTheirDrawsInTheirOrder) {
    VuvizoRules rules;
    m_level.vecRandChangeToWildProb = always(2);
    constexpr std::uint32_t kUnused = 999;
    // Two targets: the fourth candidate (the top row's reel 1), then the first of those left (its reel 4).
    m_random.script({0, 3, 0, kUnused});
    Spin base = spinOf({"12345", "2B456", "34567"});
    rules.drawn(base);
    EXPECT_EQ(m_random.scriptedLeft(), 1U) << "no draw more, and none fewer";
    rules.stopped(base);
    EXPECT_THAT(rules.getChangeWildStorePos(),
                ElementsAre(MatrixPos{.x = 2, .y = 1}, MatrixPos{.x = 2, .y = 4}));

    m_random.clearScript();
    m_level.vecRandomFSBonusChangeBigWild = always(1);
    m_level.vecSpecialShowColProb = {5, 1, 1, 1, 1, 1};
    // The bonus becomes a 7; one reel, the fourth by weight.
    m_random.script({7, 0, 3, kUnused});
    Spin free = spinOf({"12345", "2B456", "34567"}, SpinKind::Free, 5);
    rules.drawn(free);
    EXPECT_EQ(pictureOf(free.grid)[1], "27456");
    EXPECT_EQ(m_random.scriptedLeft(), 1U) << "no draw more, and none fewer";
    rules.stopped(free);
    EXPECT_THAT(rules.getChangeWildStorePos(), ElementsAre(MatrixPos{.x = 0, .y = 3}));
}

TEST_F(VuvizoRulesTest, ABaseSpinWithoutABonusSymbolChoosesNothingAndQueuesNoCannon) {
    m_level.vecRandChangeToWildProb = always(5);
    Spin spin = spinOf({"12345", "23456", "34567"});
    drawAndStop(m_rules, spin);
    EXPECT_THAT(m_rules.getChangeWildStorePos(), IsEmpty());
    EXPECT_THAT(pictureOf(spin.grid), ElementsAre("12345", "23456", "34567"));
    EXPECT_FALSE(spin.effects.contains(VuvizoRules::kCannon));
}

TEST_F(VuvizoRulesTest, TheCannonTurnsEveryOtherCellWildButSparesBonusesAndTheScattersThatAward) {
    m_level.vecRandChangeToWildProb = always(15);
    for (const bool awards : {true, false}) {
        Spin spin = spinOf({"B2345", "2S456", "3456S"});
        spin.freeSpins.awarded = awards ? 10 : 0;
        m_rules.drawn(spin);
        EXPECT_EQ(pictureOf(spin.grid), (pictures::Picture{"B2345", "2S456", "3456S"}))
            << "the wilds wait for the stop";
        EXPECT_EQ(m_rules.changeWildPos().size(), awards ? 12U : 14U);
        m_rules.stopped(spin);
        EXPECT_FALSE(m_rules.targetsAreReels());
        EXPECT_THAT(pictureOf(spin.grid),
                    awards ? ElementsAre("BWWWW", "WSWWW", "WWWWS") : ElementsAre("BWWWW", "WWWWW", "WWWWW"));
        EXPECT_TRUE(spin.effects.contains(VuvizoRules::kCannon));
        EXPECT_TRUE(paysItsGrid(spin, 0));
    }
}

TEST_F(VuvizoRulesTest, AFreeSpinShowsNoBonusAndTurnsDrawnReelsWildButNotAScatterReelThatAwards) {
    m_level.vecRandomFSBonusChangeBigWild = always(5);
    m_level.vecSpecialShowColProb = {5, 1, 1, 1, 1, 1};
    Spin spin = spinOf({"B2S45", "23456", "3B567"}, SpinKind::Free, 6);
    spin.freeSpins.awarded = 5;
    m_rules.drawn(spin);
    EXPECT_FALSE(spin.grid.shows(SYMBOL_BONUS));
    EXPECT_THAT(m_rules.changeWildPos(), Not(Contains(MatrixPos{.x = 0, .y = 2}))) << "the scatter's reel";
    EXPECT_EQ(m_rules.changeWildPos().size(), 4U);
    m_rules.stopped(spin);
    EXPECT_TRUE(m_rules.targetsAreReels());
    EXPECT_THAT(pictureOf(spin.grid), ElementsAre("WWSWW", "WW4WW", "WW5WW"));
    EXPECT_TRUE(spin.effects.contains(VuvizoRules::kCannon));
}

TEST_F(VuvizoRulesTest, AFreeSpinsReelsTakeOneDrawEachFromTheReelWeights) {
    m_level.vecRandomFSBonusChangeBigWild = always(2);
    m_level.vecSpecialShowColProb = {5, 1, 1, 1, 1, 1};
    Spin spin = spinOf({"12345", "23456", "34567"}, SpinKind::Free, 6);
    // The count, then one draw a reel; the last value is left for what follows.
    m_random.script({0, 3, 1, 4});
    m_rules.drawn(spin);
    EXPECT_THAT(m_rules.changeWildPos(), ElementsAre(MatrixPos{.x = 0, .y = 3}, MatrixPos{.x = 0, .y = 1}));
    EXPECT_EQ(m_random.scriptedLeft(), 1u);
}

TEST_F(VuvizoRulesTest, AFreeSpinThatChoosesNoReelStillPaysTheGridWithItsBonusesReplaced) {
    // The replaced bonus symbols may complete their rows' lines: the pay must follow.
    m_level.vecRandomFSBonusChangeBigWild = always(0);
    for (int spinNumber = 0; spinNumber < 20; ++spinNumber) {
        Spin spin = spinOf({"B1111", "B2222", "B3333"}, SpinKind::Free, 5);
        m_rules.drawn(spin);
        EXPECT_THAT(m_rules.changeWildPos(), IsEmpty());
        EXPECT_FALSE(spin.grid.shows(SYMBOL_BONUS));
        EXPECT_TRUE(paysItsGrid(spin, 5))
            << pictureOf(spin.grid)[0] << " " << pictureOf(spin.grid)[1] << " " << pictureOf(spin.grid)[2];
        m_rules.stopped(spin);
        EXPECT_FALSE(spin.effects.contains(VuvizoRules::kCannon));
    }
}

TEST_F(VuvizoRulesTest, AnOwedBigWinWaitsForItsFreeSpinAndWritesAFixedGridWithTwoWildReels) {
    m_level.vecRandomFSBonusChangeBigWild = always(0);
    m_level.vecSpecialShowColProb = {5, 1, 1, 1, 1, 1};
    // Armed in the base game, and kept owed until it is played.
    Spin base = spinOf({"12345", "23456", "34567"});
    base.bigWinOwed = true;
    m_rules.drawn(base);
    EXPECT_TRUE(m_rules.isInBigWin());
    EXPECT_GE(m_rules.bigWinFreeSpinCount(), 2);
    EXPECT_LE(m_rules.bigWinFreeSpinCount(), 4);
    EXPECT_TRUE(base.bigWinOwed);

    bool played = false;
    for (int tries = 0; tries < 40 && !played; ++tries) {
        Spin spin = spinOf({"12345", "23456", "34567"}, SpinKind::Free, 3);
        spin.bigWinOwed = true;
        m_rules.drawn(spin);
        if (spin.bigWinOwed) {
            EXPECT_THAT(m_rules.changeWildPos(), IsEmpty()) << "another count: an ordinary free spin";
            continue;
        }
        played = true;
        EXPECT_FALSE(m_rules.isInBigWin());
        const pictures::Picture written = pictureOf(spin.grid);
        EXPECT_EQ(written[2][4], '1') << "both grids end their bottom row in a 1";
        ASSERT_EQ(m_rules.changeWildPos().size(), 2U);
        for (const MatrixPos& reel : m_rules.changeWildPos()) {
            EXPECT_EQ(reel.x, 0);
            EXPECT_LT(reel.y, 3) << "one of the first three reels";
        }
        m_rules.stopped(spin);
        int wildReels = 0;
        for (int reel = 0; reel < 3; ++reel) {
            const bool wild = written.size() == 3 &&
                              pictureOf(spin.grid)[0][static_cast<std::size_t>(reel)] == 'W' &&
                              pictureOf(spin.grid)[1][static_cast<std::size_t>(reel)] == 'W' &&
                              pictureOf(spin.grid)[2][static_cast<std::size_t>(reel)] == 'W';
            wildReels += wild ? 1 : 0;
        }
        EXPECT_EQ(wildReels, 2);
        EXPECT_TRUE(spin.effects.contains(VuvizoRules::kCannon));
        EXPECT_FALSE(spin.wins.empty()) << "the forced grid wins";
    }
    EXPECT_TRUE(played) << "a count of 3 is drawn one spin in three";
}

TEST_F(VuvizoRulesTest, AWinQueuedBeforeTheCannonStaysQueuedAfterTheLinesArePricedAgain) {
    m_level.vecRandChangeToWildProb = always(1);
    Spin spin = spinOf({"B2345", "23456", "34567"});
    m_rules.drawn(spin);
    spin.effects.add(EFFECT_LEVELUP);
    m_rules.stopped(spin);
    EXPECT_TRUE(spin.effects.contains(EFFECT_LEVELUP));
    EXPECT_TRUE(spin.effects.contains(VuvizoRules::kCannon));
}

} // namespace
