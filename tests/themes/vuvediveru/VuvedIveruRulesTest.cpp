// VuvedIveru's steps on the link round, and where RuzeZirur, its twin without bet locks, differs: the locked
// tiers, the Grand of a big coin's round, and what the scatters and a big scatter queue.

#include "themes/vuvediveru/VuvedIveruRules.h"
#include "tests/support/SuiteSeed.h"
#include "themes/ruzezirur/RuzeZirurRules.h"

#include "tests/themes/common/GridPictures.h"
#include "tests/themes/link/LinkRulesFixture.h"

#include <gmock/gmock.h>

namespace {

using pictures::gridOf;

using linktest::kBottom;
using linktest::kMiddle;
using linktest::kTop;

// Answers the rules with fixed numbers: a bet of 100, a last win of 1 and pools that depend on the
// tier alone. A test sets `big` before it plays to choose the large symbol, and reads `added`
// afterwards to see how often the rules told the game of more free spins.
class BigSymbolGame final : public LinkGame {
public:
    std::int64_t totalBet() const override { return 100; }
    std::int64_t lastWin() const override { return 1; }
    std::vector<LineTypeTag> payLines() const override { return {kBottom, kMiddle, kTop}; }
    // Ignores the reset, so a pool won twice gives the same amount: tier 0 holds 1000, tier 3
    // holds 4000.
    std::int64_t pool(JACKPOT_TYPE tier, bool /*reset*/) override { return 1000 * (tier + 1); }
    TAG_SYMBOL_TYPE bigSymbol() const override { return big; }
    int bigCoinMultiple() const override { return 2; }
    void freeSpinsAdded() override { ++added; }

    TAG_SYMBOL_TYPE big = SYMBOL_SCORE_4;
    int added = 0;
};

/// Plays spins of one machine's rules on grids that the test writes.
template <class Rules>
class Machine {
public:
    // Keeps a reference to the level, which must outlive the machine. A table that a test changes
    // after this still applies to the next spin.
    explicit Machine(CsvLevelsInfo& level) : m_level(level) {}

    struct Stop {
        EffectQueue effects;
        FreeSpinCounts freeSpins;
        std::vector<specialSymbolRaseInfo> specials;
    };

    // The rules keep their phase between calls while the respin counter travels in the spin, so
    // one machine's calls form one sequence: the second call goes on with a round that the first
    // started. A free spin is given 5 spins left each time.
    Stop play(std::int64_t bet = 100, SymbolGrid grid = gridOf({"12678", "34678", "52678"})) {
        Spin spin{.grid = grid,
                  .level = m_level,
                  .levelData = m_levelData,
                  .random = m_random,
                  .lines = m_lines,
                  .mode = {.kind = free ? SpinKind::Free : SpinKind::Paid, .inFreeSpins = free},
                  .bet = {.total = bet},
                  .freeSpins = {.left = free ? 5 : 0},
                  .respins = m_round};
        rules.drawn(spin);
        // Drops what the draw queued, so that the effects returned are those of the stop alone.
        spin.effects.clear();
        // Lowers the counter between draw and stop, and only for a respin. The phase is read after
        // the draw, so the spin that starts a round does not use up one of its respins.
        if (spin.respins.left > 0 && rules.phase() == LinkRules::Phase::Respinning) {
            --spin.respins.left;
        }
        rules.stopped(spin);
        m_round = spin.respins;
        return {spin.effects, spin.freeSpins, spin.respins.specials};
    }

    BigSymbolGame game;
    Rules rules{game};
    bool free = false;

private:
    CsvLevelsInfo& m_level;
    engine::Random m_random{suiteSeed(9)};
    engine::Json m_levelData;
    PayLineEvaluator m_lines{{kBottom, kMiddle, kTop}};
    RespinRound m_round;
};

class VuvedIveruRulesTest : public testing::Test {
public:
    // By default no special lands, paid or free. Each test then raises only the table that it is
    // about.
    VuvedIveruRulesTest() {
        m_level.vecRandomSpecialSymbolProb = always(0);
        m_level.vecRandomSpecialSymbolProbFree = always(0);
        m_level.vecRandomChangeBigSymbolProb = always(0);
        m_level.vecRandomChangeSymbolProb = always(1);
    }

