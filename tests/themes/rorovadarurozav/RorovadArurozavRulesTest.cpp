// RorovadArurozav's own steps on the link round, on grids that the test writes: the free-spin big symbol,
// the big coin's round, the big scatter, the forced big win through the big symbol, short tall wilds and the
// full-reel jackpot.

#include "themes/rorovadarurozav/RorovadArurozavRules.h"
#include "tests/support/SuiteSeed.h"

#include "tests/themes/common/GridPictures.h"
#include "tests/themes/link/LinkRulesFixture.h"

#include <gmock/gmock.h>

#include <array>

using testing::Each;
using testing::Field;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

namespace {

using pictures::gridOf;

using linktest::kBottom;
using linktest::kMiddle;
using linktest::kTop;

/// A bet of 100, pools of 1000 to 4000, and a big symbol that the test sets, or that a forcing sets.
class BigSymbolGame final : public LinkGame {
public:
    std::int64_t totalBet() const override { return 100; }
    std::int64_t lastWin() const override { return win; }
    std::vector<LineTypeTag> payLines() const override { return {kBottom, kMiddle, kTop}; }
    std::int64_t pool(JACKPOT_TYPE tier, bool /*reset*/) override {
        // With tiers counted from 0, the Minor's pool is 1000 * (1 + 1) = 2000. A tier outside the
        // four holds 0. The reset flag is ignored, so a pool reads the same after it has been
        // paid.
        return tier >= JACKPOT_MINI && tier <= JACKPOT_GRAND ? 1000 * (tier + 1) : 0;
    }
    TAG_SYMBOL_TYPE bigSymbol() const override { return big; }
    int bigCoinMultiple() const override { return multiple; }
    // Records the symbol as the rules asked for it, then shows it through bigSymbol(). A forced
    // SYMBOL_BONUS becomes SYMBOL_SPECIAL_1, the value that stands for the big coin here, so the
    // forced list and the shown symbol differ in that one case.
    void forceBigSymbol(TAG_SYMBOL_TYPE type) override {
        forced.push_back(type);
        big = type == SYMBOL_BONUS ? SYMBOL_SPECIAL_1 : type;
    }
    void freeSpinsAdded() override { ++added; }

    TAG_SYMBOL_TYPE big = SYMBOL_NONE;
    int multiple = 4;
    // Not zero by default: a last free spin with nothing won puts an extra big symbol on the first
    // reel, and only the test of that rule sets 0.
    std::int64_t win = 1;
    std::vector<TAG_SYMBOL_TYPE> forced;
    int added = 0;
};

class RorovadArurozavRulesTest : public testing::Test {
public:
    RorovadArurozavRulesTest() {
        m_level.vecRandomOneSymbolRase = always(1); // every coin is worth twice the bet
        m_level.vecRandomSpecialSymbolProb = always(0);
        // Free spins draw no coins unless a test sets a count here; always(4) then lands four.
        m_level.vecRandomSpecialSymbolProbFree = always(0);
        m_level.vecRandomChangeSymbolProb = always(1);
        m_level.vecRandomChangeBigSymbolProb = always(0);
    }

    // Copies of what the spin held after its stop, because the Spin itself is a local of play()
    // and ends with it.
    struct Stop {
        SymbolGrid grid;
        EffectQueue effects;
        RespinRound respins;
        FreeSpinCounts freeSpins;
    };

    /// Draws and stops one spin on the grid; a respin's counter is lowered between the two, as in the game.
    Stop play(SymbolGrid grid, SpinKind kind = SpinKind::Paid) {
        // The respin round and the owed big win come from the fixture and go back to it below, so
        // successive calls continue one game. The free spins left are only read: a test that wants
        // the next spin lowers m_freeSpinsLeft itself.
        Spin spin{.grid = grid,
                  .level = m_level,
                  .levelData = m_levelData,
                  .random = m_random,
                  .lines = m_lines,
                  .mode = {.kind = kind, .inFreeSpins = m_inFreeSpins},
                  .bet = {.total = 100},
                  .freeSpins = {.left = m_freeSpinsLeft},
                  .respins = m_round,
                  .bigWinOwed = m_bigWinOwed};
        // The game prices the drawn grid before the rules' last word on it.
        spin.evaluateLines();
        m_rules.drawn(spin);
        // Drops whatever the pricing and drawn() have queued, so the effects that a test sees are
        // those that stopped() adds.
        spin.effects.clear();
        // Only a running round's respin counts down, and a counter already at 0 stays there
        // instead of going negative. It must drop before stopped(), which sees the lowered value.
        if (spin.respins.left > 0 && m_rules.phase() == LinkRules::Phase::Respinning) {
            --spin.respins.left;
        }
        m_rules.stopped(spin);
        m_round = spin.respins;
        m_bigWinOwed = spin.bigWinOwed;
        return {spin.grid, spin.effects, spin.respins, spin.freeSpins};
    }
    Stop play(SpinKind kind = SpinKind::Paid) { return play(losing(), kind); }
    // Plays one respin in any case, then more until the round is over. The limit allows 40 respins
    // altogether, so a round that never ends fails the test's next expectation instead of hanging
    // the suite.
    Stop playRound() {
        Stop last = play(SpinKind::Respin);
        for (int limit = 40; m_rules.roundRunning() && --limit > 0;) {
            last = play(SpinKind::Respin);
        }
        return last;
    }

