// RidEzore's gem round on spins that the test writes: the round's total less eight at its first respin, gems
// that land during it worth one, every locked gem raised by one whenever new ones lock, and the round's big
// or mega win queued with its end.

#include "themes/ridezore/RidEzoreRules.h"

#include "tests/themes/link/LinkRulesFixture.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <map>

using testing::AllOf;
using testing::Each;
using testing::Field;
using testing::Ge;
using testing::Le;
using testing::SizeIs;

namespace {

using namespace linktest;
using RidEzoreRulesTest = LinkRulesFixture<RidEzoreRules>;

TEST_F(RidEzoreRulesTest, TheFirstRespinsDrawIsTheRoundsTotalLessEightAndEveryLockRaisesTheGemsBefore) {
    m_level.vecRandomSpecialSymbolProb = always(6);
    m_level.vecRandomInrsSpecialSymbolProb = always(1); // nine gems in all: three more than started it
    m_level.vecRandomOneSymbolRase = always(2);         // a starting gem is worth three times the bet
    Stop start = play();
    ASSERT_TRUE(m_rules.startsRound());
    EXPECT_EQ(start.respins.left, 3);
    EXPECT_THAT(m_rules.stopSpecials(), Each(Field(&specialSymbolRaseInfo::value, 3)));

    // What each gem should be worth: its value on landing, plus one for every later stop that locks gems.
    std::map<std::pair<int, int>, int> expected;
    for (const specialSymbolRaseInfo& gem : m_rules.stopSpecials()) {
        expected[{gem.pos.x, gem.pos.y}] = gem.value;
    }
    int locks = 0;
    while (m_rules.phase() != LinkRules::Phase::Collecting) {
        Stop respin = play(SpinKind::Respin);
        if (m_rules.stopSpecials().empty()) {
            continue;
        }
        ++locks;
        EXPECT_EQ(respin.respins.left > 0 ? respin.respins.left : 3, 3) << "a new gem sets the counter back";
        for (auto& [cell, value] : expected) {
            ++value;
        }
        for (const specialSymbolRaseInfo& gem : m_rules.stopSpecials()) {
            EXPECT_EQ(gem.value, 1) << "a gem that lands during the round starts at one";
            expected[{gem.pos.x, gem.pos.y}] = 1;
        }
    }
    EXPECT_GE(locks, 1);
    ASSERT_THAT(m_rules.roundSpecials(), SizeIs(9));
    std::int64_t total = 0;
    for (const specialSymbolRaseInfo& gem : m_rules.roundSpecials()) {
        EXPECT_EQ(gem.value, (expected[{gem.pos.x, gem.pos.y}])) << gem.pos.x << "," << gem.pos.y;
        total += 100 * gem.value;
    }
    EXPECT_EQ(m_rules.roundTotal(), total);
    EXPECT_EQ(m_rules.plan().remainingAdds, 0) << "nothing of the plan outlives the round";
    EXPECT_FALSE(m_rules.plan().planned);
}

TEST_F(RidEzoreRulesTest, TheRoundsEndQueuesItsMegaWinFromSixteenBetsAndItsBigWinFromEight) {
    // A window filled by the stop that starts the round ends it there, worth fifteen gems of one value.
    struct Case {
        int valueIndex;
        SymbolLinkTypeTag celebration;
    };
    for (const Case& c : {Case{0, EFFECT_BIGWIN}, Case{1, EFFECT_MEGAWIN}}) {
        m_level.vecRandomSpecialSymbolProb = always(15);
        m_level.vecRandomOneSymbolRase = always(c.valueIndex);
        const Stop full = play();
        ASSERT_EQ(m_rules.phase(), LinkRules::Phase::Collecting) << c.valueIndex;
        EXPECT_EQ(m_rules.roundTotal(), 15 * 100 * (c.valueIndex + 1));
        EXPECT_TRUE(full.effects.contains(LinkRules::kRoundEnds));
        EXPECT_TRUE(full.effects.contains(c.celebration))
            << "the filling stop's gems count: " << c.valueIndex;
        EXPECT_FALSE(full.effects.contains(c.celebration == EFFECT_BIGWIN ? EFFECT_MEGAWIN : EFFECT_BIGWIN));
        EXPECT_EQ(m_rules.celebratedWorth(), m_rules.roundTotal());
    }

    // Rounds that grow over their respins: only the ending stop queues the celebration, by the round's worth.
    m_level.vecRandomSpecialSymbolProb = always(6);
    m_level.vecRandomOneSymbolRase = always(0);
    for (int round = 0; round < 4; ++round) {
        m_level.vecRandomInrsSpecialSymbolProb = always(round);
        ASSERT_TRUE(play().effects.contains(LinkRules::kRoundStarts));
        EXPECT_EQ(m_rules.celebratedWorth(), 0) << "a new round forgets the last one's";
        Stop stop;
        while (m_rules.roundRunning()) {
            stop = play(SpinKind::Respin);
            if (m_rules.roundRunning()) {
                EXPECT_FALSE(stop.effects.contains(EFFECT_BIGWIN) || stop.effects.contains(EFFECT_MEGAWIN));
                EXPECT_EQ(m_rules.celebratedWorth(), 0);
            }
        }
        const std::int64_t worth = m_rules.roundTotal();
        ASSERT_GE(worth, 8 * 100) << "eight gems or more, each raised by the later ones";
        EXPECT_EQ(stop.effects.contains(EFFECT_MEGAWIN), worth >= 16 * 100) << worth;
        EXPECT_EQ(stop.effects.contains(EFFECT_BIGWIN), worth < 16 * 100) << worth;
        EXPECT_EQ(m_rules.celebratedWorth(), worth);
    }
}

TEST_F(RidEzoreRulesTest, AForcedBigWinStartsWithSixToEightGemsAndLandsTheLastOfItsElevenToThirteenAtOne) {
    m_level.vecRandomSpecialSymbolProb = always(0);
    m_level.vecRandomOneSymbolRase = always(0);
    for (int round = 0; round < 6; ++round) {
        m_bigWinOwed = true;
        play();
        ASSERT_TRUE(m_rules.startsRound());
        EXPECT_THAT(m_rules.stopSpecials().size(), AllOf(Ge(6u), Le(8u)));
        int lastLandingAt = 0;
        while (m_rules.roundRunning()) {
            const int counter = m_round.left;
            play(SpinKind::Respin);
            if (!m_rules.stopSpecials().empty()) {
                lastLandingAt = counter;
            }
        }
        ASSERT_EQ(m_rules.phase(), LinkRules::Phase::Collecting);
        EXPECT_EQ(lastLandingAt, 1) << "the respin drawn at one lands what is left";
        EXPECT_THAT(m_rules.roundSpecials().size(), AllOf(Ge(11u), Le(13u)));
        EXPECT_THAT(m_rules.roundSpecials(), Each(Field(&specialSymbolRaseInfo::isJackpot, false)));
        EXPECT_TRUE(m_rules.tookBigWin());
        EXPECT_FALSE(m_bigWinOwed);
        play(); // the next spin owes nothing and starts nothing
        EXPECT_FALSE(m_rules.bigWin().on);
    }
}

TEST_F(RidEzoreRulesTest, AForcedBigWinTakesTheWeightedDrawAndItsPlanAndLandsOnlyItsOwnGems) {
    // The weighted draw of the trigger spin gives the plan its trigger count, from six gems; the first
    // respin's draw then plans the round (nine less eight, less the six, and one maybe landed at once).
    struct Case {
        int drawn;
        bool planned;
    };
    m_level.vecRandomOneSymbolRase = always(0);
    m_level.vecRandomInrsSpecialSymbolProb = always(3);
    for (const Case& c : {Case{.drawn = 6, .planned = true}, Case{.drawn = 2, .planned = false}}) {
        m_level.vecRandomSpecialSymbolProb = always(c.drawn);
        m_bigWinOwed = true;
        play();
        ASSERT_TRUE(m_rules.startsRound()) << c.drawn;
        EXPECT_THAT(m_rules.stopSpecials().size(), AllOf(Ge(6u), Le(8u)))
            << "the big win's own gems start it";
        play(SpinKind::Respin);
        EXPECT_EQ(m_rules.plan().planned, c.planned) << c.drawn;
        if (c.planned) {
            EXPECT_THAT(m_rules.plan().remainingAdds, AllOf(Ge(4), Le(5)));
        }
        playRound();
        ASSERT_EQ(m_rules.phase(), LinkRules::Phase::Collecting) << c.drawn;
        EXPECT_THAT(m_rules.roundSpecials().size(), AllOf(Ge(11u), Le(13u)))
            << "the plan's count gives way to the big win's: " << c.drawn;
        EXPECT_FALSE(m_rules.plan().planned) << "nothing of the plan outlives the round";
        m_level.vecRandomSpecialSymbolProb = always(0);
        play(); // back to a plain spin
    }
}

TEST_F(RidEzoreRulesTest, GemsTakeScatterCellsAndNoRoundEndsInAGrand) {
    m_scatters = {{.x = 0, .y = 0}, {.x = 1, .y = 2}, {.x = 2, .y = 4}};
    m_level.vecRandomSpecialSymbolProb = always(15);
    play();
    EXPECT_THAT(m_rules.stopSpecials(), SizeIs(15)) << "a gem may land on a scatter";
    EXPECT_EQ(m_rules.phase(), LinkRules::Phase::Collecting) << "the full window is paid at once";

    m_scatters.clear();
    m_level.vecRandomSpecialSymbolProb = always(6);
    m_level.vecRandomInrsSpecialSymbolProb = always(9); // seventeen gems planned
    play();
    ASSERT_TRUE(m_rules.startsRound());
    play(SpinKind::Respin);
    EXPECT_TRUE(m_rules.plan().planned);
    EXPECT_FALSE(m_rules.grandMarked()) << "the machine has no jackpot";
}

// The round keeps every scatter that no gem takes, from the spin that starts it to its last respin: three on
// a line still win free spins. A window drawn all scatters leaves at least three cells of some row to them
// while eight gems at most are locked.
TEST_F(RidEzoreRulesTest, ScattersThatNoGemTakesStayThroughTheRoundAndStillWinFreeSpins) {
    for (const MatrixPos& cell : m_grid.cells()) {
        m_scatters.push_back(cell);
    }
    m_level.vecRandomSpecialSymbolProb = always(6);
    m_level.vecRandomInrsSpecialSymbolProb = always(0); // eight gems in all
    Stop stop = play();
    ASSERT_TRUE(m_rules.startsRound());
    int respins = 0;
    while (true) {
        for (const MatrixPos& cell : m_grid.cells()) {
            const bool gem = std::ranges::find(m_rules.lockedCells(), cell) != m_rules.lockedCells().end();
            EXPECT_EQ(stop.grid.at(cell), gem ? SYMBOL_SPECIAL_1 : SYMBOL_SCATTER)
                << "respin " << respins << ", row " << cell.x << " reel " << cell.y;
        }
        EXPECT_GE(stop.freeSpins.awarded, 5) << "respin " << respins;
        if (!m_rules.roundRunning() || respins > 20) {
            break;
        }
        stop = play(SpinKind::Respin);
        ++respins;
    }
    EXPECT_EQ(m_rules.phase(), LinkRules::Phase::Collecting);
    EXPECT_GE(respins, 3);
}

// The gems price the grid again and leave the reels as the drawn grid set them: a reel keeps its wait for a
// scatter that a gem has taken, on a spin outside the round, on the spin that starts it and on its respins.
TEST_F(RidEzoreRulesTest, TheReelsWaitAsTheDrawnGridHadThemWhereverTheGemsLand) {
    for (const MatrixPos& cell : m_grid.cells()) {
        m_scatters.push_back(cell);
    }
    m_level.vecRandomSpecialSymbolProb = always(3);
    const Stop base = play();
    ASSERT_FALSE(m_rules.startsRound());
    ASSERT_THAT(base.respins.specials, SizeIs(3)) << "gems over three scatters";
    EXPECT_EQ(base.reelRuns, ReelRuns::Kept) << "outside the round";
    m_level.vecRandomSpecialSymbolProb = always(6);
    m_level.vecRandomInrsSpecialSymbolProb = always(1); // nine gems in all
    Stop stop = play();
    ASSERT_TRUE(m_rules.startsRound());
    EXPECT_EQ(stop.reelRuns, ReelRuns::Kept) << "on the spin that starts the round";
    for (int respins = 0; m_rules.roundRunning() && respins < 20; ++respins) {
        stop = play(SpinKind::Respin);
        EXPECT_EQ(stop.reelRuns, ReelRuns::Kept) << "respin " << respins;
    }
}

TEST_F(RidEzoreRulesTest, ARespinThatLocksNothingRaisesNoGem) {
    m_level.vecRandomSpecialSymbolProb = always(6);
    m_level.vecRandomInrsSpecialSymbolProb = always(0); // the round's total is eight: two more come
    m_level.vecRandomOneSymbolRase = always(0);
    play();
    play(SpinKind::Respin);
    const int before = static_cast<int>(m_rules.roundSpecials().size());
    int sum = 0;
    for (const auto& gem : m_rules.roundSpecials()) {
        sum += gem.value;
    }
    while (m_rules.roundRunning()) {
        play(SpinKind::Respin);
        if (m_rules.stopSpecials().empty() && m_rules.roundRunning()) {
            int now = 0;
            for (const auto& gem : m_rules.roundSpecials()) {
                now += gem.value;
            }
            EXPECT_EQ(now, sum) << "only a stop with new gems raises them";
        } else {
            sum = 0;
            for (const auto& gem : m_rules.roundSpecials()) {
                sum += gem.value;
            }
        }
    }
    EXPECT_GE(static_cast<int>(m_rules.roundSpecials().size()), before);
}

} // namespace
