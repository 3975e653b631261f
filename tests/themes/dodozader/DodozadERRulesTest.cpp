// DodozadER's rules on grids that the test writes: the special scatters of a normal spin and of a trigger,
// the free spins and wilds a trigger brings, the special bonuses that feed the collect path, and the
// multiplier pick that pays it out.

#include "themes/dodozader/DodozadERRules.h"
#include "themes/dodozader/DodozadERBonusRules.h"

#include "tests/themes/common/RulesFixture.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <map>

using testing::IsEmpty;
using testing::SizeIs;

namespace {

using pictures::gridOf;
using pictures::Picture;

// Checks how DodozadERRules places special scatters, round wilds and special bonuses, and how
// DodozadERBonusRules adds up its picks. A spin goes through drawn(), which fills working(), and
// then stopped(), after which presented(), the effects and the awarded spins are read. The cells
// of a trigger stay in the rules object as fsWildCells(), so tests of a whole round send the
// trigger and the later spins through the same instance. Most spins start from this picture, whose
// rows have no three equal symbols from the left and hold neither wilds nor scatters. Positions
// are {row, reel}, with row 0 at the bottom.
const Picture kLosing{"34567", "45678", "56783"};

class DodozadERRulesTest : public rulesfixture::RulesTest {
public:
    // Counts of special scatters, extra ones and bonuses all start at zero, so a spin lands no
    // specials until a test raises the row it is about. Paid and free spins read separate scatter
    // rows.
    DodozadERRulesTest() {
        m_level.vecRandomSpecialSymbolProb = always(0);
        m_level.vecRandomSpecialSymbolProbFree = always(0);
        m_level.vecRandomChangeSymbolProb = always(0);
        m_level.vecRandomOneBoolTag = always(1);
        m_level.vecRandomInrsSpecialSymbolProb = always(0);
        m_level.vecSymbolShowCol = always(1);
    }