    // The first reel holds 1, 3 and 5 and the second 2, 4 and 2, so no line can begin with two
    // alike.
    static SymbolGrid losing() { return gridOf({"12678", "34678", "52678"}); }

    // Sets only the state that play() copies into the spin; the test still passes SpinKind::Free
    // itself. A count of 1 means that the spin played is the last one.
    void enterFreeSpins(int left) {
        m_inFreeSpins = true;
        m_freeSpinsLeft = left;
    }

    CsvLevelsInfo m_level;
    engine::Random m_random{suiteSeed(5)};
    BigSymbolGame m_game;
    // Must stay declared after m_game: members are built in the order of declaration, and the
    // rules are constructed on the game.
    RorovadArurozavRules m_rules{m_game};
    RespinRound m_round;
    int m_freeSpinsLeft = 0;
    bool m_inFreeSpins = false;
    bool m_bigWinOwed = false;

private:
    engine::Json m_levelData;
    PayLineEvaluator m_lines{{kBottom, kMiddle, kTop}};
};

// Matches a coin by the reel it lies on, counted from 0, whatever its row and value.
auto onReel(int reel) {
    return Field(&specialSymbolRaseInfo::pos, Field(&MatrixPos::y, reel));
}

TEST_F(RorovadArurozavRulesTest, FreeSpinsShowTheBigSymbolOnTheMiddleReelsAndLandCoinsOnlyBesideIt) {
    enterFreeSpins(5);
    m_game.big = SYMBOL_SCORE_3;
    m_level.vecRandomSpecialSymbolProbFree = always(4);
    // The big symbol leaves the six cells of reels 0 and 4. The scatters drawn on those two reels
    // take one cell each, so the four coins have exactly 6 - 2 = 4 cells to land on.
    const Stop stop = play(gridOf({"S2678", "3S678", "5267S"}), SpinKind::Free);
    ASSERT_THAT(stop.respins.specials, SizeIs(4));
    for (const specialSymbolRaseInfo& coin : stop.respins.specials) {
        EXPECT_TRUE(coin.pos.y == 0 || coin.pos.y == 4) << coin.pos.y;
    }
    for (int reel = 1; reel <= 3; ++reel) {
        for (int row = 0; row < 3; ++row) {
            EXPECT_EQ(stop.grid.at({.x = row, .y = reel}), SYMBOL_SCORE_3) << reel << row;
        }
    }
    EXPECT_THAT(stop.grid.holding({SYMBOL_SCATTER}), IsEmpty()) << "no scatter stays beside the big symbol";
    EXPECT_FALSE(m_rules.startsRound()) << "four small coins start nothing";
}

TEST_F(RorovadArurozavRulesTest, ABigCoinStartsARoundWithOneSmallCoinAndPaysItsMultipleAndTheFullReels) {
    enterFreeSpins(5);
    m_game.big = SYMBOL_SPECIAL_1;
    m_level.vecRandomInrsSpecialSymbolProbFree = always(1); // the first respin's draw: no more to come
    // The free-spin table still draws 0 coins, so the one small coin checked below comes with the
    // big coin.
    const Stop start = play(SpinKind::Free);
    ASSERT_TRUE(m_rules.startsRound());
    EXPECT_TRUE(start.effects.contains(LinkRules::kRoundStarts));
    ASSERT_THAT(start.respins.specials, SizeIs(1));
    // With exactly one coin in the list, this says that the coin is not on the middle reel.
    EXPECT_THAT(start.respins.specials, Not(Each(onReel(2))));
    EXPECT_TRUE(m_rules.bigCoinRound());
    playRound();
    ASSERT_EQ(m_rules.phase(), LinkRules::Phase::Collecting);

    // The middle reels are full under the big coin: the Minor at least.
    const std::vector<LinkExtra> extras = m_rules.roundExtras();
    // The big coin's own pay comes first, as a multiple without a tier, and the jackpot for the
    // full reels second.
    ASSERT_THAT(extras, SizeIs(2));
    EXPECT_EQ(extras[0].multiple, 4);
    EXPECT_FALSE(extras[0].tier.has_value());
    EXPECT_EQ(extras[1].tier, JACKPOT_MINOR);
    // Each small coin pays 2 * 100 = 200, the big coin 4 * 100 = 400 and the Minor its pool of
    // 2000; with a single small coin that makes 2600.
    EXPECT_EQ(m_rules.roundTotal(), 200 * std::ssize(m_rules.roundSpecials()) + 4 * 100 + 2000);
}

TEST_F(RorovadArurozavRulesTest, SixSmallCoinsInFreeSpinsFillTheWindowAndPayThereWithoutABigCoin) {
    enterFreeSpins(5);
    m_game.big = SYMBOL_SCORE_2;
    // Six coins are as many as the two reels beside the big symbol have cells, 2 * 3, so the stop
    // that starts the round also leaves no cell for a respin to fill.
    m_level.vecRandomSpecialSymbolProbFree = always(6);
    const Stop full = play(SpinKind::Free);
    EXPECT_TRUE(full.effects.contains(LinkRules::kRoundStarts));
    EXPECT_TRUE(full.effects.contains(LinkRules::kRoundEnds))
        << "the stop that fills the window pays the round";
    EXPECT_EQ(full.respins.left, 0);
    EXPECT_FALSE(m_rules.bigCoinRound());
    EXPECT_THAT(m_rules.roundExtras(), IsEmpty()) << "no big coin, and reels 0 and 4 are no neighbours";
    EXPECT_EQ(m_rules.roundTotal(), 6 * 200);
}

TEST_F(RorovadArurozavRulesTest, TheLongestRunOfNeighbouringFullReelsCounts) {
    struct Case {
        std::vector<int> fullReels;
        bool bigCoin;
        LinkFullReels expected;
    };
    // Each expected pair is the run's length and its first reel. A big coin fills reels 1 to 3 by
    // itself, so with reel 4 full the run is 4 from reel 1. Of two equal runs, 0-1 and 3-4, the
    // left one counts.
    for (const Case& c : {Case{{}, false, {}}, Case{{0, 1}, false, {2, 0}}, Case{{0, 1, 2}, false, {3, 0}},
                          Case{{0, 1, 3, 4}, false, {2, 0}}, Case{{}, true, {3, 1}}, Case{{4}, true, {4, 1}},
                          Case{{0, 4}, true, {5, 0}}, Case{{1, 2, 3, 4}, false, {4, 1}}}) {
        std::vector<specialSymbolRaseInfo> coins;
        for (int reel : c.fullReels) {
            for (int row = 0; row < 3; ++row) {
                coins.push_back(linkvalue::special({.x = row, .y = reel}, 1));
            }
        }
        // A reel with two coins of three is not full.
        coins.push_back(linkvalue::special({.x = 0, .y = 2}, 1));
        coins.push_back(linkvalue::special({.x = 1, .y = 2}, 1));
        // When reel 2 is among the full reels, its three coins are already listed. The two added
        // last are taken off again, or two of its cells would be listed twice.
        if (std::ranges::find(c.fullReels, 2) != c.fullReels.end()) {
            coins.resize(coins.size() - 2);
        }
        const LinkFullReels got = linkFullReels(coins, 3, 5, c.bigCoin);
        EXPECT_EQ(got.count, c.expected.count) << testing::PrintToString(c.fullReels) << c.bigCoin;
        EXPECT_EQ(got.first, c.expected.first) << testing::PrintToString(c.fullReels) << c.bigCoin;
    }
}

TEST_F(RorovadArurozavRulesTest, ABigScatterAddsThreeFreeSpinsAndOnTheLastFreeSpinThreePendingToo) {
    enterFreeSpins(4);
    m_game.big = SYMBOL_SCATTER;
    const Stop stop = play(SpinKind::Free);
    EXPECT_EQ(stop.freeSpins.left, 7);
    EXPECT_TRUE(stop.effects.contains(LinkBigSymbolRules::kMoreFreeSpins));
    EXPECT_EQ(m_game.added, 0) << "its banner tells the new count as it closes";

    // play() does not write the raised count back, so the last free spin is set up anew. It goes
    // from 1 to 1 + 3 = 4, and the spin must report the three as awarded as well.
    enterFreeSpins(1);
    const Stop last = play(SpinKind::Free);
    EXPECT_EQ(last.freeSpins.left, 4);
    EXPECT_GE(last.freeSpins.awarded, 3);
}

TEST_F(RorovadArurozavRulesTest, ALosingRoundOfFreeSpinsShowsItsBigPaySymbolOnceMoreOnTheFirstReelOfItsLast) {
    struct Case {
        const char* what;
        std::vector<std::string> grid;
        int left;
        std::int64_t won;
        TAG_SYMBOL_TYPE big;
        int onFirstReel;
    };
    // The first two cases meet all the conditions. The other three each break one: two spins left
    // instead of one, a win of 5, or a scatter as the big symbol.
    const Case cases[] = {
        {"the last free spin of a round that won nothing",
         {"12678", "34678", "52678"},
         1,
         0,
         SYMBOL_SCORE_1,
         1},
        // Its scatters give way to the big symbol, which lays no free spins: the award is the grid's as
        // shown.
        {"one whose drawn scatters had awarded free spins",
         {"12678", "3SSS8", "52678"},
         1,
         0,
         SYMBOL_SCORE_1,
         1},
        {"a free spin before the last", {"12678", "34678", "52678"}, 2, 0, SYMBOL_SCORE_1, 0},
        {"the last free spin of a round that won", {"12678", "34678", "52678"}, 1, 5, SYMBOL_SCORE_1, 0},
        {"the last free spin under a big scatter", {"12678", "34678", "52678"}, 1, 0, SYMBOL_SCATTER, 0},
    };
    for (const Case& c : cases) {
        enterFreeSpins(c.left);
        m_game.win = c.won;
        m_game.big = c.big;
        const Stop stop = play(gridOf(c.grid), SpinKind::Free);
        int shown = 0;
        for (int row = 0; row < 3; ++row) {
            // Only the first reel is counted, since the big symbol covers reels 1 to 3 anyway. The
            // sum accepts the extra symbol on any row.
            shown += stop.grid.at({.x = row, .y = 0}) == c.big ? 1 : 0;
        }
        EXPECT_EQ(shown, c.onFirstReel) << c.what;
    }
}

TEST_F(RorovadArurozavRulesTest, AForcedBigWinShowsABigScatterAndThenABigCoinOnTwoOfTheFreeSpinsTwoToFour) {
    enterFreeSpins(6);
    m_bigWinOwed = true;
    m_game.big = SYMBOL_SCORE_1;
    play(SpinKind::Free);
    EXPECT_FALSE(m_bigWinOwed) << "the rules take the owed big win over";
    EXPECT_THAT(m_game.forced, IsEmpty());
    // The loop runs on the fixture's own count, which play() reads. The first spin had 6 left, so
    // the spins two to four are those with 5, 4 and 3 left.
    for (m_freeSpinsLeft = 5; m_freeSpinsLeft >= 1; --m_freeSpinsLeft) {
        // The forced big coin starts a round, which has to be played out before the next free
        // spin.
        if (m_rules.roundRunning()) {
            playRound();
        }
        // A forcing overwrites the game's big symbol, so it is put back; otherwise a forced
        // scatter or coin would show on the following spins too.
        m_game.big = SYMBOL_SCORE_1;
        play(SpinKind::Free);
    }
    // The exact list also proves that nothing is forced a third time. The coin appears as
    // SYMBOL_BONUS because the list keeps what was asked for.
    EXPECT_EQ(m_game.forced, (std::vector<TAG_SYMBOL_TYPE>{SYMBOL_SCATTER, SYMBOL_BONUS}));
}

TEST_F(RorovadArurozavRulesTest, TwoStackedWildsAreATallWildWhenTheyPay) {
    // Rows 0 and 1 read 3W3 and 1W1 from the left, so each wild completes three alike. The row
    // below has no wild on that reel, which makes the length 2.
    const Stop stop = play(gridOf({"3W356", "1W156", "24678"}));
    EXPECT_TRUE(stop.effects.contains(LinkRules::kBigWild));
    ASSERT_THAT(m_rules.bigWilds(), Not(IsEmpty()));
    EXPECT_EQ(m_rules.bigWilds().front().length, 2);
}

TEST_F(RorovadArurozavRulesTest, SixCoinsDrawnWhereAScatterLeavesRoomForFiveStartNoRound) {
    enterFreeSpins(5);
    // Six coins would start a round if all of them landed. What decides is the number on the grid,
    // here 6 - 1 = 5, and not the number drawn.
    m_level.vecRandomSpecialSymbolProbFree = always(6);
    // A scatter on the first reel takes one of the six cells beside the big symbol.
    const Stop stop = play(gridOf({"S2678", "34678", "52678"}), SpinKind::Free);
    EXPECT_THAT(stop.respins.specials, SizeIs(5));
    EXPECT_FALSE(m_rules.startsRound());
    EXPECT_EQ(stop.respins.left, 0) << "no respins without a round";
    EXPECT_FALSE(m_rules.roundRunning());
}

} // namespace
