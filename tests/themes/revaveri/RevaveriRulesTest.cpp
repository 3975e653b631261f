// Revaveri's rules on grids that the test draws: the big-wild respins of normal play, the free spins' wild
// reel and ice, and the owed big win that the machine does not build.

#include "themes/revaveri/RevaveriRules.h"

#include "tests/themes/common/SpinFixture.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace {

// Plays RevaveriRules through chains of spins and checks what each one leaves for the next. play()
// prices a written grid, takes it through the draw and the stop, and carries the respin count into
// the following call, so a trigger and its respins are consecutive calls on one m_rules. Tests
// that need only the drawn grid call drawn() directly. The rows of m_level steer the outcome: for
// paid spins whether a reel turns wild and which, for free spins the wild reel and the number of
// ice cells.
class RevaveriRulesTest : public testing::Test, public pictures::SpinFixture {
public:
    // By default a paid spin turns reel 2 wild, counting from 0; tests that want no new wild reel
    // set vecFsBonusProb to always(0).
    RevaveriRulesTest() : SpinFixture(3) {
        m_level.vecFsBonusProb = always(1);
        m_level.vecSymbolChangeToWildProb = always(2);
    }

    Spin play(const pictures::Picture& picture, SpinKind kind = SpinKind::Paid, int freeSpinsLeft = 0) {
        Spin spin = spinOf(picture, kind, freeSpinsLeft);
        // The count goes in before the rules run and is read back after them, less one: a spin
        // that ends with 3 left gives the next one 2, then 1, then 0.
        spin.respins.left = m_rewardSpinsLeft;
        drawAndStop(m_rules, spin);
        // The game lowers the count as it starts each reward spin, and never below none.
        m_rewardSpinsLeft = std::max(0, spin.respins.left - 1);
        return spin;
    }

    RevaveriRules m_rules;
    int m_rewardSpinsLeft = 0;
};

// No row pays unless the first two reels match.
const pictures::Picture kLosing{"01234", "56781", "234SB"};

TEST_F(RevaveriRulesTest, AHeldWildReelRespinsThreeTimesAtMostAndTheLastUnpaidRespinLinesUpTheFirstReels) {
    const Spin trigger = play(kLosing);
    EXPECT_TRUE(trigger.grid.reelShows(2, SYMBOL_WILD));
    // The bottom row of kLosing holds an S and a B, so the trigger itself must have replaced them.
    EXPECT_FALSE(trigger.grid.shows(SYMBOL_SCATTER));
    EXPECT_FALSE(trigger.grid.shows(SYMBOL_BONUS));
    EXPECT_TRUE(trigger.effects.contains(RevaveriRules::kRespin));
    EXPECT_EQ(m_rules.heldReel(), -1) << "the trigger holds no reel yet";
    EXPECT_EQ(m_rules.getBigWildIdxStore(), 2);
    EXPECT_FALSE(m_rules.getBigWildWinCoinStore());

    // No new wild reel can be drawn from here on, so the wilds of the respins come from the held
    // reel.
    m_level.vecFsBonusProb = always(0);
    for (const int left : {2, 1}) {
        SCOPED_TRACE(left);
        const Spin respin = play(kLosing, SpinKind::Reward);
        EXPECT_EQ(respin.respins.left, left);
        EXPECT_EQ(m_rules.heldReel(), 2);
        EXPECT_EQ(respin.grid.holding({SYMBOL_WILD}).size(), 3U);
        EXPECT_TRUE(respin.effects.contains(RevaveriRules::kRespin));
    }
    const Spin last = play(kLosing, SpinKind::Reward);
    EXPECT_EQ(last.respins.left, 0);
    EXPECT_FALSE(last.effects.contains(RevaveriRules::kRespin)) << "never a fourth respin";
    EXPECT_EQ(m_rules.getBigWildIdx(), -1);
    EXPECT_EQ(m_rules.reSpinTimes(), 0);
    EXPECT_TRUE(m_rules.getBigWildWinCoinStore());
    // One cell of reels 0 and 1 took the same symbol, beside the wild reel.
    int matched = 0;
    // All nine pairs of a reel 0 cell and a reel 1 cell are compared, whatever their rows. The
    // written reels hold 0, 5, 2 and 1, 6, 3, which share nothing, so a match has to come from the
    // rules.
    for (int row = 0; row < 3; ++row) {
        for (int other = 0; other < 3; ++other) {
            matched += last.grid.at({.x = row, .y = 0}) == last.grid.at({.x = other, .y = 1}) ? 1 : 0;
        }
    }
    EXPECT_GE(matched, 1);

    const Spin after = play(kLosing);
    EXPECT_FALSE(after.grid.shows(SYMBOL_WILD));
    EXPECT_EQ(m_rules.heldReel(), -1);
}

