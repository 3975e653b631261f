// What a machine's screen only shows or sounds (which strike a meteorite plays, the side a UFO leaves by, a
// small win's sound, a coin's turn, the magnifier's path, the order of the reaper's shots) draws nothing of
// the game's stream: the spins after the effect draw as they would have, however it played.

#include "engine/core/Random.h"
#include "machine/freespins/results/RewardFreespinOver.h"
#include "machine/screen/FreeCoinInGameNode.h"
#include "machine/screen/SlotGameModeOne.h"
#include "tables/CsvLevelsInfo.h"
#include "tables/CsvUtil.h"
#include "tests/machine/freespins/FeatureTest.h"
#include "tools/driver/LevelRows.h"

#include <functional>
#include <optional>
#include <string>

using namespace machine;

namespace {

struct LookCase {
    const char* key;
    /// Table rows that make the rigged spin play the look.
    std::function<void(CsvLevelsInfo&)> rows;
    /// The grid of the spin, rewritten by the machine's rules as a drawn one.
    MachineTest::Grid grid;
    /// Where the spins start: the machine's own, or a round of one free spin.
    enum class Start { Spin, FreeSpin };
    Start start = Start::Spin;
    /// Where the effect is over and the game waits for the player: the machine at rest, or the round's
    /// result.
    enum class Rest { Idle, RoundResult };
    Rest rest = Rest::Idle;
};

class ScreenLookDrawsTest : public FeatureTest, public testing::WithParamInterface<LookCase> {
protected:
    /// Waits for the next spin to start, rigs it so, and waits for its reels to stop; gives how many values
    /// of the game's stream the frame of the stop took. That frame starts the spin's effects (a screen may
    /// draw its look there) and then fills the reels' strips anew, as they are filled while they turn: the
    /// fill is held off here, so that the count is the stop's own.
    std::optional<std::uint64_t> playCountingTheStop(const Grid& grid) {
        if (!waitPastBigWins(reelsTurn)) {
            return std::nullopt;
        }
        rigRewritten(grid);
        screen().gameModeOne()->setControlNextReelData(true);
        engine::Random before = engine::rng();
        const bool stopped = waitUntil([&] {
            if (!reelsTurn()) {
                return true;
            }
            before = engine::rng();
            return false;
        });
        screen().gameModeOne()->setControlNextReelData(false);
        constexpr std::uint64_t kMost = 1000;
        for (std::uint64_t taken = 0; stopped && taken < kMost; ++taken) {
            if (before.peek(taken) == engine::rng().peek(0)) {
                return taken;
            }
        }
        return std::nullopt;
    }
};

TEST_P(ScreenLookDrawsTest, TheEffectDrawsNothingOfTheGamesStream) {
    const LookCase& look = GetParam();
    ASSERT_TRUE(openMachine(look.key));
    finishDailyWinTasks();
    drawNoScatters();
    CsvUtil::sharedCsvUtil()->editCsvLevelData(look.rows);
    // What the stop of a spin without the effect takes, the visit's first spin (which draws the key of its
    // reports) behind it; the effect's spin takes no more.
    std::optional<std::uint64_t> plainStop;
    for (int spin = 0; spin < 2; ++spin) {
        pressSpin();
        plainStop = playCountingTheStop({"12121", "34343", "56565"});
        ASSERT_TRUE(plainStop) << describe();
        ASSERT_EQ(lastWin(), 0) << "a win has looks of its own";
        ASSERT_TRUE(idlePastBigWins()) << describe();
    }
    if (look.start == LookCase::Start::FreeSpin) {
        awardFreeSpins(1);
        ASSERT_TRUE(waitUntil(isFreeSpinning)) << describe();
    } else {
        pressSpin();
    }
    const std::optional<std::uint64_t> lookStop = playCountingTheStop(look.grid);
    ASSERT_TRUE(lookStop) << describe();
    const std::uint32_t next = engine::rng().peek(0);
    switch (look.rest) {
    case LookCase::Rest::Idle:
        ASSERT_TRUE(idlePastBigWins()) << describe();
        break;
    case LookCase::Rest::RoundResult:
        ASSERT_TRUE(waitForResult<RewardFreespinOver>()) << describe();
        break;
    }
    EXPECT_EQ(*lookStop, *plainStop) << "the effect's start drew from the game's stream";
    EXPECT_EQ(engine::rng().peek(0), next) << "the effect drew from the game's stream";
}

class FreeCoinOfferLookTest : public FeatureTest {};

// The free-coin offer plays one of its idle looks as it enters.
TEST_F(FreeCoinOfferLookTest, TheOffersIdleLookDrawsNothingOfTheGamesStream) {
    ASSERT_TRUE(openMachine());
    FreeCoinInGameNode* offer = FreeCoinInGameNode::create();
    ASSERT_TRUE(offer);
    const std::uint32_t next = engine::rng().peek(0);
    screen().addChild(offer);
    step();
    EXPECT_EQ(engine::rng().peek(0), next);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, ScreenLookDrawsTest,
    testing::Values(
        // Every free spin a meteorite spin, with three choice symbols that it strikes.
        LookCase{"Vezedur",
                 [](CsvLevelsInfo& level) {
                     level.vecFsBonusProb = {1, 1, 0};
                     level.vecRandomChangeSymbolProb = {1, 0, 0, 0, 1};
                 },
                 {"01234", "12340", "23401"},
                 LookCase::Start::FreeSpin,
                 LookCase::Rest::RoundResult},
        // A UFO with no wild cells to visit leaves from its bonus cell, on the middle reel.
        LookCase{"Zaraz",
                 [](CsvLevelsInfo& level) {
                     level.vecSymbolChangeToWildProb = {1, 1};
                 },
                 {"01234", "12B40", "23401"}},
        // Two of the best symbol on the middle line, a small win; no bonus symbol drawn.
        LookCase{"DoriVezi",
                 [](CsvLevelsInfo& level) {
                     level.vecRandomSpecialSymbolProb = {1, 1};
                 },
                 {"12345", "00234", "34567"}},
        // The bonus symbol throws its coins onto three cells.
        LookCase{"Zivevozo",
                 [](CsvLevelsInfo& level) {
                     level.vecRandomChangeBigPro = {1, 0, 0, 0, 1, 0};
                     level.vecRandChangeToWildProb = {1, 0, 0, 0, 1};
                 },
                 {"01234", "5B678", "01234"}},
        // Three of a kind on the middle line, a small win; no new wild, sled or fuse.
        LookCase{"Rovivazad2018",
                 [](CsvLevelsInfo& level) {
                     for (CsvLevelsInfo::Row* row :
                          {&level.vecNormalWild1PosProb, &level.vecFreespinWild1PosProb,
                           &level.vecRandomChangeSymbolProb, &level.vecRandomOneSymbolNum,
                           &level.vecRandomChangeBigSymbolProb, &level.vecRandomFsChangeBigSymbolProb}) {
                         *row = always(0);
                     }
                 },
                 {"12345", "11181", "23456"}},
        // The magnifier searches its window and turns three cells wild.
        LookCase{"Zazaro",
                 [](CsvLevelsInfo& level) {
                     level.vecSymbolChangeWildProb = {1, 0, 0, 0, 1};
                     level.vecSymbolChangeToWildProb = {1, 0, 0, 1};
                 },
                 {"12345", "23B56", "34567"}},
        // The reaper's strike: one big-wild reel, and three shots at further cells.
        LookCase{"Vuruv",
                 [](CsvLevelsInfo& level) {
                     level.vecFreespinChangeSpecialBigwild = {1, 0, 1};
                     level.vecSymbolChangeToWildProb = {1, 0, 0, 0, 1};
                 },
                 {"12345", "23456", "34567"},
                 LookCase::Start::FreeSpin,
                 LookCase::Rest::RoundResult}),
    [](const testing::TestParamInfo<LookCase>& info) { return std::string(info.param.key); });

} // namespace
