// Emerald Lock (DodAzezar): a lock respin turns reel 1 into 9s, locks more of them over its respins, which
// cost nothing, and pays the window's lines once when the series ends; the next spin is a plain one.

#include "engine/audio/Audio.h"
#include "engine/scene/Director.h"
#include "engine/scene/DrawnArea.h"
#include "lines/ResultGrid.h"
#include "machine/screen/ScreenNodes.h"
#include "state/Config.h"
#include "tests/play/LinkMachineTest.h"
#include "tests/support/Pixels.h"
#include "themes/dodazezar/DodAzezarGameLayer.h"

using namespace machine;

namespace {

class DodAzezarTest : public LinkMachineTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(openMachine("DodAzezar"));
        wait(4);
        ASSERT_NE(dynamic_cast<DodAzezarGameLayer*>(&screen()), nullptr) << "the machine's own screen";
        setRow(&CsvLevelsInfo::vecRandomColumnProb, always(0));
        drawNoScatters();
    }
    /// A window of four rows on which nothing lines up, and no scatter lands.
    static Grid losingWindow() { return {"12345", "12345", "12345", "12345"}; }
    static DodAzezarGameLayer& layer() { return dynamic_cast<DodAzezarGameLayer&>(screen()); }
    static const DodAzezarRules& rules() { return layer().mode().rules(); }
};

TEST_F(DodAzezarTest, FreeSpinsOpenOnTheMachinesOwnStartBanner) {
    // The series is drawn on the grid beneath the scatters, which then cannot hold it back.
    setRow(&CsvLevelsInfo::vecRandomOnePlayType, always(1));
    startSpin(scatterGrid());
    // The scatters' show holds no lines back: they show as the reels stop, and again once the show is over.
    ASSERT_TRUE(
        waitUntil([] { return lineLogic().getNowPlayEffectType() == DodAzezarRules::kScatterShow; }, 20));
    step();
    EXPECT_TRUE(screen().isScheduled(&GameMainLayer::displayValidLineSequenceLightning))
        << "the lines show as the reels stop";
    EXPECT_TRUE(screen().isScheduled(&GameMainLayer::displayValidLine))
        << "and again after the scatters' show";
    ASSERT_TRUE(waitFor<CustomFreeSpinLayer>(20));
    EXPECT_EQ(find<FreeSpinLayer>(), nullptr);
    EXPECT_EQ(engine::Audio::shared().timesPlayed("music_dodazezar_frame.mp3"), 1);
    wait(1);
    ASSERT_TRUE(tapLabel("START"));
    ASSERT_TRUE(waitUntilIdle());
    EXPECT_TRUE(gameState().freeSpin.isInFreeSpin);
}

