/*
 * Runs slot machines through whole spins and checks that their reels come to rest on the grid that
 * config() holds. ReelRun::open puts a CountingScreen in place of the machine's own screen, and
 * the tests then press the mode controller directly and move time on with step, wait and
 * waitUntil. The reel modes are checked at different stopping moments, the cascading ones by their
 * explosions and refills. Nearly all checks read the shared singletons gameState(), lineLogic()
 * and config(), so a test must reset what a spin left there before the next one. Grid cells are
 * addressed row first, sprites reel first.
 */
#include "engine/core/Random.h"
#include "machine/screen/GameMainLayer.h"
#include "machine/screen/GameScene.h"
#include "machine/screen/SlotGameModeOne.h"
#include "machine/screen/SlotGameModeTwo.h"
#include "machine/screen/SpinState.h"
#include "machine/screen/XJSlotReelNode.h"
#include "reels/ReelContext.h"
#include "reels/SlotReelLayer.h"
#include "reels/SymbolSpriteUnit.h"
#include "tables/CsvLevelsInfo.h"
#include "tables/CsvUtil.h"
#include "tests/support/GameTest.h"

#include <algorithm>

using namespace reels;

namespace {

/// A screen that plays no effects, and counts the stops. Its spins start no feature, so that the draws of a
/// long run cannot lead it into free spins or a bonus game.
struct CountingScreen : GameMainLayer {
    void actionDoneSetGameBgAnima() override { ++stops; }
    // The clearing comes before the hook, so that what onDrawn writes into the line logic lasts
    // into the spin.
    void spinAfterChangeData() override {
        lineLogic().clearAllCurrEffectAndLineInfo();
        if (onDrawn) {
            onDrawn();
        }
    }

    int stops = 0;
    // Empty unless a test sets it, hence the check before the call: calling an empty std::function
    // throws.
    std::function<void()> onDrawn;
};

class ReelRun : public GameTest {
public:
    CountingScreen& open(const std::string& key) {
        options.machine = key;
        launch();
        // The wait below looks for a CountingScreen by type, so the loader has to be registered
        // before the machine's scene is built.
        GameScene::registerScreen(key, engine::Loader<CountingScreen>());
        CountingScreen* screen = waitFor<CountingScreen>();
        wait(2);
        return *screen;
    }

