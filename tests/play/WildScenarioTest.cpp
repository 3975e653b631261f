// The machines whose rules rewrite a spin's grid (wilds written, turned, dropped or stood tall) are paid for
// the grid the reels end up showing: a spin rigged so that the machine's feature fires pays exactly what the
// lines of the shown grid price, plus what the feature pays beside its lines, and the balance takes the bet
// and that win once. Their scatters open free spins that play out, each spin adding the price of the grid it
// shows to the round, whose result pays the round once.

#include "lines/ResultGrid.h"
#include "lines/SymbolGrid.h"
#include "machine/freespins/results/RewardFreespinOver.h"
#include "machine/screen/ScreenNodes.h"
#include "reels/SymbolSpriteUnit.h"
#include "tables/CsvLevelsInfo.h"
#include "tables/CsvUtil.h"
#include "tests/machine/freespins/FeatureTest.h"
#include "tests/themes/common/SpinFixture.h"
#include "themes/nilequeenplus/NilequeenPlusRules.h"
#include "themes/ravezer/RavEzeRRules.h"
#include "themes/vuvizo/CircusGameLayer.h"

#include <cstdint>
#include <ostream>
#include <string>

using namespace machine;

namespace {

/// A machine, the level table that makes its feature certain, and a base-game grid on which the feature
/// makes a win.
struct WildRig {
    const char* key;
    RiggedGrid grid;
    void (*tables)(CsvLevelsInfo&) = nullptr;
    /// Whether the feature writes into the grid (a tall symbol leaves it as it was).
    bool rewrites = true;
    /// What the rules multiply the lines of the shown grid by (every winning line of the grid crosses the
    /// multiplying wild).
    int lineFactor = 1;
    /// What the feature pays beside the lines, for the bet.
    std::int64_t (*besideLines)(std::int64_t bet) = nullptr;
    /// How long after the spin comes to rest its last wild settles into its cell.
    float settles = 0;
};

void PrintTo(const WildRig& rig, std::ostream* out) {
    *out << rig.key;
}

const WildRig kRigs[] = {
    // The bonus symbol turns two cells wild, wherever they make more of the line of 8s or lines of their own.
    {.key = "NilequeenNew",
     .grid = {"88834", "5B678", "01234"},
     .tables =
         [](CsvLevelsInfo& level) {
             level.vecRandomChangeBigPro = {1, 0, 0, 0, 0, 1};
             level.vecRandChangeToWildProb = {1, 0, 0, 1};
         }},
    // One of the two wilds stays and doubles its line.
    {.key = "NilequeenPlus",
     .grid = {"12345", "7W776", "23W56"},
     .lineFactor = NilequeenPlusRules::kWildMultiplier},
    // The stack of 0s stands as one tall symbol.
    {.key = "Dragonfist",
     .grid = {"00034", "05678", "03456", "06781"},
     .tables =
         [](CsvLevelsInfo& level) {
             level.vecRandomChangeBigSymbolProb = {1, 1};
         },
     .rewrites = false},
    // Three money-box wilds drop on the middle reel and complete 0 0 W.
    {.key = "RavEzeR",
     .grid = {"01234", "01567", "00845"},
     .tables =
         [](CsvLevelsInfo& level) {
             level.vecRandomColumnProb = {1, 0, 1};
             level.vecRandomOneColumnProb = {1, 0, 0, 0, 1};
             level.vecRandomOneRowSymbolProb = {1, 0, 0, 0, 1};
             level.vecRandomChangeSymbolProb = {1, 0, 1};
         },
     .besideLines =
         [](std::int64_t bet) { return 3 * (bet * RavEzeRRules::kWildValue / RavEzeRRules::kBoxDivisor); }},
    // The pair on the bottom row turns wild and completes a line of 2s.
    {.key = "Duzado", .grid = {"34567", "45678", "10234"}},
    // The bonus symbol's coins turn three cells wild.
    {.key = "Zivevozo",
     .grid = {"88834", "5B678", "01234"},
     .tables =
         [](CsvLevelsInfo& level) {
             level.vecRandomChangeBigPro = {1, 0, 0, 0, 1, 0};
             level.vecRandChangeToWildProb = {1, 0, 0, 0, 1};
         }},
    // The wild on the line of 8s pays its multiplier, which the grid's wild carries.
    {.key = "RivavAvo",
     .grid = {"01234", "8W834", "01234"},
     .tables =
         [](CsvLevelsInfo& level) {
             level.vecSymbolChangeToWildProb = always(1);
             level.vecRandomSymbolMulitip = always(3);
         },
     .rewrites = false},
    // The bonus symbol's path turns wild.
    {.key = "ZUZURE", .grid = {"01234", "1B340", "23401"}},
    // The pair of a wild and a bonus symbol turns the wild's reel wild. The rules place the pair again where
    // they draw it, and its bonus symbol may break one row: the top and bottom rows each pay without it.
    {.key = "VovEveraza",
     .grid = {"88834", "2W4B6", "66645"},
     .tables =
         [](CsvLevelsInfo& level) {
             level.vecRandChangeToWildProb = {1, 1, 0};
             level.vecSymbolChangeToWildProb = {1, 0, 1};
         }},
    // The cannon's balls turn three cells wild; the lines show before the last one's wild settles.
    {.key = "Vuvizo",
     .grid = {"88834", "5B678", "01234"},
     .tables =
         [](CsvLevelsInfo& level) {
             level.vecRandChangeToWildProb = {1, 0, 0, 0, 1};
         },
     .settles = CircusGameLayer::kWildSettles - CircusGameLayer::kLinesAfterBase},
    // The magnifier turns the cells of its window wild.
    {.key = "Zazaro",
     .grid = {"88834", "23B56", "34567"},
     .tables =
         [](CsvLevelsInfo& level) {
             level.vecSymbolChangeWildProb = {1, 0, 0, 0, 1};
             level.vecSymbolChangeToWildProb = {1, 0, 0, 1};
         }},
};

class WildScenarioTest : public FeatureTest, public testing::WithParamInterface<WildRig> {
protected:
    /// The symbol that the stopped reel shows at the cell: the one laid over it, or else its own.
    static TAG_SYMBOL_TYPE shownAt(const MatrixPos& cell) {
        if (const SymbolSpriteUnit* shown = gameState().getSprite(cell.y, cell.x)) {
            return shown->symbolType();
        }
        const SymbolSpriteUnit* stopped = screen().getReelCopySymbol(cell);
        return stopped != nullptr ? stopped->symbolType() : SYMBOL_UNKNOWN;
    }
    void SetUp() override {
        ASSERT_TRUE(openMachine(GetParam().key));
        finishDailyWinTasks();
        if (GetParam().tables != nullptr) {
            CsvUtil::sharedCsvUtil()->editCsvLevelData(GetParam().tables);
        }
    }
};

TEST_P(WildScenarioTest, AFeatureSpinPaysTheGridItShowsOnce) {
    const WildRig& rigged = GetParam();
    const std::int64_t before = coins();
    const std::int64_t bet = totalBet();
    pressSpin();
    ASSERT_TRUE(waitUntil(reelsTurn));
    rig(rigged.grid);
    const SymbolGrid drawn = grid::value();
    screen().getGameMode()->operatNextSpinInfo();
    screen().gameModeOne()->drawReel();
    ASSERT_TRUE(idlePastBigWins()) << describe();
    wait(rigged.settles);
    if (rigged.rewrites) {
        EXPECT_FALSE(grid::value() == drawn) << "the feature fired and wrote into the grid";
    }

    for (const MatrixPos& cell : grid::visible()) {
        EXPECT_EQ(shownAt(cell) == SYMBOL_WILD, grid::at(cell) == SYMBOL_WILD)
            << "the wilds show where the rules put them: row " << cell.x << ", reel " << cell.y << " shows "
            << shownAt(cell) << " and holds " << grid::at(cell);
    }

    const std::int64_t won = lastWin();
    const std::int64_t beside = rigged.besideLines != nullptr ? rigged.besideLines(bet) : 0;
    EXPECT_GT(won, beside) << "the feature's wilds make a line";
    EXPECT_EQ(won, rigged.lineFactor * shownGridWin() + beside) << "the pay is that of the grid shown";
    EXPECT_EQ(coins(), before - bet + won) << "paid once";
}

INSTANTIATE_TEST_SUITE_P(Machines, WildScenarioTest, testing::ValuesIn(kRigs),
                         [](const testing::TestParamInfo<WildRig>& info) {
                             return std::string(info.param.key);
                         });

/// A machine whose scatters open free spins, with the grid that its free spins are rigged on before its rules
/// rewrite them. Both are fitted to the machine's shape as they are rigged.
struct RoundRig {
    const char* key;
    RiggedGrid trigger = FeatureTest::scatterGrid();
    RiggedGrid spins = {"01234", "12340", "23401"};
    /// The button of the banner that opens the round, on a machine whose round waits for it.
    const char* start = nullptr;
    void (*tables)(CsvLevelsInfo&) = nullptr;
    /// Whether each free spin multiplies its lines by its number in the round.
    bool bySpin = false;
    /// Whether the trigger is rigged before the rules read it, for a machine whose features come of pay
    /// symbols drawn beneath it, which no weight row withholds.
    bool rulesReadTrigger = false;
};

void PrintTo(const RoundRig& rig, std::ostream* out) {
    *out << rig.key;
}

const RoundRig kRounds[] = {
    {.key = "NilequeenNew"},
    {.key = "NilequeenPlus", .bySpin = true},
    {.key = "Dragonfist"}, // Its wilds fall without money boxes, which pay beside the lines.
    {.key = "RavEzeR",
     .start = "START",
     .tables =
         [](CsvLevelsInfo& level) {
             level.vecRandomChangeSymbolProb = {1, 1, 0};
         }},
    {.key = "Vuvizo"},
    {.key = "Duzado", .rulesReadTrigger = true}, // A butterfly beside its partner turns both wild.
    {.key = "Zizo"},
    {.key = "Vezuriz"},
    {.key = "Vuruv"},
    {.key = "VovEveraza"},
    {.key = "ZudevivIvEved",
     .tables =
         [](CsvLevelsInfo& level) {
             // The special play drawn beneath the rigged grid would take its scatters away.
             level.vecNormalSpecialPlayProb = {1, 1, 0};
         }},
    {.key = "Zivevozo"},
    {.key = "Zazaro"},
    {.key = "Revaveri"},
    {.key = "Ghost"},
    {.key = "Rureru",
     .tables =
         [](CsvLevelsInfo& level) {
             // The pairs drawn beneath the rigged grid would turn its scatters wild.
             level.vecPairSymbolProb = always(0);
         }},
    {.key = "Vodizido"},
    {.key = "RivavAvo"},
    {.key = "Zorev",
     .tables =
         [](CsvLevelsInfo& level) {
             // A thief paired beneath the rigged grid steals on its cell, which may hold a scatter.
             level.vecPairSymbolProb = always(0);
         }},
    {.key = "ZUZURE"},
};
// Reriredu's round opens on the choice of a candidate and ends in an election: RerireduTest plays it whole.

class RoundScenarioTest : public FeatureTest, public testing::WithParamInterface<RoundRig> {
protected:
    void SetUp() override {
        ASSERT_TRUE(openMachine(GetParam().key));
        finishDailyWinTasks();
        if (GetParam().tables != nullptr) {
            CsvUtil::sharedCsvUtil()->editCsvLevelData(GetParam().tables);
        }
    }
    /// Waits for the next free spin to turn, or for the round's result; false when neither comes.
    bool nextSpinOrResult() {
        return waitUntil([this] { return reelsTurn() || find<RewardFreespinOver>() || collectBigWin(); }, 30);
    }
};

TEST_P(RoundScenarioTest, ScattersOpenFreeSpinsThatPlayOutAndPayTheirRoundOnce) {
    const RoundRig& rigged = GetParam();
    // The rules fire their features on the grid drawn beneath the rigged one, and would cover a scatter with
    // the wilds of a bonus that it does not show.
    drawNoBonus();
    pressSpin();
    if (rigged.rulesReadTrigger) {
        ASSERT_TRUE(waitUntil(reelsTurn));
        rigRewritten(fittedToMachine(rigged.trigger));
    } else {
        rig(fittedToMachine(rigged.trigger));
    }
    if (rigged.start != nullptr) {
        ASSERT_TRUE(waitPastBigWins([this] { return shows(GetParam().start); })) << describe();
        wait(1);
        ASSERT_TRUE(tapLabel(rigged.start));
    }
    ASSERT_TRUE(waitPastBigWins(isFreeSpinning)) << "the scatters open free spins; " << describe();
    const std::int64_t roundStart = coins();
    // Free spins raise the level too, and a long round may pass one, which pays at once.
    const int level = gameState().getCurrLevelIdx();

    std::int64_t round = 0;
    int spins = 0;
    constexpr int kMostSpins = 60;
    while (spins < kMostSpins) {
        ASSERT_TRUE(nextSpinOrResult()) << describe();
        if (find<RewardFreespinOver>()) {
            break;
        }
        if (!reelsTurn()) {
            continue;
        }
        ++spins;
        SCOPED_TRACE(spins);
        rigRewritten(fittedToMachine(rigged.spins));
        ASSERT_TRUE(waitUntil([] { return !reelsTurn(); }, 30)) << describe();
        const std::int64_t total = lastWin();
        EXPECT_EQ(total - round, (rigged.bySpin ? spins : 1) * shownGridWin())
            << "a free spin pays the grid it shows, and joins the round";
        round = total;
    }
    ASSERT_GT(spins, 0);
    ASSERT_LT(spins, kMostSpins) << "the round ends";
    ASSERT_TRUE(waitForResult<RewardFreespinOver>()) << describe();
    const std::int64_t before = coins();
    EXPECT_EQ(before, roundStart + levelRewardsSince(level))
        << "no free spin is paid before the round's result";
    EXPECT_EQ(unpaidWin(), round) << "the result holds the round's win, not yet paid";
    ASSERT_TRUE(collect()) << describe();
    EXPECT_EQ(coins(), before + round) << "the round is paid once";
    EXPECT_FALSE(isFreeSpinning());

    const std::int64_t after = coins();
    const int levelAfter = gameState().getCurrLevelIdx();
    startSpin(losingGrid());
    ASSERT_TRUE(idlePastBigWins()) << describe();
    EXPECT_EQ(coins(), after - totalBet() + lastWin() + levelRewardsSince(levelAfter))
        << "nothing of the round is paid again";
}

INSTANTIATE_TEST_SUITE_P(Machines, RoundScenarioTest, testing::ValuesIn(kRounds),
                         [](const testing::TestParamInfo<RoundRig>& info) {
                             return std::string(info.param.key);
                         });

/// Moonlit Manor's bonus holds its reel wild through two reward spins that follow the paid one by themselves.
class GhostRewardSpinTest : public FeatureTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(openMachine("Ghost"));
        finishDailyWinTasks();
    }
};