TEST_F(RevaveriRulesTest, ATriggerThatPaysOrASpinThatAwardsFreeSpinsStartsNoRespin) {
    // Once reel 2 is wild the top row reads 0, 0, wild and pays, which rules out the respins.
    const Spin paying = play({"00234", "56781", "23456"});
    EXPECT_TRUE(paying.grid.reelShows(2, SYMBOL_WILD)) << "paid with its reel wild";
    EXPECT_FALSE(paying.wins.empty());
    EXPECT_FALSE(paying.effects.contains(RevaveriRules::kRespin));
    EXPECT_EQ(m_rules.getBigWildIdx(), -1);

    // The rows still ask for a wild reel 2, so it is the award that holds it back. That reel
    // carries the third scatter, which turning wild would erase.
    Spin awarding = spinOf({"S1234", "5S781", "23S56"});
    awarding.freeSpins.awarded = 8;
    m_rules.drawn(awarding);
    EXPECT_FALSE(awarding.grid.shows(SYMBOL_WILD));
    EXPECT_EQ(awarding.grid.holding({SYMBOL_SCATTER}).size(), 3U);
}

TEST_F(RevaveriRulesTest, EveryFreeSpinHasAWildReelAndIceCellsOfOneSymbolOffIt) {
    m_level.vecRandomChangeBigPro = always(3);
    m_level.vecSymbolFSChangeToWildProb = always(4);
    const Spin spin = play({"01234", "56781", "23456"}, SpinKind::Free, 6);
    EXPECT_EQ(m_rules.wildReel(), 3);
    EXPECT_EQ(spin.grid.holding({SYMBOL_WILD}).size(), 3U);
    const std::vector<MatrixPos>& ice = m_rules.get789Symbol();
    ASSERT_EQ(ice.size(), 4U);
    for (const MatrixPos& cell : ice) {
        EXPECT_NE(cell.y, 3);
        EXPECT_EQ(spin.grid.at(cell), m_rules.collectSymbol());
    }
    EXPECT_TRUE(spin.effects.contains(RevaveriRules::kIce));
    EXPECT_FALSE(spin.effects.contains(RevaveriRules::kRespin)) << "no respin in free spins";

    m_level.vecSymbolFSChangeToWildProb = always(0);
    const Spin bare = play({"01234", "56781", "23456"}, SpinKind::Free, 5);
    EXPECT_TRUE(m_rules.get789Symbol().empty());
    EXPECT_FALSE(bare.effects.contains(RevaveriRules::kIce));

    // The last free spin's wild reel comes back on the next paid spin, which ends it when it does not pay.
    m_level.vecFsBonusProb = always(0);
    const Spin next = play({"01234", "56781", "23456"});
    // The paid draw is off, so this wild reel can only be the one kept from the free spin.
    EXPECT_TRUE(next.grid.reelShows(3, SYMBOL_WILD));
    EXPECT_FALSE(next.effects.contains(RevaveriRules::kRespin));
    EXPECT_EQ(m_rules.getBigWildIdx(), -1);
}

