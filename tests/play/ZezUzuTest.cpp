// ZezUzu: a win freezes the cells that won nothing, and a free respin draws the others while the frozen ones
// keep their symbols; the chain ends on a respin without a win.

#include "engine/core/Random.h"
#include "lines/GameLineLogic.h"
#include "lines/Lists.h"
#include "lines/ResultGrid.h"
#include "machine/MachineServices.h"
#include "machine/screen/SpinState.h"
#include "machine/wins/LineDisplay.h"
#include "outcome/GuaranteedLines.h"
#include "outcome/ProbabilityCtrl.h"
#include "reels/SymbolSpriteUnit.h"
#include "tables/CsvLevelsInfo.h"
#include "tables/CsvUtil.h"
#include "tests/play/RetiredMachineTest.h"
#include "themes/retired/zezuzu/ZezUzuGameLayer.h"
#include "util/Draw.h"

#include <algorithm>
#include <optional>
#include <set>
#include <string>

using namespace machine;

namespace {

class ZezUzuTest : public RetiredMachineTest {
protected:
    void SetUp() override { ASSERT_TRUE(openRetired("ZezUzu")); }

    static ZezUzuGameLayer& zezuzu() { return dynamic_cast<ZezUzuGameLayer&>(screen()); }
};

TEST_F(ZezUzuTest, AWinFreezesTheRestUnderIceAndRespinsForFreeUntilARespinWinsNothing) {
    const std::int64_t before = coins();
    pressSpin();
    rigRewritten({"01234", "56780", "88834", "12345"});
    ASSERT_TRUE(waitUntil([] { return !reelsTurn(); }));
    std::map<std::pair<int, int>, TAG_SYMBOL_TYPE> frozen;
    for (const MatrixPos& cell : zezuzu().rules().rules().getNotInLinePos()) {
        frozen[{cell.x, cell.y}] = grid::at(cell);
    }
    ASSERT_EQ(frozen.size(), 17U);
    const std::int64_t firstWin = lastWin();
    ASSERT_GT(firstWin, 0);

    // The respin starts by itself; the ice and the frozen copies stand over the reels as it turns.
    ASSERT_TRUE(waitUntil(reelsTurn, 20));
    const MatrixPos aFrozenCell{.x = 3, .y = 0};
    EXPECT_TRUE(zezuzu().iceOver(aFrozenCell)->isVisible());
    ASSERT_NE(zezuzu().frozenCopy(aFrozenCell), nullptr);
    // The reel runs on under the copy: the reel's ground under it hides the symbols going by, and a winning
    // cell, redrawn, shows its reel.
    const SymbolSpriteUnit* ground = zezuzu().frozenGround(aFrozenCell);
    ASSERT_NE(ground, nullptr);
    EXPECT_TRUE(ground->isVisible());
    EXPECT_EQ(ground->parent(), zezuzu().frozenCopy(aFrozenCell)->parent());
    EXPECT_LT(ground->zOrder(), zezuzu().frozenCopy(aFrozenCell)->zOrder())
        << "the ground lies under the copy";
    EXPECT_EQ(ground->position(), zezuzu().frozenCopy(aFrozenCell)->position());
    for (int row = 0; row < ZezUzuGameLayer::kRows; ++row) {
        for (int reel = 0; reel < ZezUzuGameLayer::kReels; ++reel) {
            EXPECT_EQ(zezuzu().frozenGround({row, reel})->isVisible(), frozen.contains({row, reel}))
                << "row " << row << ", reel " << reel;
        }
    }
    rigRewritten({"66666", "66666", "66666", "66666"});
    ASSERT_TRUE(waitUntil([] { return !reelsTurn(); }));
    for (const auto& [cell, type] : frozen) {
        EXPECT_EQ(grid::at({cell.first, cell.second}), type);
    }
    EXPECT_EQ(zezuzu().frozenCopy(aFrozenCell), nullptr) << "the copies go as the respin stops";
    EXPECT_FALSE(zezuzu().frozenGround(aFrozenCell)->isVisible()) << "and the ground with them";

    ASSERT_TRUE(waitUntilIdle(40));
    EXPECT_FALSE(screen().spinState().m_bMoveAllSymbolPending);
    // The respin won on its redrawn cells, so the chain went on with drawn respins until one won nothing.
    EXPECT_GT(lastWin(), firstWin) << "the last win is the whole chain's";
    EXPECT_EQ(coins(), before - totalBet() + lastWin()) << "one bet for the spin and all its respins";
}

/// A freeze shows what won: its lines blink over the cells about to be drawn anew, from a second into the
/// freeze until the respin starts, and never over the turning reels.
TEST_F(ZezUzuTest, AFreezeBlinksItsLinesUntilTheRespinTurns) {
    pressSpin();
    rigRewritten({"01234", "56780", "88834", "12345"});
    ASSERT_TRUE(waitUntil([] { return !reelsTurn(); }));
    const auto linesShown = [] {
        return std::ranges::any_of(screen().lines().lineNodes(),
                                   [](const engine::Node* line) { return line->isVisible(); });
    };
    EXPECT_FALSE(linesShown()) << "the lines wait for the freeze to settle";
    EXPECT_TRUE(waitUntil(linesShown, 1.5)) << "the freeze's lines blink";
    EXPECT_FALSE(reelsTurn());
    ASSERT_TRUE(waitUntil(reelsTurn, 20));
    rigRewritten({"66666", "66666", "66666", "66666"});
    bool shownWhileTurning = false;
    ASSERT_TRUE(waitUntil(
        [&] {
            shownWhileTurning = shownWhileTurning || linesShown();
            return !reelsTurn();
        },
        20));
    EXPECT_FALSE(shownWhileTurning) << "the blinking stops as the respin starts";
}

/// The reels run on beneath the frozen copies: a frozen cell's own symbol, hopping, landing and flashing a
/// little off the copy, would show round it, the scatter's word under the copy's word. From the first frame
/// of the respin to its stop no reel shows its own scatter of a frozen cell, and as the copies go each shows
/// again.
TEST_F(ZezUzuTest, AFrozenScatterShowsOnlyItsCopyWhileTheReelsRunBeneathIt) {
    pressSpin();
    rigRewritten({"0S234", "56780", "888S4", "1S345"});
    ASSERT_TRUE(waitUntil([] { return !reelsTurn(); }));
    std::vector<MatrixPos> scatters;
    std::ranges::copy_if(zezuzu().rules().rules().getNotInLinePos(), std::back_inserter(scatters),
                         [](const MatrixPos& cell) { return grid::at(cell) == SYMBOL_SCATTER; });
    ASSERT_EQ(scatters.size(), 3U) << "the scatters won nothing and freeze";

    ASSERT_TRUE(waitUntil(reelsTurn, 20));
    std::vector<std::string> shown;
    std::set<std::pair<int, int>> landed;
    ASSERT_TRUE(waitUntil(
        [&] {
            for (const MatrixPos& cell : scatters) {
                // The reel's own scatter of the cell, made as it nears the window.
                const SymbolSpriteUnit* own = gameState().getPreSprite(cell.y, cell.x);
                if (!own) {
                    continue;
                }
                landed.insert({cell.x, cell.y});
                if (own->isVisible() && shown.size() < 8) {
                    shown.push_back("row " + std::to_string(cell.x) + ", reel " + std::to_string(cell.y));
                }
            }
            return zezuzu().frozenCopy(scatters.front()) == nullptr;
        },
        20));
    ASSERT_EQ(landed.size(), scatters.size()) << "each frozen scatter's reel landed its own under the copy";
    EXPECT_TRUE(shown.empty()) << "the reel's own scatter shows round the copy at " << shown.front();
    for (const MatrixPos& cell : scatters) {
        const SymbolSpriteUnit* own = screen().getReelCopySymbol(cell);
        ASSERT_NE(own, nullptr);
        EXPECT_EQ(own->symbolType(), SYMBOL_SCATTER);
        EXPECT_TRUE(own->isVisible())
            << "row " << cell.x << ", reel " << cell.y << " shows again as the copy goes";
    }
}

TEST_F(ZezUzuTest, ABonusMovesToTheWeightedReelWhichStandsWildInTheLinesPaidAndTheChainIsPaidOnce) {
    CsvUtil::sharedCsvUtil()->editCsvLevelData(
        [](CsvLevelsInfo& level) { level.vecSymbolShowCol = {1, 0, 0, 1, 0, 0}; });
    const std::int64_t before = coins();
    pressSpin();
    rigRewritten({"01234", "5B780", "12345", "23456"});
    ASSERT_TRUE(waitUntil([] { return !reelsTurn(); }));
    EXPECT_EQ(zezuzu().rules().rules().getBonusPosStore().y, 2) << "the bonus stands on the weighted reel";
    EXPECT_TRUE(grid::reelShows(2, SYMBOL_WILD)) << "its reel is wild in the lines paid";
    const std::int64_t firstWin = lastWin();
    EXPECT_EQ(firstWin, shownGridWin());
    ASSERT_GT(firstWin, 0);

    ASSERT_TRUE(settle());
    EXPECT_GE(lastWin(), firstWin);
    EXPECT_EQ(coins(), before - totalBet() + lastWin()) << "the spin and its respins paid once";
}

/// What a hook leaves of the game and of the rules that the next steps read.
struct Left {
    std::vector<ValidSymbolTag> cells;
    std::vector<SymbolLinkTypeTag> queued;
    std::vector<LineInfoTag> wins;
    int awarded = 0;
    std::uint32_t nextDraw = 0;
    bool repeats = false;
    std::vector<MatrixPos> inLine;
    std::vector<MatrixPos> frozen;
    MatrixPos bonus;
};

Left leftBy(const ZezUzuRules& rules) {
    Left left{.queued = lineLogic().getQueuedEffects(),
              .wins = lineLogic().getSpinValidLineInfo(),
              .awarded = lineLogic().getNextFreeTimes(),
              .nextDraw = Draw::source().peek(0),
              .repeats = rules.repeatsNext(),
              .inLine = rules.inLinePos(),
              .frozen = rules.getNotInLinePos(),
              .bonus = rules.getBonusPosStore()};
    for (int reel = 0; reel < grid::reels(); ++reel) {
        for (int row = 0; row < grid::rows(); ++row) {
            left.cells.push_back(reelConfig().getSelValidSymbolData(row, reel));
        }
    }
    return left;
}

void expectAlike(const Left& handed, const Left& whole) {
    ASSERT_EQ(handed.cells.size(), whole.cells.size());
    for (std::size_t cell = 0; cell < whole.cells.size(); ++cell) {
        EXPECT_EQ(handed.cells[cell].symbolType, whole.cells[cell].symbolType) << "cell " << cell;
        EXPECT_EQ(handed.cells[cell].iconType, whole.cells[cell].iconType) << "cell " << cell;
    }
    EXPECT_EQ(handed.queued, whole.queued);
    EXPECT_TRUE(handed.wins == whole.wins) << handed.wins.size() << " wins against " << whole.wins.size();
    EXPECT_EQ(handed.awarded, whole.awarded);
    EXPECT_EQ(handed.nextDraw, whole.nextDraw) << "the rules drew as many values";
    EXPECT_EQ(handed.repeats, whole.repeats);
    EXPECT_EQ(handed.inLine, whole.inLine);
    EXPECT_EQ(handed.frozen, whole.frozen);
    EXPECT_EQ(handed.bonus, whole.bonus);
}

/// The machine's hooks hand the rules only the grid, the effects and the wins, and price the grid
/// themselves, where the shared hand-off gathers the whole spin and writes it all back. Along chains of
/// draws and stops each hook leaves the game and the rules as the whole hand-off does, cell by cell and icon
/// by icon, with the queue in its order.
TEST_F(ZezUzuTest, ItsHooksLeaveTheGameAndTheRulesAsHandingThemTheWholeSpinDoes) {
    CsvUtil::sharedCsvUtil()->editCsvLevelData(
        [](CsvLevelsInfo& level) { level.vecSymbolShowCol = {1, 0, 0, 1, 0, 0}; });
    struct Step {
        Grid drawn;
        std::vector<SymbolLinkTypeTag> queued;
        bool freezes;
        int bonusReel = -1;
        bool fresh = false;
        /// A step of the game writes a cell after the draw's hook, before the reels stop.
        bool written = false;
        /// A step of the game adds a win without its line points before each hook.
        bool bareWins = false;
    };
    const Step chains[] = {
        // A five of a kind, and a respin whose drawn wild goes under the frozen cells.
        {{"01234", "56780", "88888", "12345"}, {}, true},
        {{"W6666", "66666", "88888", "66666"}, {}, true},
        // A respin whose first frozen cells were drawn as they stand, and a later one not: priced by the
        // rules.
        {{"01234", "56780", "88888", "12346"}, {EFFECT_LEVELUP}, true},
        // A respin drawn as it stands frozen: written back, and priced in full by the game after the rules.
        {{"01234", "56780", "88888", "12345"}, {EFFECT_FREE_SPIN_OVER}, true},
        {{"66666", "66666", "12366", "66666"}, {EFFECT_LEVELUP}, false},
        {{"01234", "5B780", "12345", "23456"}, {}, true, 2},
        // A first draw that the stop prices again for the level reached, and scatters' free spins.
        {{"01234", "56780", "88888", "12345"}, {EFFECT_LEVELUP}, true, -1, true},
        {{"S1234", "5S780", "12S45", "23456"}, {}, true, -1, true},
        {{"01234", "56780", "88834", "12345"}, {}, true, -1, true, true},
        {{"01234", "56780", "12345", "23456"}, {EFFECT_FREE_SPIN_OVER, EFFECT_LEVELUP}, false, -1, true},
        {{"01234", "56780", "12345", "23456"}, {}, true, -1, true, false, true},
    };
    GameModeWith<ZezUzuRules, &ZezUzuRules::present> whole;
    GameModeZezUzu handed;
    // A win along a pay line's first three cells, as a step of the game adds one, without points.
    const auto addBareWin = [](int lineIndex) {
        const LineTypeTag& line = lineLogic().getLineType().at(static_cast<std::size_t>(lineIndex));
        LineInfoTag win{.symbolType = SYMBOL_SCORE_9, .lineIndex = lineIndex, .matchCount = 3};
        for (int reel = 0; reel < 3; ++reel) {
            win.winCells.push_back({.x = line.rowOnReel[static_cast<std::size_t>(reel)], .y = reel});
        }
        lineLogic().addSpinValidLine(win);
    };
    const auto draw = [&addBareWin](GameMode& mode, const Step& step, std::uint64_t seed) {
        const Grid& drawn = step.drawn;
        // Each cell shows an icon of its own, which a cell written back loses.
        const auto rows = std::ssize(drawn);
        for (int row = 0; row < rows; ++row) {
            const std::string& line = drawn[static_cast<std::size_t>(rows - 1 - row)];
            for (int reel = 0; reel < std::ssize(line); ++reel) {
                const auto type = static_cast<TAG_SYMBOL_TYPE>(
                    std::string_view("012345678SBW").find(line[static_cast<std::size_t>(reel)]));
                reelConfig().saveSelValidSymbolType(row, reel, type, type + 20);
            }
        }
        Draw::source().seed(seed);
        lineLogic().setQueuedEffects(step.queued);
        if (mode.evaluatesDrawnGridAgain()) {
            lineLogic().markDrawnGrid();
        } else {
            lineLogic().lineLogicCalculate();
        }
        if (step.bareWins) {
            addBareWin(0);
        }
        mode.operatNextSpinInfo();
        lineLogic().completeDrawnGrid();
        // The game may raise an award before the reels stop, which the stop prices back, or write a cell.
        if (const int awarded = lineLogic().getNextFreeTimes(); awarded > 0) {
            lineLogic().setNextFreeTimes(awarded + 5);
        }
        if (step.written) {
            reelConfig().saveSelValidSymbolType(1, 3, 8);
        }
        if (step.bareWins) {
            addBareWin(1);
        }
    };
    int played = 0;
    for (const auto& step : chains) {
        SCOPED_TRACE(++played);
        if (step.fresh) {
            whole.rules() = ZezUzuRules{};
            handed.rules() = ZezUzuRules{};
        }
        const auto seed = static_cast<std::uint64_t>(played);
        draw(whole, step, seed);
        const Left wholeDrawn = leftBy(whole.rules());
        whole.setNowSpinEffect();
        const Left wholeStopped = leftBy(whole.rules());
        ASSERT_EQ(wholeStopped.repeats, step.freezes);
        ASSERT_EQ(wholeStopped.bonus.y, step.bonusReel);

        draw(handed, step, seed);
        expectAlike(leftBy(handed.rules()), wholeDrawn);
        handed.setNowSpinEffect();
        expectAlike(leftBy(handed.rules()), wholeStopped);
    }
}

/// The machine's hooks in the order of its rules and no further: the draw's hook only rewrites the grid,
/// which the first evaluation priced as drawn, and the stop turns the bonus's reel wild and prices whatever
/// grid it holds, before the cells that won nothing are sorted out.
class InTheRulesOrder : public GameModeWith<ZezUzuRules, &ZezUzuRules::present> {
public:
    bool evaluatesDrawnGridAgain() override { return false; }
    void operatNextSpinInfo() override {
        const CsvLevelsInfo& level = *CsvUtil::sharedCsvUtil()->getCsvLevelData();
        SymbolGrid grid = grid::value();
        rules().rewriteDrawn(grid, Draw::source(), level);
        grid::writeBack(grid);
    }
    void setNowSpinEffect() override {
        SymbolGrid grid = grid::value();
        rules().rewriteStopped(grid);
        grid::writeBack(grid);
        GameMode::repeatAddEffect();
        for (const SymbolLinkTypeTag effect : rules().settleStop(grid, lineLogic().getSpinValidLineInfo())) {
            lineLogic().addAnimationOrEffectType(effect);
        }
    }
};

/// Where the game prices the grid at the draw and leaves the stop's pricing out, each stopped spin is still
/// the one that its rules' steps in their order give: on respins whose drawn scatters the frozen cells cover,
/// or whose redrawn scatters join frozen ones, on a respin that writes nothing back, on a bonus's reel, on
/// the last free spin, whose owed line reads the drawn grid's wins, and with the end of the round or a level
/// reached queued as the draw ends, as the free spins' count and the bet's experience queue them.
TEST_F(ZezUzuTest, EachStoppedSpinIsTheOneThatItsRulesStepsInTheirOrderGive) {
    CsvUtil::sharedCsvUtil()->editCsvLevelData(
        [](CsvLevelsInfo& level) { level.vecSymbolShowCol = {1, 0, 0, 1, 0, 0}; });
    struct Step {
        Grid drawn;
        /// Whether the stopped spin freezes its cells that won nothing, where the draw alone decides it.
        std::optional<bool> freezes;
        /// Queued before the draw, and after it, before the reels stop.
        std::vector<SymbolLinkTypeTag> before{};
        std::vector<SymbolLinkTypeTag> after{};
        /// Free spins left as the spin is drawn; 0 outside free spins.
        int freeSpinsLeft = 0;
        bool fresh = false;
        /// Free spins that the stopped spin awards.
        int awards = 0;
    };
    const Step chains[] = {
        // Scatters drawn on every cell that freezes, which the kept grid covers again: they award nothing.
        {{"01234", "56780", "88834", "12345"}, true, {}, {}, 0, true},
        {{"SSS66", "SSS66", "88866", "SSS66"}, true},
        // A respin drawn as the frozen cells stand writes nothing back.
        {{"01234", "56780", "88834", "12345"}, true, {}, {EFFECT_LEVELUP}},
        {{"SSS66", "SSS66", "12366", "SSS66"}, false},
        // The scatters that the respin redraws join one that froze.
        {{"888S5", "01234", "56780", "12345"}, true, {}, {}, 0, true},
        {{"SS612", "12345", "23456", "34567"}, true, {}, {}, 0, false, 5},
        // And a respin that writes nothing back awards them.
        {{"888S5", "01234", "56780", "12345"}, true, {}, {}, 0, true},
        {{"SS8S5", "01234", "56780", "12345"}, true, {}, {}, 0, false, 5},
        // A bonus's reel turns wild in free spins, and on the last of them, with the round's end queued after
        // the draw, where nothing won before owes a line.
        {{"01234", "5B780", "12345", "23456"}, true, {}, {}, 3, true},
        {{"01234", "5B780", "12345", "23456"}, true, {}, {EFFECT_FREE_SPIN_OVER}, 1, true},
        {{"01234", "56780", "12345", "23456"}, true, {}, {EFFECT_FREE_SPIN_OVER}, 1, true},
        {{"01234", "56780", "88834", "12345"}, true, {EFFECT_LEVELUP}, {EFFECT_FREE_SPIN_OVER}, 1, true},
        // Respins drawn with one free spin left, where nothing won before owes a line: the line is picked
        // among those that the drawn grid does not win.
        {{"01234", "56780", "88834", "12345"}, true, {}, {}, 2, true},
        {{"66666", "66666", "88866", "66666"}, std::nullopt, {}, {}, 1},
        {{"01234", "56780", "88834", "12345"}, std::nullopt, {}, {}, 1},
    };
    InTheRulesOrder ordered;
    GameModeZezUzu handed;
    const auto play = [](GameMode& mode, const Step& step, std::uint64_t seed) {
        const auto rows = std::ssize(step.drawn);
        for (int row = 0; row < rows; ++row) {
            const std::string& line = step.drawn[static_cast<std::size_t>(rows - 1 - row)];
            for (int reel = 0; reel < std::ssize(line); ++reel) {
                const auto type = static_cast<TAG_SYMBOL_TYPE>(
                    std::string_view("012345678SBW").find(line[static_cast<std::size_t>(reel)]));
                reelConfig().saveSelValidSymbolType(row, reel, type, type + 20);
            }
        }
        gameState().freeSpin.isInFreeSpin = step.freeSpinsLeft > 0;
        lineLogic().setFreeSpinCount(step.freeSpinsLeft);
        gameState().cleanLastWin();
        ProbabilityCtrl::SharedProbaInfo()->setHasForcedLine(false);
        Draw::source().seed(seed);
        lineLogic().setQueuedEffects(step.before);
        // The draw's steps after the grid is drawn, as the game takes them.
        if (mode.evaluatesDrawnGridAgain() && !GuaranteedLines::mayAddFreeSpinLine()) {
            lineLogic().markDrawnGrid();
        } else {
            lineLogic().lineLogicCalculate();
        }
        lineLogic().setReelLenght();
        ProbabilityCtrl::SharedProbaInfo()->freespinAddVaildLine();
        mode.operatNextSpinInfo();
        lineLogic().completeDrawnGrid();
        for (const SymbolLinkTypeTag effect : step.after) {
            lineLogic().addAnimationOrEffectType(effect);
        }
        mode.setNowSpinEffect();
    };
    int played = 0;
    for (const Step& step : chains) {
        SCOPED_TRACE(++played);
        if (step.fresh) {
            ordered.rules() = ZezUzuRules{};
            handed.rules() = ZezUzuRules{};
        }
        const auto seed = static_cast<std::uint64_t>(played);
        play(ordered, step, seed);
        Left inOrder = leftBy(ordered.rules());
        const bool beginsInOrder = lineLogic().getFreeSpinBeginFlag();
        if (step.freezes) {
            ASSERT_EQ(inOrder.repeats, *step.freezes);
        }
        EXPECT_EQ(inOrder.awarded, step.awards);
        EXPECT_EQ(lists::contains(inOrder.queued, EFFECT_FREE_SPIN), step.awards > 0);

        play(handed, step, seed);
        Left left = leftBy(handed.rules());
        expectAlike(left, inOrder);
        EXPECT_EQ(lineLogic().getFreeSpinBeginFlag(), beginsInOrder);
    }
}

} // namespace