TEST_F(GhostRewardSpinTest, TheSpinThatHauntsAReelAndItsRewardSpinsEachPayTheGridTheyShow) {
    const std::int64_t betPaid = coins() - totalBet();
    std::int64_t balance = betPaid;
    pressSpin();
    ASSERT_TRUE(waitUntil(reelsTurn));
    rigRewritten({"B1234", "56B78", "S2345"});
    for (int spin = 0; spin < 3; ++spin) {
        SCOPED_TRACE(spin);
        if (spin > 0) {
            ASSERT_TRUE(waitUntil(reelsTurn)) << "a reward spin follows; " << describe();
            // The 8s on the bottom row meet the haunted reel's wilds.
            rigRewritten({"88834", "56178", "02345"});
        }
        ASSERT_TRUE(waitUntil([] { return !reelsTurn(); })) << describe();
        ASSERT_EQ(wildReels().size(), 1U) << "the haunted reel stands wild";
        // The shown win adds up the reward spins; the balance takes each spin's own pay as it stops.
        balance += shownGridWin();
        EXPECT_EQ(coins(), balance) << "the spin pays the grid it shows, once";
    }
    ASSERT_TRUE(idlePastBigWins());
    EXPECT_FALSE(reelsTurn());
    EXPECT_GT(balance, betPaid) << "the reward spins won through the haunted reel";
    EXPECT_EQ(coins(), balance) << "one bet for the three spins";
}