TEST_F(RevaveriRulesTest, TheWildReelAndTheIceCountAreDrawnOverTheirRowsWeightsWhateverTheFirstNumber) {
    // Unlike the count draws that take a declared total, these rows' first number weighs nothing: a total
    // far above the weights still draws the only weighted place every time.
    constexpr int kTotal = 1'000'000;
    // Places are counted from the second number: {0, 1} gives place 1 and {0, 0, 0, 1} gives place
    // 3, hence reel 3 for the trigger, and reel 1 with 3 ice cells for the free spin.
    m_level.vecFsBonusProb = {kTotal, 0, 1};
    m_level.vecSymbolChangeToWildProb = {kTotal, 0, 0, 0, 1};
    m_level.vecRandomChangeBigPro = {kTotal, 0, 1};
    m_level.vecSymbolFSChangeToWildProb = {kTotal, 0, 0, 0, 1};
    for (int round = 0; round < 10; ++round) {
        RevaveriRules rules;
        Spin trigger = spinOf(kLosing);
        rules.drawn(trigger);
        EXPECT_TRUE(trigger.grid.reelShows(3, SYMBOL_WILD));
        Spin free = spinOf({"01234", "56781", "23456"}, SpinKind::Free, 6);
        rules.drawn(free);
        EXPECT_TRUE(free.grid.reelShows(1, SYMBOL_WILD));
        EXPECT_EQ(rules.iceCells().size(), 3U);
    }
}

TEST_F(RevaveriRulesTest, AFreeSpinThatAwardsMoreMovesTheScattersOffItsWildReel) {
    m_level.vecRandomChangeBigPro = always(1);
    m_level.vecSymbolFSChangeToWildProb = always(0);
    struct Case {
        bool awards;
        std::size_t scatters;
    };
    // Both cases write the same three scatters, one of them on reel 1, which turns wild. With the
    // award that one is moved and 3 remain; without it, it is covered and 2 remain.
    for (const Case& c : {Case{true, 3}, Case{false, 2}}) {
        Spin spin = spinOf({"S1234", "5S781", "23S56"}, SpinKind::Free, 4);
        if (!c.awards) {
            spin.effects.remove(EFFECT_FREE_SPIN);
        } else {
            spin.effects.add(EFFECT_FREE_SPIN);
        }
        m_rules.drawn(spin);
        EXPECT_EQ(spin.grid.holding({SYMBOL_SCATTER}).size(), c.scatters) << c.awards;
        EXPECT_FALSE(spin.grid.reelShows(1, SYMBOL_SCATTER));
    }
}

TEST_F(RevaveriRulesTest, TheWinLineWrittenIntoAFreeSpinRepeatsItsIceSymbolBesideTheWildReel) {
    m_level.vecRandomChangeBigPro = always(1);
    m_level.vecSymbolFSChangeToWildProb = always(2);
    m_rules.setWinLineWritten(true);
    const Spin spin = play({"01234", "56781", "23456"}, SpinKind::Free, 1);
    const int symbol = m_rules.collectSymbol();
    // Reel 1 is wild, so the symbol on reels 0 and 2 of one row makes three in a line. No row of
    // the written grid has equal cells there.
    const bool lined = std::ranges::any_of(std::vector<int>{0, 1, 2}, [&](int row) {
        return spin.grid.at({.x = row, .y = 0}) == symbol && spin.grid.at({.x = row, .y = 2}) == symbol;
    });
    EXPECT_TRUE(lined);
    EXPECT_FALSE(spin.wins.empty()) << "priced after the line";
}

TEST_F(RevaveriRulesTest, AnOwedBigWinIsLeftForTheNextMachineThatBuildsIt) {
    m_level.vecFsBonusProb = always(0);
    for (const SpinKind kind : {SpinKind::Paid, SpinKind::Free}) {
        Spin spin = spinOf(kLosing, kind);
        // The flag must survive drawn() in both kinds of spin; clearing it here would lose the big
        // win for the machine that could build it.
        spin.bigWinOwed = true;
        m_rules.drawn(spin);
        EXPECT_TRUE(spin.bigWinOwed);
    }
}

} // namespace