TEST_F(DodAzezarTest, ASeriesLocksItsNinesOverRespinsThatCostNothingAndPaysItsWindowOnce) {
    setRow(&CsvLevelsInfo::vecRandomOnePlayType, always(0));
    setRow(&CsvLevelsInfo::vecRandomOneSymbolNum, always(8)); // reel 1 and eight more cells of 9s
    // The daily task "task_big_win" would pay its reward as its toast shows, after the celebration.
    finishDailyWinTasks();
    const std::int64_t before = coins();
    pressSpin();
    ASSERT_TRUE(waitUntil([] { return !rules().idle(); }, 30));
    // The series opens: its banner, then its middle bar, whose counter starts at three.
    ASSERT_TRUE(waitUntil([] { return layer().middleBar() != nullptr; }, 10));
    EXPECT_EQ(layer().middleBar()->runningTimeline(), "start");
    engine::Node* title = screen().nodes().m_header.get();
    ASSERT_NE(title, nullptr);
    EXPECT_FALSE(title->isVisible()) << "the bar stands where the title does, and the title steps aside";
    EXPECT_TRUE(layer().locks().empty()) << "the locks fall after the banner";
    ASSERT_TRUE(waitUntil([] { return layer().shownRespins() == 3; }, 5));
    ASSERT_TRUE(waitUntil([] { return !layer().locks().empty(); }, 5));
    ASSERT_TRUE(waitUntil(
        [] { return layer().locks().all().front()->getFirstNode()->runningTimeline() == "lockidleframe"; },
        5))
        << "they drop, and rest on their cells";
    ASSERT_TRUE(waitUntil([] { return gameState().respin.isInRespinMode; }, 30));
    EXPECT_EQ(coins(), before - totalBet()) << "the trigger pays nothing on its lines";
    setRow(&CsvLevelsInfo::vecRandomOnePlayType, always(1));
    // A respin that locks a cell gives its respin back, one that locks none uses it up: the counter never
    // climbs back, and three respins that lock nothing end the series.
    std::size_t locked = rules().lockedCells().size();
    int left = gameState().respin.rewardSpinNum;
    int empty = 0;
    for (int respin = 0; respin < 40 && !rules().idle(); ++respin) {
        ASSERT_TRUE(waitUntil(reelsTurn, 30));
        ASSERT_TRUE(waitUntil([] { return !reelsTurn(); }, 30));
        const bool locks = rules().lockedCells().size() > locked;
        empty += locks ? 0 : 1;
        if (locks && !rules().idle()) {
            // The counter, lowered as the respin started, rises back after the step down has shown.
            ASSERT_TRUE(waitUntil([] { return !rules().presentedRecords().empty(); }, 5));
            wait(1.2f);
            EXPECT_EQ(layer().shownRespins(), gameState().respin.rewardSpinNum)
                << "the counter shows the respin given back: " << respin;
        }
        if (rules().lockedCells().size() < 16) {
            EXPECT_EQ(gameState().respin.rewardSpinNum, locks ? left : left - 1) << respin;
        }
        locked = rules().lockedCells().size();
        left = gameState().respin.rewardSpinNum;
    }
    EXPECT_EQ(left, 0);
    EXPECT_EQ(empty, 3) << "three respins that lock nothing end the series";
    // The counter follows the respins left.
    ASSERT_TRUE(waitUntil([] { return layer().shownRespins() < 3; }, 60));
    ASSERT_TRUE(waitUntil([] { return rules().idle(); }, 120)) << "the series ends";
    EXPECT_TRUE(
        waitUntil([] { return layer().middleBar() && layer().middleBar()->runningTimeline() == "over"; }, 5))
        << "the middle bar closes as the series ends";
    EXPECT_TRUE(waitUntil([title] { return title->isVisible(); }, 2))
        << "the title comes back as the bar leaves";
    // Read as the series ends, and again once its celebration is gone.
    const std::int64_t atEnd = coins();
    // The series pays what its window prices, every lock a 9: most often a run from reel 1, but the dropped
    // 9s may land where no line joins them to it, and then it rightly pays nothing.
    const std::int64_t window = shownGridWin();
    // Its big win's celebration is tapped away.
    ASSERT_TRUE(finishTheRound());
    EXPECT_EQ(rules().lockedCells().size(), 12u);
    for (const MatrixPos& cell : rules().lockedCells()) {
        EXPECT_EQ(grid::at(cell), DodAzezarRules::kNine) << cell.x << "," << cell.y;
    }
    EXPECT_EQ(lastWin(), window);
    EXPECT_EQ(atEnd, before - totalBet() + lastWin()) << "one bet for the trigger, the respins free";
    EXPECT_EQ(coins(), atEnd) << "its celebration pays nothing more";
    EXPECT_EQ(textOf("font_last_win_value"), DataCenter::changeNumToString(lastWin()))
        << "the bottom bar shows what the series paid";
    EXPECT_FALSE(layer().locks().empty()) << "the locks stay until the next spin";

    const std::int64_t after = coins();
    startSpin(losingWindow());
    ASSERT_TRUE(waitUntil(reelsTurn, 5));
    ASSERT_TRUE(finishTheRound());
    EXPECT_TRUE(rules().idle());
    EXPECT_TRUE(layer().locks().empty());
    EXPECT_EQ(layer().middleBar(), nullptr) << "the middle bar goes with the locks";
    EXPECT_TRUE(title->isVisible()) << "and the title comes back";
    EXPECT_EQ(coins(), after - totalBet() + lastWin()) << "the next spin is a plain one";
}

