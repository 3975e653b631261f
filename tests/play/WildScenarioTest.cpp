// The machines whose rules rewrite a spin's grid (wilds written, turned, dropped or stood tall) are paid for
// the grid the reels end up showing: a spin rigged so that the machine's feature fires pays exactly what the
// lines of the shown grid price, plus what the feature pays beside its lines, and the balance takes the bet
// and that win once.

#include "lines/ResultGrid.h"
#include "lines/SymbolGrid.h"
#include "tables/CsvLevelsInfo.h"
#include "tables/CsvUtil.h"
#include "tests/machine/freespins/FeatureTest.h"
#include "themes/nilequeenplus/NilequeenPlusRules.h"
#include "themes/ravezer/RavEzeRRules.h"

#include <cstdint>
#include <ostream>
#include <string>

using namespace machine;

namespace {

CsvLevelsInfo::Row always(int index) {
    CsvLevelsInfo::Row row(static_cast<std::size_t>(index) + 2, 0);
    row.front() = 1;
    row.back() = 1;
    return row;
}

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
};

class WildScenarioTest : public FeatureTest, public testing::WithParamInterface<WildRig> {
protected:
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
    if (rigged.rewrites) {
        EXPECT_FALSE(grid::value() == drawn) << "the feature fired and wrote into the grid";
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

} // namespace