    DodozadERRules m_rules;
};

// The special count is 0 here, so nothing may take the place of the two S cells as a scatter, and
// no effect may be queued.
TEST_F(DodozadERRulesTest, OrdinaryScattersAreReplacedBeforeAnySpecialLands) {
    Spin spin = spinOf({"S4567", "45S78", "56783"});
    drawAndStop(m_rules, spin);
    EXPECT_FALSE(spin.grid.shows(SYMBOL_SCATTER));
    EXPECT_TRUE(spin.effects.empty());
}

TEST_F(DodozadERRulesTest, ATriggerOfCScattersChainsFromTheFirstReelAndAwardsItsSpins) {
    struct Case {
        int extra;
        int spins;
    };
    // The extra count is added to the five of the trigger: 5 + 0 scatters award 5 spins, and 5 + 2
    // = 7 award 15.
    for (const Case& test : {Case{0, 5}, Case{2, 15}}) {
        for (int seed = 0; seed < 10; ++seed) {
            m_random = engine::Random(static_cast<std::uint64_t>(seed));
            m_level.vecRandomSpecialSymbolProb = always(5);
            m_level.vecRandomChangeSymbolProb = always(test.extra);
            // A new rules object for each seed keeps the wilds of the previous trigger out of this
            // one's count.
            DodozadERRules rules;
            Spin spin = spinOf(kLosing);
            drawAndStop(rules, spin);
            const auto& scatters = rules.presented().scatters;
            ASSERT_THAT(scatters, SizeIs(5 + test.extra));
            EXPECT_EQ(scatters.front().pos.y, 0);
            int lastReel = 0;
            std::vector<int> reels;
            for (const auto& record : scatters) {
                reels.push_back(record.pos.y);
                EXPECT_EQ(spin.grid.at(record.pos), DodozadERRules::kSpecialScatter);
            }
            // The records stand in the order drawn, and a later scatter may go back to an earlier
            // reel, so the reels are sorted before the steps are measured. Reels 0, 0, 1, 2, 3
            // pass; 0, 1, 3 would fail, as 3 - 1 is 2.
            std::ranges::sort(reels);
            for (const int reel : reels) {
                EXPECT_LE(reel - lastReel, 1) << "no reel of the chain is skipped";
                lastReel = reel;
            }
            EXPECT_EQ(spin.freeSpins.awarded, test.spins);
            EXPECT_TRUE(spin.effects.contains(DodozadERRules::kTrigger));
            // Every tagged scatter is a wild of the round.
            EXPECT_THAT(rules.fsWildCells(), SizeIs(5 + test.extra));
        }
    }
}

// The cell numbers count only the cells still free. Once {1, 0} is taken, reel 0 keeps numbers 0
// and 1, reel 1 has 2 to 4 and reel 4 has 11 to 13. So 13 falls on reel 4, away from the chain,
// and is drawn again, and 2 gives {0, 1}. A redraw repeats the cell but not the tag, or the script
// would run out of step.
TEST_F(DodozadERRulesTest, EachScatterOfATriggerIsDrawnAgainUntilItStandsBesideTheChain) {
    m_level.vecRandomSpecialSymbolProb = always(5);
    Spin spin = spinOf(kLosing);
    // The count of five, no extra one, then for each its tag and its cell among those left, reel by reel:
    // row 1 of reel 0; reel 4 drawn again, then row 0 of reel 1; reel 4 again, then row 0 of reel 2; row 0
    // of reel 3; row 0 of reel 0.
    m_random.script({0, 0, 0, 1, 0, 13, 2, 0, 10, 4, 0, 6, 0, 0});
    m_rules.drawn(spin);
    std::vector<MatrixPos> cells;
    for (const auto& record : m_rules.working().scatters) {
        cells.push_back(record.pos);
    }
    // Compared in draw order: the last scatter returns to reel 0, which is allowed because it
    // touches the chain.
    EXPECT_EQ(cells, (std::vector<MatrixPos>{{1, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 0}}));
}

TEST_F(DodozadERRulesTest, TheRoundsWildsStandInEveryFreeSpinAndPay) {
    m_level.vecRandomSpecialSymbolProb = always(5);
    Spin trigger = spinOf(kLosing);
    drawAndStop(m_rules, trigger);
    // Copied before the free spin is played, so that the check below uses the cells as the trigger
    // left them.
    const std::vector<MatrixPos> wilds = m_rules.fsWildCells();
    ASSERT_THAT(wilds, SizeIs(5));
    Spin free = spinOf(kLosing, SpinKind::Free);
    drawAndStop(m_rules, free);
    for (const MatrixPos& cell : wilds) {
        EXPECT_EQ(free.grid.at(cell), SYMBOL_WILD);
    }
    EXPECT_TRUE(free.effects.contains(DodozadERRules::kFreeSpinPlayed));
    // A paid spin after the round forgets them.
    m_level.vecRandomSpecialSymbolProb = always(0);
    Spin paid = spinOf(kLosing);
    drawAndStop(m_rules, paid);
    EXPECT_THAT(m_rules.fsWildCells(), IsEmpty());
}

// The trigger comes from the free row alone, as the paid row stays at 0. The stop reports no
// awarded spins for it, yet its five cells still join the round's wilds.
TEST_F(DodozadERRulesTest, ATriggerInsideFreeSpinsQueuesItsOwnEffectAndAddsItsWilds) {
    m_level.vecRandomSpecialSymbolProbFree = always(5);
    Spin free = spinOf(kLosing, SpinKind::Free);
    drawAndStop(m_rules, free);
    EXPECT_TRUE(free.effects.contains(DodozadERRules::kTriggerInFreeSpins));
    EXPECT_FALSE(free.effects.contains(DodozadERRules::kTrigger));
    EXPECT_EQ(free.freeSpins.awarded, 0);
    EXPECT_THAT(m_rules.fsWildCells(), SizeIs(5));
}

// Three scatters plus two extra make five, as many as a trigger has. Such a draw must not look
// like one: if a cell is on reel 0, the reels may not run on without a gap. Away from reel 0 a run
// is allowed, so both conditions are tested together.
TEST_F(DodozadERRulesTest, ANormalDrawOfFiveFromTheFirstReelNeverRunsOverAdjacentReels) {
    m_level.vecRandomSpecialSymbolProb = always(3);
    m_level.vecRandomChangeSymbolProb = always(2);
    for (int seed = 0; seed < 30; ++seed) {
        m_random = engine::Random(static_cast<std::uint64_t>(seed));
        Spin spin = spinOf(kLosing);
        drawAndStop(m_rules, spin);
        std::vector<MatrixPos> cells;
        for (const auto& record : m_rules.presented().scatters) {
            cells.push_back(record.pos);
        }
        ASSERT_THAT(cells, SizeIs(5));
        const bool fromFirstReel =
            std::ranges::any_of(cells, [](const MatrixPos& cell) { return cell.y == 0; });
        EXPECT_FALSE(fromFirstReel && DodozadERRules::isNotCanScatterPlay(cells));
        EXPECT_FALSE(spin.effects.contains(DodozadERRules::kTrigger));
    }
}

TEST_F(DodozadERRulesTest, ARedrawOfANormalDrawAlsoDrawsItsExtraCountAgain) {
    // On two reels any five cells run, so a draw of 3 + 2 is redrawn until its extra count comes out 0.
    m_level.vecRandomSpecialSymbolProb = always(3);
    // The entries after the first are the weights of 0, 1 and 2, so the extra count comes out as 0
    // or 2 with equal chance. Five of the six cells always cover both reels, so a redraw that kept
    // the 2 could never succeed.
    m_level.vecRandomChangeSymbolProb = {1, 1, 0, 1};
    for (int seed = 0; seed < 20; ++seed) {
        m_random = engine::Random(static_cast<std::uint64_t>(seed));
        Spin spin = spinOf({"34", "45", "56"});
        drawAndStop(m_rules, spin);
        EXPECT_THAT(m_rules.presented().scatters, SizeIs(3)) << "seed " << seed;
    }
}

// isNotCanScatterPlay answers true when the cells run over neighbouring reels. Moving the last
// cell from reel 2 to reel 3 leaves a gap and turns the answer to false, and an empty list is no
// run either.
TEST_F(DodozadERRulesTest, TheChainTest) {
    EXPECT_TRUE(DodozadERRules::isNotCanScatterPlay({{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0, 2}}));
    EXPECT_FALSE(DodozadERRules::isNotCanScatterPlay({{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0, 3}}));
    EXPECT_FALSE(DodozadERRules::isNotCanScatterPlay({}));
    SymbolGrid grid = gridOf(kLosing);
    for (int reel = 0; reel < 5; ++reel) {
        grid.put({0, reel}, DodozadERRules::kSpecialScatter);
    }
    EXPECT_TRUE(DodozadERRules::isCanScatterPlay(grid));
}

TEST_F(DodozadERRulesTest, AWindowFullOfTheRoundsWildsTakesNoMoreScattersThanItsFreeCells) {
    // A trigger of fifteen fills the window with the round's wilds; a free spin's normal draw of four then
    // has no free cell left.
    m_level.vecRandomSpecialSymbolProb = always(5);
    // 5 + 10 scatters fill all fifteen cells of the 3 by 5 window.
    m_level.vecRandomChangeSymbolProb = always(10);
    Spin trigger = spinOf(kLosing);
    drawAndStop(m_rules, trigger);
    ASSERT_THAT(m_rules.fsWildCells(), SizeIs(15));
    m_level.vecRandomSpecialSymbolProbFree = always(4);
    Spin free = spinOf(kLosing, SpinKind::Free);
    drawAndStop(m_rules, free);
    EXPECT_THAT(m_rules.presented().scatters, IsEmpty());
    // The paid spin after the round lands its specials on the whole window, whether the round's end emptied
    // the list (as the screen does) or not (as a measured round, which shows no end).
    m_level.vecRandomSpecialSymbolProb = always(4);
    // The extra count is added to normal draws too, so it must go back to 0 for the paid spin to
    // land exactly four.
    m_level.vecRandomChangeSymbolProb = always(0);
    m_level.vecRandomInrsSpecialSymbolProb = always(3);
    Spin paid = spinOf(kLosing);
    paid.bet.total = 250;
    drawAndStop(m_rules, paid);
    EXPECT_THAT(m_rules.presented().scatters, SizeIs(4));
    EXPECT_THAT(m_rules.presented().bonuses, SizeIs(3));
    EXPECT_THAT(m_rules.fsWildCells(), IsEmpty());
}

// Three bonuses are asked for in both spins, so it is the kind of spin that keeps them out of the
// second one. The money is cut to a whole number for each bonus before it is added up: 250 / 100
// gives 2, and three of them 6, not 7.
TEST_F(DodozadERRulesTest, SpecialBonusesLandOnlyOutsideFreeSpins) {
    m_level.vecRandomInrsSpecialSymbolProb = always(3);
    Spin paid = spinOf(kLosing);
    paid.bet.total = 250;
    drawAndStop(m_rules, paid);
    EXPECT_THAT(m_rules.presented().bonuses, SizeIs(3));
    EXPECT_EQ(paid.grid.holding({DodozadERRules::kSpecialBonus}).size(), 3U);
    EXPECT_TRUE(paid.effects.contains(DodozadERRules::kCollect));
    EXPECT_EQ(DodozadERRules::moneyOfOne(paid) * 3, 6) << "three of 250 / 100";

    Spin free = spinOf(kLosing, SpinKind::Free);
    drawAndStop(m_rules, free);
    EXPECT_THAT(m_rules.presented().bonuses, IsEmpty());
    EXPECT_FALSE(free.effects.contains(DodozadERRules::kCollect));
}

// The records are in the order of placing, so the first three must climb rows 0 to 2 of one reel.
// If that is reel 1, the fourth stands at {0, 0} or {0, 2}.
TEST_F(DodozadERRulesTest, FourBonusesWithShowColumnZeroFillOneOfTheFirstReelsFromTheBottom) {
    m_level.vecRandomInrsSpecialSymbolProb = always(4);
    m_level.vecSymbolShowCol = always(0);
    for (int seed = 0; seed < 20; ++seed) {
        m_random = engine::Random(static_cast<std::uint64_t>(seed));
        Spin spin = spinOf(kLosing);
        drawAndStop(m_rules, spin);
        const auto& bonuses = m_rules.presented().bonuses;
        ASSERT_THAT(bonuses, SizeIs(4));
        const int reel = bonuses[0].pos.y;
        EXPECT_LE(reel, 2);
        for (int row = 0; row < 3; ++row) {
            EXPECT_EQ(bonuses[static_cast<std::size_t>(row)].pos, (MatrixPos{row, reel}));
        }
        EXPECT_NE(bonuses[3].pos.y, reel);
        EXPECT_LE(bonuses[3].pos.y, 2);
        EXPECT_EQ(bonuses[3].pos.x, 0) << "the next reel starts from the bottom";
    }
}

// The effects are put in by hand and no spin is played, so what is left afterwards depends on the
// reset alone. EFFECT_BONUS shows that it removes chosen effects and does not empty the queue.
TEST_F(DodozadERRulesTest, ResettingTheNextSpinDropsItsFreeSpinEffects) {
    Spin spin = spinOf(kLosing);
    spin.effects.add(EFFECT_FREE_SPIN);
    spin.effects.add(DodozadERRules::kTrigger);
    spin.effects.add(EFFECT_BONUS);
    m_rules.resetNextProData(spin);
    EXPECT_FALSE(spin.effects.contains(EFFECT_FREE_SPIN));
    EXPECT_FALSE(spin.effects.contains(DodozadERRules::kTrigger));
    EXPECT_TRUE(spin.effects.contains(EFFECT_BONUS));
}

} // namespace

