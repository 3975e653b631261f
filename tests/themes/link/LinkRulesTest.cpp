// The link-respin round as plain functions of spins that the test writes: no profile, scene or saved game.

#include "themes/link/LinkRules.h"

#include "engine/core/Random.h"

#include <gmock/gmock.h>

#include <array>

using testing::Contains;
using testing::Each;
using testing::Field;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

namespace {

/// A weight row that always draws this index.
std::vector<int> always(int index) {
    std::vector<int> row(static_cast<std::size_t>(index) + 2, 0);
    row.front() = 1;
    row.back() = 1;
    return row;
}

/// A 3x5 grid that pays nothing on the three straight lines.
SymbolGrid losingGrid() {
    SymbolGrid grid(3, 5);
    const std::array<std::array<int, 5>, 3> rows{{{1, 2, 6, 7, 8}, {3, 4, 6, 7, 8}, {5, 2, 6, 7, 8}}};
    for (const MatrixPos& cell : grid.cells()) {
        grid.put(cell, rows[cell.x][cell.y]);
    }
    grid.settle();
    return grid;
}

constexpr LineTypeTag kBottom{.lineNo = 1, .rowOnReel = {0, 0, 0, 0, 0}};
constexpr LineTypeTag kMiddle{.lineNo = 2, .rowOnReel = {1, 1, 1, 1, 1}};
constexpr LineTypeTag kTop{.lineNo = 3, .rowOnReel = {2, 2, 2, 2, 2}};

/// A bet of 100 and four pools that a reset starts again from 10.
class TestGame final : public LinkGame {
public:
    std::int64_t totalBet() const override { return 100; }
    std::int64_t lastWin() const override { return win; }
    std::vector<LineTypeTag> payLines() const override { return {kBottom, kMiddle, kTop}; }
    std::int64_t pool(JACKPOT_TYPE tier, bool reset) override {
        if (tier < JACKPOT_MINI || tier > JACKPOT_GRAND) {
            return 0;
        }
        const std::int64_t amount = pools[tier];
        if (reset) {
            pools[tier] = 10;
            ++resets;
        }
        return amount;
    }

    std::array<std::int64_t, 4> pools{1000, 2000, 3000, 4000};
    int resets = 0;
    std::int64_t win = 0;
};

/// What a stop left: its grid, its queue and the round.
struct Stop {
    SymbolGrid grid;
    EffectQueue effects;
    RespinRound respins;
    ReelRuns reelRuns;
};

class LinkRulesTest : public testing::Test {
public:
    LinkRulesTest() {
        m_level.vecRandomOneSymbolRase = always(1); // every special is worth twice the bet
        m_level.vecRandomOneSymbolRaseFreespin = always(1);
        m_level.vecRandomChangeSymbolProb = always(1);
    }

    /// Draws and stops one spin, as the game plays it: a respin's counter is lowered between the two.
    Stop play(SpinKind kind = SpinKind::Paid) {
        const bool free = kind == SpinKind::Free || m_inFreeSpins;
        SymbolGrid grid = losingGrid();
        grid.putAll(m_scatters, SYMBOL_SCATTER);
        grid.settle();
        Spin spin{.grid = grid,
                  .level = m_level,
                  .levelData = m_levelData,
                  .random = m_random,
                  .lines = m_lines,
                  .mode = {.kind = kind, .inFreeSpins = free},
                  .freeSpins = {.left = m_freeSpinsLeft},
                  .respins = m_round,
                  .bigWinOwed = m_bigWinOwed};
        m_rules.drawn(spin);
        spin.effects.clear();
        if (spin.respins.left > 0 && m_rules.phase() == LinkRules::Phase::Respinning) {
            --spin.respins.left;
        }
        spin.effects.add(m_queuedAtStop);
        m_rules.stopped(spin);
        m_round = spin.respins;
        m_bigWinOwed = spin.bigWinOwed;
        return {spin.grid, spin.effects, spin.respins, spin.reelRuns};
    }