    CsvLevelsInfo m_level;
};

// Tiers 8, 9 and 10 are Minor, Major and Grand. A Major needs a bet of 300,000 and otherwise falls
// to the Mini, not to the Minor. A Grand needs 600,000, becomes a Major from 300,000 on, and below
// that also a Mini.
TEST_F(VuvedIveruRulesTest, BelowTheirBetsTheMajorAndGrandAreLoweredAndRuzeZirurLowersNone) {
    struct Case {
        std::int64_t bet;
        int drawn;
        JACKPOT_TYPE vuvedIveru;
    };
    m_level.vecRandomSpecialSymbolProb = always(1);
    for (const Case& c :
         {Case{299'999, 9, JACKPOT_MINI}, Case{299'999, 10, JACKPOT_MINI}, Case{299'999, 8, JACKPOT_MINOR},
          Case{300'000, 9, JACKPOT_MAJOR}, Case{300'000, 10, JACKPOT_MAJOR}, Case{599'999, 10, JACKPOT_MAJOR},
          Case{600'000, 10, JACKPOT_GRAND}}) {
        // The table's outcome is one less than the value drawn: outcome 8 gives 9, the Major.
        m_level.vecRandomOneSymbolRase = always(c.drawn - 1);
        // New machines for each case: specials kept from an earlier case would break the count of
        // one.
        Machine<VuvedIveruRules> vuvedIveru(m_level);
        Machine<RuzeZirurRules> ruzeZirur(m_level);
        const auto locked = vuvedIveru.play(c.bet).specials;
        const auto open = ruzeZirur.play(c.bet).specials;
        ASSERT_THAT(locked, testing::SizeIs(1));
        ASSERT_THAT(open, testing::SizeIs(1));
        EXPECT_EQ(locked.front().jackpotType, c.vuvedIveru) << c.bet << " " << c.drawn;
        // The unlocked tier is the drawn value less 7, so 10 gives 3, the Grand, at any of these
        // bets.
        EXPECT_EQ(open.front().jackpotType, static_cast<JACKPOT_TYPE>(c.drawn - 7))
            << c.bet << " " << c.drawn;
    }
}

// The table for specials in free spins stays at 0, so it is the big coin that starts the round.
// The first play starts it and the second plans its total, here 6, which marks the Grand.
TEST_F(VuvedIveruRulesTest, ABigCoinsRoundPlannedAboveFiveEndsInTheGrand) {
    m_level.vecRandomInrsSpecialSymbolProbFree = always(6);
    Machine<VuvedIveruRules> machine(m_level);
    machine.free = true;
    machine.game.big = SYMBOL_SPECIAL_1;
    machine.play();
    ASSERT_TRUE(machine.rules.roundRunning());
    machine.play();
    EXPECT_TRUE(machine.rules.grandMarked());

    // Without a big coin a total of six is no Grand.
    m_level.vecRandomSpecialSymbolProb = always(6);
    Machine<VuvedIveruRules> base(m_level);
    m_level.vecRandomInrsSpecialSymbolProb = always(9);
    base.play();
    base.play();
    EXPECT_FALSE(base.rules.grandMarked());
}

TEST_F(VuvedIveruRulesTest, ScattersQueueTheBarAloneOnVuvedIveruAndTheirShowTooOnRuzeZirurAndNoCopies) {
    const SymbolGrid scatters = gridOf({"S2678", "3S678", "5267S"});
    Machine<VuvedIveruRules> vuvedIveru(m_level);
    Machine<RuzeZirurRules> ruzeZirur(m_level);
    const EffectQueue one = vuvedIveru.play(100, scatters).effects;
    const EffectQueue two = ruzeZirur.play(100, scatters).effects;
    EXPECT_TRUE(one.contains(LinkRules::kFreeSpinBar));
    EXPECT_FALSE(one.contains(LinkRules::kScatterShow));
    EXPECT_TRUE(two.contains(LinkRules::kFreeSpinBar));
    EXPECT_TRUE(two.contains(LinkRules::kScatterShow));
    EXPECT_FALSE(one.contains(LinkRules::kScatterCopies));
    EXPECT_FALSE(two.contains(LinkRules::kScatterCopies));
}

// The spin begins with 5 left, and 5 + 3 = 8 on both machines. They differ in who tells the game:
// one calls it at the stop, the other leaves that to the banner it queues, so the count is never
// told twice.
TEST_F(VuvedIveruRulesTest, ABigScatterAddsThreeFreeSpinsWithItsBannerOnlyOnRuzeZirur) {
    Machine<VuvedIveruRules> vuvedIveru(m_level);
    Machine<RuzeZirurRules> ruzeZirur(m_level);
    for (auto* game : {&vuvedIveru.game, &ruzeZirur.game}) {
        game->big = SYMBOL_SCATTER;
    }
    vuvedIveru.free = ruzeZirur.free = true;
    const auto one = vuvedIveru.play();
    const auto two = ruzeZirur.play();
    EXPECT_EQ(one.freeSpins.left, 8);
    EXPECT_EQ(two.freeSpins.left, 8);
    EXPECT_FALSE(one.effects.contains(LinkBigSymbolRules::kMoreFreeSpins));
    EXPECT_TRUE(two.effects.contains(LinkBigSymbolRules::kMoreFreeSpins));
    EXPECT_EQ(vuvedIveru.game.added, 1) << "the count is told again";
    EXPECT_EQ(ruzeZirur.game.added, 0) << "the banner tells the count as it closes";
}

} // namespace