    // A reel layer at y 0 has no scrolling left over. Note the swapped arguments: getSprite takes
    // the reel first, symbolAt the row.
    static void expectGridOnReels() {
        for (int reel = 0; reel <= lastReel(); ++reel) {
            EXPECT_EQ(GameMainLayer::Instance()->reelLayer(reel)->y(), 0);
            for (int row = 0; row < windowRows(); ++row) {
                EXPECT_EQ(gameState().getSprite(reel, row)->symbolType(), config().symbolAt(row, reel));
            }
        }
    }
};

class SpinningReels : public ReelRun, public testing::WithParamInterface<const char*> {};

// Stops at 0, 5, ... 125 frames make 26 spins for each of the two intervals, so one screen settles
// 52 times in a row and anything left by one spin meets the next.
TEST_P(SpinningReels, ASpinIsSettledOnceWheneverItIsStopped) {
    CountingScreen& screen = open(GetParam());
    SlotGameModeOne& controller = *screen.gameModeOne();
    // A mode with rules of its own, which this screen does not have.
    config().setNewLevelSlotMode(config().getSlotMode());

    for (const float interval : {0.0f, 0.25f}) {
        config().setBeginRunReelIntervalTime(interval);
        for (int frames = 0; frames < 130; frames += 5) {
            SCOPED_TRACE(fmt::format("stopped after {} frames, reels {} s apart", frames, interval));
            screen.stops = 0;
            controller.SpinBtnEnProc();
            step(frames);
            // The same button starts a spin when the controller is idle, so the stage is read
            // before each press. The second press tries a stop that is already under way.
            for (int press = 0; press < 2 && controller.getSpinStage() != SPIN_STAGE_IDLE; ++press) {
                controller.SpinBtnEnProc();
            }
            ASSERT_TRUE(waitUntil([&] { return controller.getSpinStage() == SPIN_STAGE_IDLE; }, 10));
            // Free spins would start by themselves.
            lineLogic().setFreeSpinCount(0);
            lineLogic().gameOverBackHomeClear();
            // Checked at the moment of idling and again a second later, so that neither a late
            // snap into place nor a later drift goes unnoticed.
            expectGridOnReels();
            wait(1);
            // Counted after the wait, so that a second, delayed settling would show as 2.
            ASSERT_EQ(screen.stops, 1);
            EXPECT_EQ(controller.childCount(), 0) << "a frame was left over a reel";
            expectGridOnReels();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(SmallAndBigWilds, SpinningReels, testing::Values("Eskimo", "Pirates"));

// The hit on reel 2 frames the reels still to land, 3 and 4, together. When reel 3 lands its own
// frame goes, and its hit adds none, which leaves the one on reel 4.
TEST_F(ReelRun, ReelsThatMayCompleteAFeatureAreFramedUntilTheyLand) {
    CountingScreen& screen = open("Eskimo");
    SlotGameModeOne& controller = *screen.gameModeOne();
    screen.onDrawn = [] {
        for (int reel = 0; reel <= lastReel(); ++reel) {
            lineLogic().changeReelActionInfo(reel, reel == 2 || reel == 3 ? REEL_SECOND_HIT : REEL_NORMAL);
        }
    };
    // Looked up by tag on every call, because the frame leaves the controller during the test and
    // null is the sign that it has.
    const auto frameOf = [&](int reel) {
        return controller.child(SlotGameModeOne::anticipationFrameTag(reel));
    };

    controller.SpinBtnEnProc();
    ASSERT_TRUE(waitUntil([&] { return frameOf(3) != nullptr; }, 5));
    ASSERT_EQ(controller.childCount(), 2);
    const engine::Rect frame = frameOf(4)->worldBounds();
    const engine::Rect reel = controller.reelParent(4)->worldBounds();
    EXPECT_LT(frame.origin.distanceTo(reel.origin), 1);
    EXPECT_NEAR(frame.maxY(), reel.maxY(), 1);

    // A second hit later in the spin frames nothing again.
    ASSERT_TRUE(waitUntil([&] { return frameOf(3) == nullptr; }, 5));
    EXPECT_TRUE(frameOf(4));
    EXPECT_EQ(controller.childCount(), 1);
}

TEST_F(ReelRun, ACascadeEndsWithItsColumnsShowingTheGrid) {
    CountingScreen& screen = open("Candy");
    const SlotGameModeTwo& controller = *screen.gameModeTwo();
    int winningSpins = 0;
    for (int spin = 0; spin < 12; ++spin) {
        // Lowered before the press: left raised by the previous spin, it would end the wait below
        // at once.
        screen.setDoneCallBackOver(false);
        screen.gameModeTwo()->SpinBtnEnProc();
        bool hasWon = false;
        ASSERT_TRUE(waitUntil(
            [&] {
                // The explosion is a passing state, so it is sampled at every poll and remembered
                // once seen.
                hasWon = hasWon || lineLogic().getNowPlayEffectType() == EFFECT_DOWN_MODE_EXPLOSION;
                return screen.spinState().m_bDoneCallBackOver;
            },
            90));
        winningSpins += hasWon ? 1 : 0;
        lineLogic().gameOverBackHomeClear();
        // Free spins that it has won would start by themselves.
        gameState().setCurrSpinMode(SPIN_MODE::Normal);
        // Stops the screen's scheduled callbacks, so that none of them changes the columns during
        // the second that follows.
        screen.unscheduleAll();
        wait(1);

        for (int reel = 0; reel <= lastReel(); ++reel) {
            const XJSlotReelNode& column = *controller.column(reel);
            ASSERT_EQ(column.childCount(), windowRows());
            for (int row = 0; row < windowRows(); ++row) {
                const SymbolSpriteUnit* symbol = column.sprites()[row];
                EXPECT_EQ(symbol->symbolType(), config().symbolAt(row, reel));
                // The type alone would also match a symbol still on its way down, so its place is
                // compared with the row's slot too.
                EXPECT_LT(symbol->position().distanceTo(XJSlotReelNode::slot(row)), 0.1f);
            }
        }
    }
    // Without a single win the loop would have checked plain drops and no cascade.
    EXPECT_GT(winningSpins, 0);
}

TEST_F(ReelRun, AnExplosionTouchesOnlyTheColumnsThatTheMachineHas) {
    CountingScreen& screen = open("Candy");
    screen.setDoneCallBackOver(false);
    lineLogic().clearAllEffectAndLineInfo();
    // A cell is {row, column}: the first lies one column past the last, the second one row past
    // the largest grid. The step must still report that it is done.
    lineLogic().addSpinValidLine({.winCells = {{0, config().getReelColumnNum()}, {kMaxRows, 0}}});
    screen.gameModeTwo()->destroySymbolOnLine();
    EXPECT_TRUE(waitUntil([&] { return screen.spinState().m_bDoneCallBackOver; }, 1));

    // A narrower machine gets a column a reel, and a win on the reels that it lacks explodes nothing.
    CsvUtil::sharedCsvUtil()->editCsvLevelData([](CsvLevelsInfo& level) {
        level.vecColumnRowNum = {3, 3, 3};
    });
    // Follows the table's edit and precedes the new mode, which is expected to come out with three
    // columns.
    config().updataSymbolTypeInfo();
    SlotGameModeTwo* narrow = SlotGameModeTwo::create({}, {}, &screen);
    screen.addChild(narrow);
    ASSERT_EQ(narrow->columnCount(), 3);
    EXPECT_FALSE(narrow->column(3));
    screen.setDoneCallBackOver(false);
    lineLogic().clearAllEffectAndLineInfo();
    // With columns 0 to 2 left, columns 3 and 4 are both missing here.
    lineLogic().addSpinValidLine({.winCells = {{0, 3}, {1, 4}}});
    narrow->destroySymbolOnLine();
    EXPECT_TRUE(waitUntil([&] { return screen.spinState().m_bDoneCallBackOver; }, 1));
}

TEST_F(ReelRun, AFreeSpinsLineIsDrawnAgainWithItsSymbolWhileItCrossesAScatter) {
    CountingScreen& screen = open("Candy");
    const std::vector<LineInfoTag> lines = lineLogic().getSpinLineEmptyInfo();
    ASSERT_GT(lines.size(), 2u);
    const auto fill = [](TAG_SYMBOL_TYPE type) {
        for (int reel = 0; reel <= lastReel(); ++reel) {
            for (int row = 0; row < windowRows(); ++row) {
                config().saveSelValidSymbolType(row, reel, type);
            }
        }
    };
    const auto runOf = [](const LineInfoTag& line) {
        return std::vector<TAG_SYMBOL_TYPE>{config().symbolAt(line.winCells[0].x, line.winCells[0].y),
                                            config().symbolAt(line.winCells[1].x, line.winCells[1].y),
                                            config().symbolAt(line.winCells[2].x, line.winCells[2].y)};
    };
    // A scatter in line 0's middle cell; the first line that misses it takes the run.
    fill(SYMBOL_SCORE_9);
    const MatrixPos scatter = lines[0].winCells[1];
    config().saveSelValidSymbolType(scatter.x, scatter.y, SYMBOL_SCATTER);
    // Looks at the first three cells, the ones that the run covers and runOf reads.
    const auto clear = std::ranges::find_if(lines, [&](const LineInfoTag& line) {
        return std::none_of(line.winCells.begin(), line.winCells.begin() + 3, [&](const MatrixPos& cell) {
            return cell.x == scatter.x && cell.y == scatter.y;
        });
    });
    ASSERT_NE(clear, lines.end());
    // Symbol 5 on line 0 is refused; symbol 2 on the clear line is written.
    engine::rng().script({5, 0, 2, static_cast<std::uint32_t>(std::distance(lines.begin(), clear))});
    screen.gameModeTwo()->fixOneLienSymbol();
    // None left means that both pairs were drawn: 5 and 0 for the refused try, then 2 and the
    // clear line's index.
    EXPECT_EQ(engine::rng().scriptedLeft(), 0u);
    EXPECT_EQ(runOf(*clear), (std::vector<TAG_SYMBOL_TYPE>{2, 2, 2}));
    EXPECT_EQ(config().symbolAt(scatter.x, scatter.y), SYMBOL_SCATTER);

    // A grid of scatters leaves no line to write: it stays, and nothing is drawn.
    fill(SYMBOL_SCATTER);
    engine::rng().script({3, 1});
    screen.gameModeTwo()->fixOneLienSymbol();
    EXPECT_EQ(engine::rng().scriptedLeft(), 2u);
    // The two unused numbers would otherwise be handed to later draws.
    engine::rng().clearScript();
    EXPECT_EQ(runOf(lines[1]), (std::vector<TAG_SYMBOL_TYPE>(3, SYMBOL_SCATTER)));
}

TEST_F(ReelRun, AnExplodedSymbolsBurstTakesItsSmokeWithItWhenItEnds) {
    CountingScreen& screen = open("Egpyt");
    const XJSlotReelNode& column = *screen.gameModeTwo()->column(0);
    constexpr int kBurst = 321;
    constexpr int kSmoke = 322;
    screen.gameModeTwo()->column(0)->removeSprite({0});
    // The symbol bursts 1.1 s on; its burst lasts half a second, its smoke a little longer.
    wait(1.3f);
    ASSERT_TRUE(column.child(kBurst));
    ASSERT_TRUE(column.child(kSmoke));
    // Now 1.65 s on, just past the burst's end at 1.6 s. The smoke would still be there if it ran
    // out its own time, so its absence shows that the burst took it along.
    wait(0.35f);
    EXPECT_FALSE(column.child(kBurst));
    EXPECT_FALSE(column.child(kSmoke));
}

} // namespace
