// Frosty Dice (Dazov) played whole: a landed wild shows its multiplier and multiplies its line, in free
// spins the sled crosses the reels and throws multiplier wilds, which the spin pays and the round keeps, and
// three bonus symbols open the dice board, with its box pick, played to its settlement; on a narrow window
// the box pick's two rows shrink alike.

#include "engine/core/Random.h"
#include "engine/scene/Director.h"
#include "engine/scene/DrawnArea.h"
#include "engine/scene/Label.h"
#include "machine/freespins/FreeSpinLayer.h"
#include "machine/screen/ScreenNodes.h"
#include "machine/screen/SlotGameModeOne.h"
#include "reels/ReelTags.h"
#include "reels/SymbolSpriteUnit.h"
#include "state/AmountText.h"
#include "state/UserDataCenter.h"
#include "tables/CsvLevelsInfo.h"
#include "tables/CsvUtil.h"
#include "tests/machine/freespins/FeatureTest.h"
#include "tests/support/Pixels.h"
#include "tests/support/TouchesBeneath.h"
#include "themes/dazov/DazovBonusGame.h"
#include "themes/dazov/DazovBonusGameChoose.h"
#include "themes/dazov/DazovBonusGameJiesuan.h"
#include "themes/dazov/DazovBonusRules.h"
#include "themes/dazov/DazovGameLayer.h"
#include "tools/dev/ScreenTable.h"
#include "tools/driver/MissRecord.h"

#include <algorithm>
#include <string>

using namespace machine;

namespace {

/// The least of each channel of the moon's disc, brighter than the snow on the peaks.
constexpr int kMoonWhite = 195;

/// Three bonus symbols on the middle row, no wild and no line win.
const MachineTest::Grid kBonusLine{"01234", "BBB40", "23401"};
const MachineTest::Grid kLosing{"01234", "12340", "23401"};

class DazovTest : public FeatureTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(openMachine("Dazov"));
        finishDailyWinTasks();
        CsvUtil::sharedCsvUtil()->editCsvLevelData([](CsvLevelsInfo& level) {
            level.vecRandomOneBoolTag = {1, 0, 1};
            level.vecRandomChangeSymbolProb = {1, 0, 0, 1};
            level.vecRandomOneSymbolRase = {1, 0, 0, 0, 1};
            level.vecRandomOneSymbolRaseFreespin = {1, 0, 0, 1};
        });
    }

    static DazovGameLayer& dazov() { return dynamic_cast<DazovGameLayer&>(screen()); }

    /// Throws as soon as the board lets it, opening any box pick's first three boxes on the way, until the
    /// settlement shows. `firstFace` is the first throw's face. Gives the board's points.
    std::int64_t throwToTheEnd(std::optional<int> firstFace = {}) {
        auto* board = waitFor<DazovBonusGame>(30);
        EXPECT_TRUE(board) << describe();
        if (!board) {
            return -1;
        }
        const bool settled = waitUntil(
            [&] {
                if (find<DazovBonusGameChoose>()) {
                    // A tap may end the pick and take the boxes with it: find them again before each.
                    for (std::size_t box = 0;; ++box) {
                        auto* choose = find<DazovBonusGameChoose>();
                        if (!choose || box >= choose->boxes().size()) {
                            break;
                        }
                        tap(choose->boxes()[box]->worldPosition());
                    }
                } else if (board->canThrow() && board->throwButtonArea()) {
                    if (std::exchange(firstFace, std::nullopt)) {
                        scriptDraws({0});
                    }
                    tap(board->throwButtonArea()->worldPosition());
                }
                step(6);
                return find<DazovBonusGameJiesuan>() != nullptr;
            },
            120);
        EXPECT_TRUE(settled) << describe();
        return board->totalScore();
    }

    /// Collects, and waits for the machine.
    bool collectSettlement() {
        auto* settlement = find<DazovBonusGameJiesuan>();
        if (!settlement || !waitUntil([&] { return settlement->canTouch(); }, 2)) {
            return false;
        }
        tapLabel("COLLECT");
        return waitUntil([&] { return !find<DazovBonusGame>(); }, 10);
    }

    /// Writes the grid over the drawn one, and has the rules decide its wilds as they would a drawn one's.
    bool playDrawn(const Grid& grid) {
        if (!waitPastBigWins(reelsTurn)) {
            return false;
        }
        rigRewritten(grid);
        return waitUntil([] { return !reelsTurn(); });
    }
};