// The win box leaves the last win standing through the reward spins, so it shows the haunting's total, where
// a big or mega win celebrates the one spin that won it: a box of 12,900,000 beside a Mega Win of 11,700,000
// is a haunting whose other spins won 1,200,000.
TEST_F(GhostRewardSpinTest, TheWinBoxAddsUpTheHauntingWhereItsMegaWinCelebratesItsOwnSpin) {
    const auto winBox = [] { return screen().nodes().m_labelLastWin->text(); };
    pressSpin();
    ASSERT_TRUE(waitUntil(reelsTurn));
    // The first reward spin, all of the best symbol, is a mega win; the last wins a little with its three 8s.
    const std::vector<Grid> grids{
        {"B1234", "56B78", "S2345"}, {"00000", "00000", "00000"}, {"88834", "56178", "02345"}};
    std::int64_t haunting = 0;
    std::int64_t megaWin = 0;
    for (std::size_t spin = 0; spin < grids.size(); ++spin) {
        SCOPED_TRACE(spin);
        if (spin > 0) {
            ASSERT_TRUE(waitPastBigWins(reelsTurn)) << "a reward spin follows; " << describe();
        }
        rigRewritten(grids[spin]);
        ASSERT_TRUE(waitUntil([] { return !reelsTurn(); })) << describe();
        const std::int64_t won = shownGridWin();
        haunting += won;
        if (spin == 1) {
            ASSERT_TRUE(waitForPopup<BigAndMegaLayer>(5)) << "all of the best symbol is a mega win";
            megaWin = gameState().getBigOrMegaWinNum();
            EXPECT_EQ(megaWin, won) << "the celebration counts up to its own spin's win";
        }
        ASSERT_TRUE(waitPastBigWins([] { return screen().spinState().areGatesOpen() || reelsTurn(); }))
            << describe();
        EXPECT_EQ(lastWin(), haunting) << "the last win adds up the haunting so far";
    }
    ASSERT_TRUE(idlePastBigWins());
    EXPECT_GT(haunting, megaWin) << "the last reward spin won too";
    EXPECT_EQ(winBox(), DataCenter::changeNumToString(haunting)) << "the box shows the haunting's total";
}