// A series that locks every cell ends on the respin that locks the last of them, with batches perhaps left:
// the cells that respin locks are 9s of the window priced then, and its line wins are credited with that
// spin, once; no respin before it credits anything, and the ending respin lays no locks for its cells.
TEST_F(DodAzezarTest, TheRespinThatLocksTheLastCellsEndsTheSeriesAndTheyArePaidWithItOnce) {
    setRow(&CsvLevelsInfo::vecRandomOnePlayType, always(0));
    // As many 9s as a series may drop: reel 1 and twelve more cells end it on a respin, with batches left.
    setRow(&CsvLevelsInfo::vecRandomOneSymbolNum, always(DodAzezarRules::kMostDropped));
    finishDailyWinTasks();
    const std::int64_t before = coins();
    pressSpin();
    ASSERT_TRUE(waitUntil([] { return !rules().idle(); }, 30));
    setRow(&CsvLevelsInfo::vecRandomOnePlayType, always(1));
    std::vector<std::int64_t> balances;
    std::size_t lockedBeforeTheEnd = 0;
    ASSERT_TRUE(waitUntil(
        [&] {
            if (!rules().idle()) {
                if (balances.empty() || balances.back() != coins()) {
                    balances.push_back(coins());
                }
                if (!reelsTurn()) {
                    lockedBeforeTheEnd = rules().lockedCells().size();
                }
            }
            return rules().idle();
        },
        240));
    EXPECT_THAT(balances, testing::ElementsAre(before - totalBet())) << "the series' spins credit nothing";
    ASSERT_EQ(rules().lockedCells().size(), std::size_t{DodAzezarRules::kLockedToEnd});
    ASSERT_LT(lockedBeforeTheEnd, rules().lockedCells().size()) << "the ending respin locked cells";
    EXPECT_EQ(gameState().respin.rewardSpinNum, 0);
    // Every locked cell counts as a 9, those that the ending respin locked among them.
    for (const MatrixPos& cell : rules().lockedCells()) {
        EXPECT_EQ(grid::at(cell), DodAzezarRules::kNine) << cell.x << "," << cell.y;
    }
    const std::int64_t window = shownGridWin();
    EXPECT_EQ(lastWin(), window);
    EXPECT_EQ(coins(), before - totalBet() + window) << "credited with the spin that ends the series";
    ASSERT_TRUE(finishTheRound());
    EXPECT_EQ(layer().locks().all().size(), lockedBeforeTheEnd)
        << "the ending respin's cells show as the reels' 9s, with no locks of their own";
    EXPECT_EQ(lastWin(), window);
    EXPECT_EQ(coins(), before - totalBet() + window) << "once";
    EXPECT_EQ(savedCoins(), coins());

    const std::int64_t after = coins();
    startSpin(losingWindow());
    ASSERT_TRUE(waitUntil(reelsTurn, 5));
    ASSERT_TRUE(finishTheRound());
    EXPECT_EQ(coins(), after - totalBet()) << "the next spin pays nothing of the series";
}

// A lock rests on a plate as large as its cell: the reel runs on under it through the respins, and its own
// 9s, which shine over the reel's cover, slid by behind the locks and showed each doubled. Reel 1, locked
// whole, stands still as drawn while the respin turns it.
TEST_F(DodAzezarTest, AReelLockedWholeStandsStillWhileItsRespinTurnsIt) {
    setRow(&CsvLevelsInfo::vecRandomOnePlayType, always(0));
    setRow(&CsvLevelsInfo::vecRandomOneSymbolNum, always(0)); // reel 1 locks, and no respin locks more
    pressSpin();
    ASSERT_TRUE(waitUntil([] { return !layer().locks().empty(); }, 30));
    setRow(&CsvLevelsInfo::vecRandomOnePlayType, always(1));
    ASSERT_TRUE(waitUntil(reelsTurn, 30)) << "a respin runs under the locks";
    const auto surface = openWindowSurface();
    if (!surface) {
        GTEST_SKIP() << "this machine cannot draw";
    }
    const auto draw = [&] { return drawScene(*surface); };
    wait(0.1f);
    const engine::Image first = draw();
    step();
    step();
    const engine::Image second = draw();
    ASSERT_TRUE(reelsTurn());
    const engine::Rect reel = screen().nodes().m_spriteReelUnit[0]->worldBounds();
    int changed = 0;
    int all = 0;
    for (int y = static_cast<int>(reel.minY()) + 2; y < static_cast<int>(reel.maxY()) - 2; ++y) {
        const int row = first.height() - 1 - y;
        for (int x = static_cast<int>(reel.minX()) + 2; x < static_cast<int>(reel.maxX()) - 2; ++x) {
            const engine::Color one = first.pixel(x, row);
            const engine::Color other = second.pixel(x, row);
            changed += std::abs(one.r - other.r) + std::abs(one.g - other.g) + std::abs(one.b - other.b) > 40;
            ++all;
        }
    }
    ASSERT_GT(all, 0);
    EXPECT_LT(changed, all / 50) << changed << " of " << all << " pixels of reel 1 moved";
    ASSERT_TRUE(waitUntil([] { return rules().idle(); }, 120));
    ASSERT_TRUE(finishTheRound());
}