TEST_F(DazovTest, ALandedWildShowsItsMultiplierAndMultipliesItsLineOnce) {
    const std::int64_t before = coins() - totalBet();
    pressSpin();
    ASSERT_TRUE(playDrawn({"01234", "8W834", "01234"}));
    ASSERT_TRUE(waitUntilIdle()) << describe();
    EXPECT_EQ(dazov().rules().rules().normalWilds().multipliers, std::vector<int>{3});
    const SymbolSpriteUnit* wild = screen().getReelCopySymbol({1, 1});
    ASSERT_TRUE(wild);
    EXPECT_EQ(wild->getCCBName().rfind("Socre_Dazov_Wild3", 0), 0u) << wild->getCCBName();
    const std::int64_t win = lastWin();
    EXPECT_GE(win, 3 * smallWin());
    EXPECT_EQ(win % 3, 0);
    EXPECT_EQ(coins(), before + win) << "paid once";
}

TEST_F(DazovTest, InFreeSpinsTheSledThrowsMultiplierWildsThatPayAndTheRoundKeepsItsSpins) {
    awardFreeSpins(3);
    ASSERT_TRUE(waitUntil(isFreeSpinning));
    const std::int64_t coinsBefore = coins();
    ASSERT_TRUE(playDrawn({"01234", "56781", "12345"}));
    const std::vector<MatrixPos> thrown = dazov().rules().rules().droppedWilds().cells;
    ASSERT_EQ(thrown.size(), 2u);
    ASSERT_TRUE(waitUntil([] { return dazov().flyPerson() && dazov().flyPerson()->isVisible(); }, 2));
    const int left = lineLogic().getFreeSpinCount();
    ASSERT_TRUE(waitUntil([] { return lineLogic().getNowPlayEffectType() != DazovRules::kDroppedWilds; }, 10))
        << describe();
    for (const MatrixPos& cell : thrown) {
        EXPECT_EQ(reelConfig().getSelValidSymbolData(cell.x, cell.y).symbolType, SYMBOL_WILD);
        const SymbolSpriteUnit* wild = gameState().getSprite(cell.y, cell.x);
        ASSERT_TRUE(wild) << cell.x << "," << cell.y;
        EXPECT_EQ(wild->tag(), ReelTag::kRowOverlay);
        EXPECT_EQ(wild->getCCBName().rfind("Socre_Dazov_Wild2", 0), 0u) << wild->getCCBName();
        const SymbolSpriteUnit* under = screen().getReelCopySymbol(cell);
        ASSERT_TRUE(under);
        EXPECT_EQ(under->getCCBName().rfind("Socre_Dazov_Wild", 0), 0u)
            << under->getCCBName() << ": the reel's own symbol turns wild under it";
    }
    EXPECT_EQ(lineLogic().getFreeSpinCount(), left);
    EXPECT_EQ(coins(), coinsBefore) << "the round pays its wins at its end";
    wait(DazovGameLayer::kFlight + 0.5f);
    EXPECT_FALSE(dazov().flyPerson()->isVisible()) << "the sled has left";
}

TEST_F(DazovTest, ThreeBonusSymbolsOpenTheDiceBoardWhichPaysItsPointsTimesTheBetOnce) {
    const std::int64_t before = coins() - totalBet();
    pressSpin();
    ASSERT_TRUE(playDrawn(kBonusLine)) << describe();
    const std::int64_t points = throwToTheEnd();
    ASSERT_GT(points, 0);
    const std::int64_t win = points * totalBet();
    EXPECT_EQ(gameState().bonus.bonusGameWin, win);
    EXPECT_EQ(coins(), before + win) << "paid when the settlement opens";
    auto* board = find<DazovBonusGame>();
    EXPECT_EQ(board->stepNum(), 0);
    EXPECT_LE(board->curIndex(), DazovBonusRules::kLastCell);
    ASSERT_TRUE(collectSettlement()) << describe();
    ASSERT_TRUE(idlePastBigWins()) << describe();
    EXPECT_EQ(coins(), before + win) << "and not again on the way back";
    EXPECT_EQ(savedCoins(), coins());
    pressSpin();
    ASSERT_TRUE(playDrawn(kLosing)) << describe();
    ASSERT_TRUE(waitUntilIdle()) << "the machine plays on" << describe();
    // The die's and the snowman's sounds are the pack's, and every piece of the board has its rest.
    for (const MissRecord::Entry& missed : MissRecord::find()->take()) {
        EXPECT_EQ(missed.miss.name.find("sound_dazov"), std::string::npos) << missed.describe();
        EXPECT_EQ(missed.miss.file.find("DazovBonusGame"), std::string::npos) << missed.describe();
    }
}

