// The link-respin round as plain functions of spins that the test writes: no profile, scene or saved game.

#include "tests/themes/link/LinkRulesFixture.h"

#include <gmock/gmock.h>

#include <set>

using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::Field;
using testing::Ge;
using testing::IsEmpty;
using testing::Le;
using testing::Not;
using testing::SizeIs;

namespace {

using namespace linktest;
using LinkRulesTest = LinkRulesFixture<>;

// Checks the link round from the value of one special up to the payment of a whole round. The
// first two tests call plain functions; the others force the level tables to one result with
// always() and play spins through the fixture. Six specials at a stop start a round with three
// respins, a new special sets that counter back, and the round ends when the counter runs out or
// all 15 cells are locked. The rules and the round's state carry over from one play() to the next,
// so a test must finish a round with playRound() before it plays a new base spin.
TEST(LinkValue, CodesOneToSixPayTheBetAndSevenToTenAPool) {
    struct Case {
        int value;
        bool jackpot;
        JACKPOT_TYPE tier;
        std::int64_t pays;
    };
    for (const Case& c : {Case{1, false, JACKPOT_MINI, 100}, Case{6, false, JACKPOT_MINI, 600},
                          Case{7, true, JACKPOT_MINI, 1000}, Case{8, true, JACKPOT_MINOR, 2000},
                          Case{9, true, JACKPOT_MAJOR, 3000}, Case{10, true, JACKPOT_GRAND, 4000},
                          Case{11, true, JACKPOT_MINI, 1000}}) {
        TestGame game;
        const specialSymbolRaseInfo special = linkvalue::special({.x = 1, .y = 2}, c.value);
        EXPECT_EQ(special.isJackpot, c.jackpot) << c.value;
        EXPECT_EQ(special.jackpotType, c.tier) << c.value;
        EXPECT_EQ(linkPays(special, game, false), c.pays) << c.value;
        EXPECT_EQ(game.resets, 0) << "a read without a reset leaves the pool alone";
    }
    TestGame game;
    // Built by hand, because linkvalue::special turns the code 11 into a Mini. For a tier above
    // Grand the game's pool returns 0 before it touches any amount, so even a call with a reset
    // counts none.
    specialSymbolRaseInfo beyond{.value = 11, .isJackpot = true, .jackpotType = JACKPOT_GRAND_PLUS};
    EXPECT_EQ(linkPays(beyond, game, true), 0);
    EXPECT_EQ(game.resets, 0);
    const specialSymbolRaseInfo grand = linkvalue::special({}, 10);
    EXPECT_EQ(linkPays(grand, game, true), 4000);
    EXPECT_EQ(linkPays(grand, game, true), 10) << "the second Grand pays the pool after the reset";
}

TEST(LinkScatterFlash, FlashesWhileTheScattersStillPromiseFreeSpins) {
    struct Case {
        // One entry for each scatter, the tested one included, so a reel that holds two appears
        // twice: {3, 3, 4} is three scatters on two reels.
        std::vector<int> scatterReels;
        int reel;
        bool flashes;
    };
    const Case cases[] = {
        {{4}, 4, false},      // A lone scatter on the last reel.
        {{0, 4}, 4, false},   // Two cannot become three on the last reel.
        {{0, 2, 4}, 4, true}, // The third flashes wherever it lands.
        {{1}, 1, true},       // Early reels flash.
        {{3}, 3, false},      // Reel 3 with none before it.
        {{2, 3}, 3, true},    // Reel 3 after one on reels 0-2.
        {{3, 3, 4}, 3, true}, // Three on the grid: every one.
    };
    for (const Case& test : cases) {
        EXPECT_EQ(linkScatterFlashes(test.scatterReels, test.reel, 5), test.flashes)
            << "scatter on reel " << test.reel << " of " << test.scatterReels.size();
    }
}

TEST_F(LinkRulesTest, FiveSpecialsStartNothingAndSixStartARoundWhoseOnlyRoundEffectIsItsStart) {
    m_level.vecRandomSpecialSymbolProb = always(5);
    Stop five = play();
    EXPECT_THAT(five.grid.holding({SYMBOL_SPECIAL_1}), SizeIs(5));
    EXPECT_EQ(five.respins.left, 0);
    EXPECT_FALSE(m_rules.startsRound());
    EXPECT_TRUE(five.effects.contains(LinkRules::kScatterCopies));

    m_level.vecRandomSpecialSymbolProb = always(6);
    Stop six = play();
    EXPECT_TRUE(m_rules.startsRound());
    EXPECT_EQ(six.respins.left, 3);
    EXPECT_TRUE(six.respins.specialsLocked);
    EXPECT_TRUE(m_rules.counterChanged());
    EXPECT_THAT(six.respins.specials, SizeIs(6));
    EXPECT_TRUE(six.effects.contains(LinkRules::kRoundStarts));
    // The six that start the round are locked as part of its start, so the effect for newly locked
    // specials belongs to later respins.
    EXPECT_FALSE(six.effects.contains(LinkRules::kLockNew));
    EXPECT_FALSE(six.effects.contains(LinkRules::kScatterCopies));
    EXPECT_FALSE(six.effects.contains(LinkRules::kRoundEnds));
}

TEST_F(LinkRulesTest, EachNewSpecialSetsTheCounterBackAndTheRoundPaysEverySpecialOnceItRunsOut) {
    m_level.vecRandomSpecialSymbolProb = always(6);
    m_level.vecRandomInrsSpecialSymbolProb = always(8); // the round's total: two more than started it
    m_level.vecRandomOneSymbolRase = {1, 0, 1, 0, 0, 0, 0, 0, 1}; // 2x the bet or the Minor, half each
    play();
    ASSERT_EQ(m_rules.phase(), LinkRules::Phase::Triggered);

    int resets = 0;
    Stop last = play(SpinKind::Respin);
    // The loop sees the stops that leave the round running. The stop that ends it leaves the loop
    // unchecked and is tested below as `last`.
    while (m_rules.roundRunning()) {
        EXPECT_FALSE(last.effects.contains(LinkRules::kRoundEnds));
        EXPECT_TRUE(last.effects.contains(LinkRules::kLockNew));
        if (!m_rules.stopSpecials().empty()) {
            EXPECT_EQ(last.respins.left, 3) << "a new special sets the counter back to three";
            ++resets;
        }
        last = play(SpinKind::Respin);
    }
    EXPECT_GE(resets, 1);
    EXPECT_TRUE(last.effects.contains(LinkRules::kRoundEnds));
    EXPECT_EQ(last.respins.left, 0);
    ASSERT_THAT(m_rules.roundSpecials(), SizeIs(8));
    std::int64_t expected = 0;
    for (const specialSymbolRaseInfo& special : m_rules.roundSpecials()) {
        // The only jackpot in this table is the Minor, at 2000, and the rest pay twice the bet of
        // 100. Five doubles and three Minors would make 1000 + 6000 = 7000. Each Minor counts in
        // full because no pool is reset between them.
        expected += special.isJackpot ? 2000 : 200;
    }
    EXPECT_EQ(m_rules.roundTotal(), expected);
    EXPECT_EQ(m_game.resets, 0) << "the rules read the pools; the screen resets them as it pays";

    // One special on the next spin makes leftovers visible: if any of the eight locked cells
    // stayed, the count would be higher.
    m_level.vecRandomSpecialSymbolProb = always(1);
    Stop next = play();
    EXPECT_EQ(m_rules.phase(), LinkRules::Phase::Base);
    EXPECT_FALSE(next.respins.specialsLocked);
    EXPECT_THAT(next.grid.holding({SYMBOL_SPECIAL_1}), SizeIs(1))
        << "no locked special stays on the next spin";
}

TEST_F(LinkRulesTest, TheStopThatFillsTheWindowPaysTheRoundThereEvenWhenItStartsIt) {
    m_level.vecRandomSpecialSymbolProb = always(15);
    Stop full = play();
    EXPECT_TRUE(full.effects.contains(LinkRules::kRoundStarts));
    EXPECT_TRUE(full.effects.contains(LinkRules::kRoundEnds));
    EXPECT_EQ(full.respins.left, 0);
    EXPECT_EQ(m_rules.roundTotal(), 15 * 200);

    // A respin that fills the window ends the round with respins still left, its new specials locked first.
    m_level.vecRandomSpecialSymbolProb = always(6);
    // Six specials start the round and the plan brings it to 15, so nine are still to come, the
    // number of cells that are free.
    m_level.vecRandomInrsSpecialSymbolProb = always(15);
    m_level.vecRandomChangeSymbolProb = always(9);
    play();
    const Stop last = playRound();
    EXPECT_TRUE(last.effects.contains(LinkRules::kRoundEnds));
    EXPECT_TRUE(last.effects.contains(LinkRules::kLockNew));
    EXPECT_THAT(m_rules.lockedCells(), SizeIs(15));
    // The total is still 15 times 200, or 3000: the Grand is only marked here, and its pool of
    // 4000 is not part of roundTotal().
    EXPECT_EQ(m_rules.roundTotal(), 15 * 200);
    EXPECT_TRUE(m_rules.grandMarked()) << "a planned total above 14 ends in the Grand";
}

TEST_F(LinkRulesTest, APlanOfSpecialsStillToComeEndsWithItsRound) {
    struct Case {
        const char* what;
        int total;
    };
    // A total equal to the trigger adds nothing; one below it would leave the plan negative for ever.
    for (const Case& c : {Case{"equal", 6}, Case{"below", 4}, Case{"above", 9}}) {
        // With six at the trigger, the three totals would leave 0, -2 and 3 specials to come.
        m_level.vecRandomSpecialSymbolProb = always(6);
        m_level.vecRandomInrsSpecialSymbolProb = always(c.total);
        play();
        playRound();
        // The phase stays at Collecting until the next base spin is drawn, but the plan must be
        // empty by now, or that draw would start with the old one.
        EXPECT_EQ(m_rules.phase(), LinkRules::Phase::Collecting) << c.what;
        EXPECT_EQ(m_rules.plan().remainingAdds, 0) << c.what;
        EXPECT_EQ(m_rules.plan().addStep, 0) << c.what;
        EXPECT_EQ(m_rules.plan().triggerCount, 0) << c.what;
        EXPECT_FALSE(m_rules.plan().planned) << c.what;

        // So the next spin lands its specials, and the next round is planned again.
        m_level.vecRandomSpecialSymbolProb = always(2);
        Stop next = play();
        EXPECT_THAT(next.respins.specials, SizeIs(2)) << c.what;
    }
}

TEST_F(LinkRulesTest, APlannedRoundAddsItsSpecialsInPiecesUpToItsTotal) {
    m_level.vecRandomSpecialSymbolProb = always(6);
    // A total of 10 less the six of the trigger leaves four to add. It also stays below the 15 at
    // which a plan ends in the Grand.
    m_level.vecRandomInrsSpecialSymbolProb = always(10);
    m_level.vecRandomChangeSymbolProb = always(2);
    play();
    playRound();
    EXPECT_THAT(m_rules.roundSpecials(), SizeIs(10));
    EXPECT_FALSE(m_rules.grandMarked());
}

TEST_F(LinkRulesTest, FreeSpinsLockTheMiddleReelWhichCountsAsWildAndNeverCopyScatters) {
    m_inFreeSpins = true;
    // Five left keeps this clear of the last free spin, which by default starts no round.
    m_freeSpinsLeft = 5;
    // The table lands no specials of its own, so the three found are the middle reel's cells.
    m_level.vecRandomSpecialSymbolProbFree = always(0);
    Stop spin = play(SpinKind::Free);
    EXPECT_THAT(spin.respins.specials, SizeIs(3));
    EXPECT_THAT(spin.respins.specials, Each(Field(&specialSymbolRaseInfo::pos, Field(&MatrixPos::y, 2))));
    EXPECT_FALSE(spin.effects.contains(LinkRules::kScatterCopies));

    // Three more on the other reels start a round, the middle ones counting.
    m_level.vecRandomSpecialSymbolProbFree = always(6);
    Stop six = play(SpinKind::Free);
    EXPECT_TRUE(six.effects.contains(LinkRules::kRoundStarts));
    EXPECT_THAT(six.grid.holding({SYMBOL_SPECIAL_3}), IsEmpty())
        << "the stop writes the locked cells as specials";
}

TEST_F(LinkRulesTest, TheLastFreeSpinStartsNoRoundUnlessTheRowSaysSoAndThenFreeSpinsEndAfterIt) {
    m_inFreeSpins = true;
    m_freeSpinsLeft = 1;
    m_level.vecRandomSpecialSymbolProbFree = always(9);
    m_level.vecRandomInrsSpecialSymbolProbFree = always(9);
    m_game.win = 1; // no consolation line
    Stop last = play(SpinKind::Free);
    EXPECT_FALSE(m_rules.startsRound());
    EXPECT_THAT(last.respins.specials, SizeIs(3)) << "only the middle reel's specials land";

    // A machine whose last free spin may start a round holds the end of free spins until the round is paid.
    m_row.lastFreeSpinStartsRound = true;
    // play() queues this before the stop, so the rules must take it out of the queue when the
    // round starts and keep it for later.
    m_queuedAtStop = EFFECT_FREE_SPIN_OVER;
    last = play(SpinKind::Free);
    ASSERT_TRUE(m_rules.startsRound());
    EXPECT_FALSE(last.effects.contains(EFFECT_FREE_SPIN_OVER));
    // The fixture no longer queues the end of free spins, so when it shows up at the end of the
    // round it can only come from the rules.
    m_queuedAtStop = EFFECT_THEME_2;
    last = playRound();
    EXPECT_TRUE(last.effects.contains(LinkRules::kRoundEnds));
    EXPECT_TRUE(last.effects.contains(EFFECT_FREE_SPIN_OVER));
}

TEST_F(LinkRulesTest, RespinsTurnScattersIntoPaySymbolsAndSpecialsNeverLandOnAScatter) {
    m_scatters = {{.x = 0, .y = 0}, {.x = 1, .y = 2}, {.x = 2, .y = 4}};
    m_level.vecRandomSpecialSymbolProb = always(2);
    Stop base = play();
    EXPECT_TRUE(base.effects.contains(LinkRules::kScatterShow));
    EXPECT_TRUE(base.effects.contains(LinkRules::kFreeSpinBar));
    EXPECT_THAT(base.grid.holding({SYMBOL_SCATTER}), SizeIs(3)) << "outside a round scatters stay";
    EXPECT_THAT(m_rules.scatterCells(), SizeIs(3));

    m_level.vecRandomSpecialSymbolProb = always(14);
    Stop trigger = play();
    // The table asks for 14, but three of the 15 cells hold scatters, which leaves 12.
    EXPECT_THAT(trigger.respins.specials, SizeIs(12)) << "the count is cut to the cells free of scatters";
    for (const specialSymbolRaseInfo& special : trigger.respins.specials) {
        EXPECT_THAT(m_scatters, Not(Contains(special.pos)));
    }
    EXPECT_THAT(trigger.grid.holding({SYMBOL_SCATTER}), IsEmpty());
    EXPECT_EQ(trigger.reelRuns, ReelRuns::FromScatters) << "the reels wait for no scatter that has gone";
    EXPECT_FALSE(trigger.effects.contains(LinkRules::kScatterShow));

    // A scatter that goes becomes any of the nine pay symbols, the best one too.
    std::set<TAG_SYMBOL_TYPE> becameOf{m_drawn.at(m_scatters.front())};
    for (int round = 0; round < 20; ++round) {
        // The round started by the last play() has to end first. Then play() puts the three
        // scatters back and triggers again, so each turn gives three new replacements.
        playRound();
        play();
        for (const MatrixPos& cell : m_scatters) {
            becameOf.insert(m_drawn.at(cell));
        }
    }
    // SYMBOL_SCORE_9 has the lowest number of the pay symbols and SYMBOL_SCORE_1 the highest, so
    // the two bounds enclose all nine.
    EXPECT_THAT(becameOf, Each(AllOf(Ge(SYMBOL_SCORE_9), Le(SYMBOL_SCORE_1))));
    EXPECT_THAT(becameOf, Contains(SYMBOL_SCORE_9));
}

TEST_F(LinkRulesTest, AScriptedBigWinsRoundStartsWhateverFreeSpinsTheScattersWinUnlessTheRowHoldsItOff) {
    m_row.forcedBigWin = LinkRow::ForcedBigWin::ScriptedRound;
    m_level.vecRandomSpecialSymbolProb = always(0);
    m_level.vecRandomInrsSpecialSymbolProb = always(0);
    m_freeSpinsAwarded = 5;
    for (const bool holdsOff : {false, true}) {
        // The rules were made before this change, so they must read the fixture's row at each spin
        // and not a copy taken when they were built.
        m_row.freeSpinsHoldOffForcedRound = holdsOff;
        // Set again each turn, because play() copies the flag back from the spin and the rules
        // clear it once they take the win over.
        m_bigWinOwed = true;
        const Stop stop = play();
        EXPECT_EQ(stop.effects.contains(LinkRules::kRoundStarts), !holdsOff) << holdsOff;
        if (holdsOff) {
            EXPECT_THAT(stop.respins.specials, SizeIs(Le(2U)));
        } else {
            EXPECT_THAT(stop.respins.specials, SizeIs(Ge(6U)));
        }
        // Ends the round that the first turn started, so that the second turn begins with a base
        // spin.
        playRound();
    }
}

TEST_F(LinkRulesTest, AForcedBigWinStartsARoundOfSixThatAddsSeven) {
    m_inFreeSpins = true;
    m_bigWinOwed = true;
    // Both tables give 0, so the six that start the round and the seven that follow come from the
    // forced win alone.
    m_level.vecRandomSpecialSymbolProbFree = always(0);
    m_level.vecRandomInrsSpecialSymbolProbFree = always(0);
    m_level.vecRandomChangeSymbolProb = always(7);
    bool started = false;
    // Up to five free spins, with 6 down to 2 left, get a chance to start the round. The loop
    // stops before the last one, which could not start it.
    for (m_freeSpinsLeft = 6; m_freeSpinsLeft > 1 && !started; --m_freeSpinsLeft) {
        play(SpinKind::Free);
        started = m_rules.startsRound();
    }
    ASSERT_TRUE(started);
    EXPECT_FALSE(m_bigWinOwed) << "the rules take the owed big win over";
    playRound();
    EXPECT_THAT(m_rules.roundSpecials(), SizeIs(13));
}

} // namespace