    /// Plays respins until the round ends, at most `limit`.
    Stop playRound(int limit = 40) {
        Stop last = play(SpinKind::Respin);
        while (m_rules.roundRunning() && --limit > 0) {
            last = play(SpinKind::Respin);
        }
        return last;
    }

    CsvLevelsInfo m_level;
    engine::Random m_random{11};
    TestGame m_game;
    LinkRow m_row;
    LinkRules m_rules{m_row, m_game};
    RespinRound m_round;
    int m_freeSpinsLeft = 0;
    bool m_inFreeSpins = false;
    bool m_bigWinOwed = false;
    SymbolLinkTypeTag m_queuedAtStop = EFFECT_THEME_2;
    std::vector<MatrixPos> m_scatters;

private:
    engine::Json m_levelData;
    PayLineEvaluator m_lines{{kBottom, kMiddle, kTop}};
};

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
    specialSymbolRaseInfo beyond{.value = 11, .isJackpot = true, .jackpotType = JACKPOT_GRAND_PLUS};
    EXPECT_EQ(linkPays(beyond, game, true), 0);
    EXPECT_EQ(game.resets, 0);
    const specialSymbolRaseInfo grand = linkvalue::special({}, 10);
    EXPECT_EQ(linkPays(grand, game, true), 4000);
    EXPECT_EQ(linkPays(grand, game, true), 10) << "the second Grand pays the pool after the reset";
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
        expected += special.isJackpot ? 2000 : 200;
    }
    EXPECT_EQ(m_rules.roundTotal(), expected);
    EXPECT_EQ(m_game.resets, 0) << "the rules read the pools; the screen resets them as it pays";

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
    m_level.vecRandomInrsSpecialSymbolProb = always(15);
    m_level.vecRandomChangeSymbolProb = always(9);
    play();
    const Stop last = playRound();
    EXPECT_TRUE(last.effects.contains(LinkRules::kRoundEnds));
    EXPECT_TRUE(last.effects.contains(LinkRules::kLockNew));
    EXPECT_THAT(m_rules.lockedCells(), SizeIs(15));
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
        m_level.vecRandomSpecialSymbolProb = always(6);
        m_level.vecRandomInrsSpecialSymbolProb = always(c.total);
        play();
        playRound();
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
    m_level.vecRandomInrsSpecialSymbolProb = always(10);
    m_level.vecRandomChangeSymbolProb = always(2);
    play();
    playRound();
    EXPECT_THAT(m_rules.roundSpecials(), SizeIs(10));
    EXPECT_FALSE(m_rules.grandMarked());
}

TEST_F(LinkRulesTest, FreeSpinsLockTheMiddleReelWhichCountsAsWildAndNeverCopyScatters) {
    m_inFreeSpins = true;
    m_freeSpinsLeft = 5;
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
    m_queuedAtStop = EFFECT_FREE_SPIN_OVER;
    last = play(SpinKind::Free);
    ASSERT_TRUE(m_rules.startsRound());
    EXPECT_FALSE(last.effects.contains(EFFECT_FREE_SPIN_OVER));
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
    EXPECT_THAT(trigger.respins.specials, SizeIs(12)) << "the count is cut to the cells free of scatters";
    for (const specialSymbolRaseInfo& special : trigger.respins.specials) {
        EXPECT_THAT(m_scatters, Not(Contains(special.pos)));
    }
    EXPECT_THAT(trigger.grid.holding({SYMBOL_SCATTER}), IsEmpty());
    EXPECT_EQ(trigger.reelRuns, ReelRuns::FromScatters) << "the reels wait for no scatter that has gone";
    EXPECT_FALSE(trigger.effects.contains(LinkRules::kScatterShow));
}

TEST_F(LinkRulesTest, AForcedBigWinStartsARoundOfSixThatAddsSeven) {
    m_inFreeSpins = true;
    m_bigWinOwed = true;
    m_level.vecRandomSpecialSymbolProbFree = always(0);
    m_level.vecRandomInrsSpecialSymbolProbFree = always(0);
    m_level.vecRandomChangeSymbolProb = always(7);
    bool started = false;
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