// ---- The multiplier pick.

namespace {

// The multiplier starts at 1 and each pick is added to it, not multiplied: 1 + 2 = 3, + 0 = 3, + 5
// = 8. A pick of 0 still uses up a turn, and the twelve 3s of the second argument never enter the
// sum.
TEST(DodozadERBonusRulesTest, EachPickAddsItsValueAndTheLastEndsTheRound) {
    DodozadERBonusRules::Round round({2, 0, 5}, std::vector<int>(12, 3));
    std::vector<int> shown{round.multiplier()};
    while (!round.over()) {
        round.pick();
        shown.push_back(round.multiplier());
    }
    EXPECT_EQ(shown, (std::vector<int>{1, 3, 3, 8}));
    EXPECT_EQ(5000 * round.multiplier(), 40000);
    round.pick();
    EXPECT_EQ(round.multiplier(), 8) << "a pick after the end adds nothing";
}

TEST(DodozadERBonusRulesTest, TheDrawAlwaysReachesTheResult) {
    struct Case {
        std::vector<int> picks;
        std::size_t expected;
    };
    engine::Random random{3};
    CsvLevelsInfo level;
    // Only the value 2 carries weight here, so each pending pick must be a 2.
    level.vecRandomBounsGameRase = {10, 0, 0, 10};
    // No picks, or more than the board holds, are cut to one and to twelve.
    for (const Case& test : {Case{always(0), 1U}, Case{always(3), 3U}, Case{always(20), 12U}}) {
        level.vecRandomOneSymbolType = test.picks;
        const auto round = DodozadERBonusRules::Round::draw(level, random);
        EXPECT_EQ(round.pending().size(), test.expected);
        EXPECT_TRUE(std::ranges::all_of(round.pending(), [](int value) { return value == 2; }));
    }
    // The level still holds the last case's count of 20, so this round has its full twelve picks
    // pending, and a decoy must still be there for each of the kItems calls.
    auto round = DodozadERBonusRules::Round::draw(level, random);
    for (int item = 0; item < DodozadERBonusRules::kItems; ++item) {
        const int decoy = round.takeDecoy();
        EXPECT_TRUE(decoy >= 1 && decoy <= DodozadERBonusRules::kDecoyMost) << decoy;
    }
}

} // namespace