// The settlement claims no touch, its buttons' neither: each goes on to the board, whose throws are over.
TEST_F(DazovTest, TheSettlementLetsEveryTouchThroughToTheBoardWhichThrowsNoMore) {
    pressSpin();
    ASSERT_TRUE(playDrawn(kBonusLine)) << describe();
    ASSERT_GT(throwToTheEnd(), 0);
    auto* settlement = find<DazovBonusGameJiesuan>();
    auto* board = find<DazovBonusGame>();
    ASSERT_TRUE(settlement && board);
    // Held: collecting ends the game, and the board goes with its scene.
    const engine::RefPtr<TouchesBeneath> beneath = board->add<TouchesBeneath>();
    beneath->enableTouches(settlement->touchPriority() + 1, false);
    const std::int64_t paid = coins();
    ASSERT_TRUE(board->throwButtonArea());
    tap(board->throwButtonArea()->worldPosition());
    EXPECT_EQ(beneath->touches, 1) << "before its buttons wake";
    ASSERT_TRUE(waitUntil([&] { return settlement->canTouch(); }, 2));
    EXPECT_TRUE(offersMultiplyLeftOfCollect());
    tap(board->throwButtonArea()->worldPosition());
    EXPECT_EQ(beneath->touches, 2) << "beside its buttons";
    EXPECT_EQ(board->stepNum(), 0);
    EXPECT_FALSE(board->canThrow()) << "the board throws no more";
    ASSERT_TRUE(tapLabel("COLLECT"));
    EXPECT_EQ(beneath->touches, 3) << "on a button";
    ASSERT_TRUE(waitUntil([&] { return !find<DazovBonusGame>(); }, 10));
    EXPECT_EQ(coins(), paid) << "the settlement paid as it opened, and nothing since";
}

// The developer tools' board, opened with no spin before it, comes back as play's does: the settlement's
// payment is booked and the top bar shows it at once, not at the next spin.
TEST_F(DazovTest, TheBoardOpenedByTheDeveloperToolsShowsWhatItPaidInTheTopBarOnItsReturn) {
    const std::int64_t before = coins();
    ScreenTable::all().find("dazov/board")->open(*this);
    const std::int64_t points = throwToTheEnd();
    ASSERT_GT(points, 0);
    ASSERT_TRUE(collectSettlement()) << describe();
    ASSERT_TRUE(idlePastBigWins()) << describe();
    wait(2);
    EXPECT_EQ(coins(), before + points * totalBet());
    EXPECT_EQ(screen().nodes().m_labelTotalCoin->text(), AmountText::changeNumToString(coins()));
}

// The THROW button stands below the board's foot row, clear of its cells and the points written on them,
// on the wide window and on the narrow one.
TEST_F(DazovTest, TheThrowButtonStandsClearOfTheBoardsCells) {
    for (const engine::Size window : {engine::Size{1370, 768}, engine::Size{1024, 768}}) {
        kill();
        options.window = window;
        ASSERT_TRUE(openMachine("Dazov"));
        ScreenTable::all().find("dazov/board")->open(*this);
        auto* board = waitFor<DazovBonusGame>(30);
        ASSERT_TRUE(board && board->throwButtonArea()) << describe();
        engine::Node* cells = find("reward_pos", board);
        ASSERT_TRUE(cells);
        const engine::Rect button = board->throwButtonArea()->worldBounds();
        for (const auto& cell : cells->children()) {
            EXPECT_FALSE(button.intersects(cell->worldBounds()))
                << "the button covers a cell at " << window.width << "x" << window.height;
        }
    }
}