TEST_F(DodAzezarTest, ARespinThatLocksNothingGoesStraightOnToTheNext) {
    setRow(&CsvLevelsInfo::vecRandomOnePlayType, always(0));
    setRow(&CsvLevelsInfo::vecRandomOneSymbolNum, always(0)); // reel 1 locks, and no respin locks more
    pressSpin();
    ASSERT_TRUE(waitUntil([] { return !rules().idle(); }, 30));
    setRow(&CsvLevelsInfo::vecRandomOnePlayType, always(1));
    ASSERT_TRUE(waitUntil([] { return !reelsTurn(); }, 30)) << "the trigger stops";
    for (int respin = 0; respin < 2; ++respin) {
        ASSERT_TRUE(waitUntil(reelsTurn, 30)) << respin;
        ASSERT_TRUE(waitUntil([] { return !reelsTurn(); }, 30)) << respin;
        // Its lock effect finds nothing new, hands the queue back at once, and the next respin starts on the
        // first frame that finds both gates open.
        int frames = 0;
        ASSERT_TRUE(waitUntil(
            [&frames] {
                ++frames;
                return reelsTurn();
            },
            2))
            << respin;
        EXPECT_LE(frames, 6) << respin;
    }
    ASSERT_TRUE(waitUntil([] { return rules().idle(); }, 60));
    ASSERT_TRUE(finishTheRound());
}

TEST_F(DodAzezarTest, TheDevelopersHookHoldsTheRewardSpinsWhileRespinsAreLeft) {
    setRow(&CsvLevelsInfo::vecRandomOnePlayType, always(0));
    setRow(&CsvLevelsInfo::vecRandomOneSymbolNum, always(0));
    pressSpin();
    ASSERT_TRUE(waitUntil([] { return rules().getRewardSpinNum() > 0; }, 30));
    setRow(&CsvLevelsInfo::vecRandomOnePlayType, always(1));
    screen().spinState().m_bRewardSpinMode = false;
    screen().addLevelModeTestCode(DodAzezarRules::kSeriesSpin);
    EXPECT_TRUE(screen().spinState().m_bRewardSpinMode);
    ASSERT_TRUE(waitUntil([] { return rules().idle(); }, 120));
    ASSERT_TRUE(finishTheRound());
    screen().addLevelModeTestCode(DodAzezarRules::kSeriesSpin);
    EXPECT_FALSE(screen().spinState().m_bRewardSpinMode);
}

// The middle bar stands in the title's place, between the bar over the screen and the reels, touching
// neither: it reached down onto the reels' top line, on the design's window and on a 4:3 one.
class DodAzezarBarTest : public LinkMachineTest {};

TEST_F(DodAzezarBarTest, TheSeriesBarStandsClearOfTheReelsAndOfTheBarOverTheScreen) {
    for (const float width : {1370.0f, 1024.0f}) {
        SCOPED_TRACE(width);
        options.window = {width, 768};
        open("DodAzezar");
        setRow(&CsvLevelsInfo::vecRandomColumnProb, always(0));
        setRow(&CsvLevelsInfo::vecRandomOnePlayType, always(0));
        setRow(&CsvLevelsInfo::vecRandomOneSymbolNum, always(0));
        drawNoScatters();
        pressSpin();
        auto& game = dynamic_cast<DodAzezarGameLayer&>(screen());
        ASSERT_TRUE(waitUntil([&game] { return game.shownRespins() == 3; }, 30)) << "the bar has come up";
        const auto bar = engine::drawnArea(game.middleBar());
        const auto top = engine::drawnArea(screen().nodes().m_spriteShotTop.get());
        ASSERT_TRUE(bar && top);
        EXPECT_LT(bar->maxY(), top->minY()) << "under the bar over the screen";
        const Config& config = reelConfig();
        for (int reel = 0; reel < config.getReelColumnNum(); ++reel) {
            const engine::Node* unit = screen().reelUnit(reel);
            ASSERT_NE(unit, nullptr);
            const float reelTop = unit->toWorld({0, config.getReelHeigth()}).y;
            constexpr float kGap = 6; // Points of the reels' frame left showing under the bar.
            EXPECT_GT(bar->minY(), reelTop + kGap) << "over reel " << reel << "'s top line";
        }
        quit();
    }
}

} // namespace