// Under auto spin the haunting plays both its reward spins, and the one that uses the last of them hands the
// button back: the spin button ends auto spin when its reward count runs out outside free spins. A player who
// sees SPIN again after each haunting is meeting that rule, not a lost tap.
TEST_F(GhostRewardSpinTest, AutoSpinEndsWithTheLastRewardSpinOfAHaunting) {
    // A bonus symbol drawn beneath a reward spin's rigged grid would haunt again and add reward spins.
    drawNoBonus();
    holdSpin();
    ASSERT_TRUE(waitUntil(reelsTurn));
    rigRewritten({"B1234", "56B78", "S2345"});
    ASSERT_EQ(gameState().getCurrSpinMode(), SPIN_MODE::Auto);
    const std::int64_t afterBet = coins();
    for (int left = 1; left >= 0; --left) {
        SCOPED_TRACE(left);
        ASSERT_TRUE(waitUntil([] { return !reelsTurn(); })) << describe();
        ASSERT_TRUE(waitUntil(reelsTurn)) << "a reward spin follows; " << describe();
        rigRewritten(losingGrid());
        EXPECT_EQ(gameState().respin.rewardSpinNum, left);
        EXPECT_EQ(gameState().getCurrSpinMode(), left > 0 ? SPIN_MODE::Auto : SPIN_MODE::Normal)
            << "auto spin lasts while reward spins are left";
    }
    ASSERT_TRUE(idlePastBigWins());
    const int spins = gameState().getTotalSpinNum();
    const std::int64_t balance = coins();
    wait(5);
    EXPECT_EQ(gameState().getTotalSpinNum(), spins) << "no paid spin follows the haunting";
    EXPECT_EQ(coins(), balance);
    EXPECT_GE(balance, afterBet) << "no second bet";
}

} // namespace