// As the board opens, the die stands in the sky clear of the moon behind it, and START reads on its cell
// under the snowman, on the wide window and on the narrow one: the die stood over the moon, and the snowman
// over all of START but a sliver.
TEST_F(DazovTest, TheDieAndTheSnowmanLeaveTheMoonAndTheStartInSight) {
    for (const engine::Size window : {engine::Size{1370, 768}, engine::Size{1024, 768}}) {
        SCOPED_TRACE(window.width);
        kill();
        options.window = window;
        ASSERT_TRUE(openMachine("Dazov"));
        ScreenTable::all().find("dazov/board")->open(*this);
        auto* board = waitFor<DazovBonusGame>(30);
        ASSERT_TRUE(board && board->die() && board->snowPerson()) << describe();
        wait(1);
        const auto surface = openWindowSurface();
        if (!surface) {
            GTEST_SKIP() << "this machine cannot draw";
        }
        // The moon's disc is the one near-white thing in the sky; the die hidden, none of it lies in its
        // place.
        const auto die = engine::drawnArea(board->die());
        ASSERT_TRUE(die);
        board->die()->setVisible(false);
        const engine::Image sky = drawScene(*surface);
        board->die()->setVisible(true);
        int moonBehind = 0;
        for (int row = sky.height() - static_cast<int>(die->maxY()); row < sky.height() - die->minY();
             ++row) {
            for (int column = static_cast<int>(die->minX()); column < die->maxX(); ++column) {
                const engine::Color seen = sky.pixel(column, row);
                moonBehind += std::min({seen.r, seen.g, seen.b}) >= kMoonWhite ? 1 : 0;
            }
        }
        EXPECT_EQ(moonBehind, 0) << "pixels of the moon behind the die";
        engine::Label* start = nullptr;
        for (engine::Label* label : findAll<engine::Label>({}, find("reward_pos", board))) {
            start = label->text() == "START" ? label : start;
        }
        ASSERT_TRUE(start);
        // The pixels that START changes with the snowman on it, against those it changes without him.
        const auto changed = [&] {
            const engine::Image with = drawScene(*surface);
            start->setVisible(false);
            const engine::Image without = drawScene(*surface);
            start->setVisible(true);
            int pixels = 0;
            for (int row = 0; row < with.height(); ++row) {
                for (int column = 0; column < with.width(); ++column) {
                    pixels += with.pixel(column, row) != without.pixel(column, row) ? 1 : 0;
                }
            }
            return pixels;
        };
        const int shown = changed();
        board->snowPerson()->setVisible(false);
        const int whole = changed();
        board->snowPerson()->setVisible(true);
        ASSERT_GT(whole, 0);
        EXPECT_GE(shown, whole * 9 / 10) << "START shows " << shown << " of its " << whole << " pixels";
    }
}

TEST_F(DazovTest, AGiftCellOpensTheBoxPickWhosePointsJoinTheBoard) {
    engine::director().pushScene(DazovBonusGame::scene());
    auto* board = waitFor<DazovBonusGame>(5);
    ASSERT_TRUE(board);
    wait(0.5f);
    scriptDraws({0});
    tap(board->throwButtonArea()->worldPosition());
    EXPECT_FALSE(board->canThrow()) << "one throw at a time";
    // The boxes' shuffle takes five draws; the idle cue that follows it is look alone and takes none.
    const std::uint32_t afterShuffle = engine::rng().peek(5);
    auto* choose = waitFor<DazovBonusGameChoose>(10);
    ASSERT_TRUE(choose) << "a one lands on the first gift" << describe();
    EXPECT_EQ(board->curIndex(), 1);
    EXPECT_EQ(engine::rng().peek(0), afterShuffle);
    wait(DazovBonusGameChoose::kTouchableAfter + 0.1f);
    std::vector<int> values;
    for (DazovBonusReward* box : choose->boxes()) {
        values.push_back(box->getScore());
    }
    std::ranges::sort(values);
    EXPECT_EQ(values, (std::vector{1, 1, 2, 2, 4, 4}));

    const std::vector<engine::RefPtr<DazovBonusReward>> boxes = choose->boxes();
    tap(boxes[0]->worldPosition());
    tap(boxes[0]->worldPosition());
    tap(boxes[1]->worldPosition());
    EXPECT_EQ(choose->stepNum(), 2) << "an open box, and a tap under the shield, take nothing";
    wait(DazovBonusGameChoose::kNextPickAfter + 0.1f);
    tap(boxes[1]->worldPosition());
    wait(DazovBonusGameChoose::kNextPickAfter + 0.1f);
    tap(boxes[2]->worldPosition());
    const std::int64_t picked = boxes[0]->getScore() + boxes[1]->getScore() + boxes[2]->getScore();
    EXPECT_EQ(choose->totalScore(), picked);
    ASSERT_TRUE(waitUntil([&] { return !find<DazovBonusGameChoose>(); }, 5)) << describe();
    for (const auto& box : boxes) {
        EXPECT_TRUE(box->getHavetouch()) << "the rest are shown";
    }
    EXPECT_EQ(board->totalScore(), picked) << "a gift cell is worth nothing of its own";
    EXPECT_EQ(board->stepNum(), DazovBonusRules::kThrows - 1);
    EXPECT_TRUE(waitUntil([&] { return board->canThrow(); }, 2)) << "the next throw";
}

// Sixes to cells 6 and 12 (1 and 3 points), then a two onto the second gift: two boxes open, and the game is
// killed before the third.
TEST_F(DazovTest, AKillInsideTheBoxPickPaysTheBoardsPointsAndTheOpenedBoxesOnceAtTheNextLaunch) {
    engine::director().pushScene(DazovBonusGame::scene());
    auto* board = waitFor<DazovBonusGame>(5);
    ASSERT_TRUE(board);
    for (const std::uint32_t draw : {5U, 5U, 1U}) {
        ASSERT_TRUE(waitUntil([&] { return board->canThrow(); }, 10)) << describe();
        scriptDraws({draw});
        tap(board->throwButtonArea()->worldPosition());
        ASSERT_TRUE(waitUntil([&] { return board->canThrow() || find<DazovBonusGameChoose>(); }, 10));
    }
    auto* choose = find<DazovBonusGameChoose>();
    ASSERT_TRUE(choose) << describe();
    ASSERT_EQ(board->curIndex(), DazovBonusRules::kBoxPickCells[1]);
    ASSERT_EQ(board->totalScore(), 4);
    wait(DazovBonusGameChoose::kTouchableAfter + 0.1f);
    const std::vector<engine::RefPtr<DazovBonusReward>> boxes = choose->boxes();
    tap(boxes[0]->worldPosition());
    wait(DazovBonusGameChoose::kNextPickAfter + 0.1f);
    tap(boxes[1]->worldPosition());
    ASSERT_EQ(choose->stepNum(), 1);
    const std::int64_t shown = (4 + boxes[0]->getScore() + boxes[1]->getScore()) * totalBet();
    EXPECT_EQ(UserDataCenter::ShareUserDataCenter()->getWaitingRoundWin(), shown);
    const std::int64_t stored = savedCoins();

    kill();
    ASSERT_TRUE(openMachine("Dazov")) << describe();
    EXPECT_EQ(coins(), stored + shown) << "the board's points and the two boxes, paid once";
    EXPECT_EQ(UserDataCenter::ShareUserDataCenter()->getWaitingRoundWin(), 0);
    EXPECT_EQ(savedCoins(), coins());
}

TEST_F(DazovTest, TheDiceBoardInsideFreeSpinsJoinsTheRoundAndKeepsTheSpinsLeft) {
    awardFreeSpins(5);
    ASSERT_TRUE(waitFor<FreeSpinLayer>()) << describe();
    ASSERT_TRUE(waitUntilIdle());
    CsvUtil::sharedCsvUtil()->editCsvLevelData([](CsvLevelsInfo& level) {
        level.vecRandomOneBoolTag = {1, 1, 0};
    });
    const std::int64_t coinsBefore = coins();
    ASSERT_TRUE(playDrawn(kBonusLine)) << describe();
    const int left = lineLogic().getFreeSpinCount();
    const std::int64_t points = throwToTheEnd(1);
    ASSERT_GT(points, 0);
    EXPECT_EQ(coins(), coinsBefore) << "the round pays the board with its own win";
    EXPECT_GE(lastWin(), points * totalBet());
    ASSERT_TRUE(collectSettlement()) << describe();
    EXPECT_EQ(lineLogic().getFreeSpinCount(), left) << "the round goes on";
    ASSERT_TRUE(isFreeSpinning());
    ASSERT_TRUE(playDrawn(kLosing)) << describe();
}

TEST_F(DazovTest, OnANarrowWindowTheBoxPicksTwoRowsShrinkAlike) {
    kill();
    options.window = {1024, 768};
    ASSERT_TRUE(openMachine("Dazov"));
    engine::director().pushScene(DazovBonusGameChoose::scene());
    auto* choose = waitFor<DazovBonusGameChoose>(5);
    ASSERT_TRUE(choose);
    ASSERT_EQ(choose->boxes().size(), 6U);
    for (const auto& box : choose->boxes()) {
        const engine::Node* face = find("touch_sprite", box.get());
        ASSERT_TRUE(face);
        EXPECT_NEAR(face->worldBounds().size.width / face->size().width, 1024.0f / 1370, 0.01f)
            << "a box drawn at another size than its row's";
    }
}

} // namespace
