// Slipper Castle (DodozadER) played whole: the slippers that walk the princess along the collect path, the
// castle's multiplier pick at its end, paid once and emptying the path as it pays, and the fairy stars' chain
// into free spins, whose wand wilds stand in every free spin, a chain inside the round going on with the
// queue.

#include "engine/core/Random.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/io/Settings.h"
#include "engine/scene/Director.h"
#include "machine/freespins/CustomFreeSpinLayer.h"
#include "machine/freespins/results/RewardFreespinOver.h"
#include "reels/SlotReelLayer.h"
#include "reels/SymbolSpriteUnit.h"
#include "state/RecordBounds.h"
#include "tables/CsvLevelsInfo.h"
#include "tables/CsvUtil.h"
#include "tests/machine/freespins/FeatureTest.h"
#include "tests/state/KilledMoments.h"
#include "tests/support/Pixels.h"
#include "themes/dodozader/BonusGameDodozadER.h"
#include "themes/dodozader/BonusRewardDodozadER.h"
#include "themes/dodozader/DodozadERGameLayer.h"
#include "tools/driver/LevelRows.h"
#include "util/SafePath.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numeric>
#include <vector>

using namespace machine;

namespace {

class DodozadERTest : public FeatureTest {
protected:
    void SetUp() override {
        settings().setInt(GameModeDodozadER::kStepsKey, 0);
        settings().setInt64(GameModeDodozadER::kMoneyKey, 0);
        ASSERT_TRUE(openMachine("DodozadER"));
        finishDailyWinTasks();
        draw([](CsvLevelsInfo& level) {
            level.vecRandomSpecialSymbolProb = always(0);
            level.vecRandomSpecialSymbolProbFree = always(0);
            level.vecRandomChangeSymbolProb = always(0);
            level.vecRandomInrsSpecialSymbolProb = always(0);
        });
    }

    static DodozadERGameLayer& castle() { return dynamic_cast<DodozadERGameLayer&>(screen()); }
    static void draw(const std::function<void(CsvLevelsInfo&)>& edit) {
        CsvUtil::sharedCsvUtil()->editCsvLevelData(edit);
    }
    static float figureX() { return castle().figureNode()->position().x; }

    /// Picks the items as soon as they may be picked, until the result shows.
    bool pickToTheResult(BonusGameDodozadER& game) {
        return waitUntil(
            [&] {
                for (BonusRewardDodozadER* item : game.items()) {
                    if (item->getCantouch() && item->getIsClick()) {
                        tap(item->worldPosition());
                        break;
                    }
                }
                step(6);
                return find<BonusGameOverDodozadER>() != nullptr;
            },
            120);
    }
};

TEST_F(DodozadERTest, SlippersWalkThePrincessAStepEachAndAddAHundredthOfTheBet) {
    ASSERT_TRUE(castle().figureNode()) << describe();
    const float start = castle().figureStartX();
    EXPECT_FLOAT_EQ(figureX(), start);
    draw([](CsvLevelsInfo& level) { level.vecRandomInrsSpecialSymbolProb = always(3); });
    const std::int64_t before = coins() - totalBet();
    // The slippers land on a losing grid: a big win's celebration would hold the spin past the wait.
    pressSpin();
    rigRewritten(losingGrid());
    ASSERT_TRUE(waitUntilIdle()) << describe();
    EXPECT_EQ(GameModeDodozadER::collectedSteps(), 3);
    EXPECT_EQ(GameModeDodozadER::collectedMoney(), 3 * (totalBet() / 100));
    EXPECT_NEAR(figureX(), start + 9.87f, 0.01) << "three steps of 3.29 points";
    EXPECT_EQ(coins(), before + lastWin()) << "the path pays nothing yet";

    // The figure stands where the steps say, however many, and never past the path's end.
    settings().setInt(GameModeDodozadER::kStepsKey, 230);
    quit();
    ASSERT_TRUE(openMachine("DodozadER"));
    EXPECT_NEAR(figureX(), start + GameModeDodozadER::kPathSteps * DodozadERGameLayer::kStep, 0.01);
    EXPECT_NEAR(figureX(), DodozadERGameLayer::kPathEnd, 0.01) << "the layout starts the figure there";
}

// A collected slipper's coin vanishes from the reel, and the value that it brought stays on its cell until
// the next spin, as brightly as it landed. Where the plate only faded to half, it still read as a coin
// waiting to be collected; where it faded to a faint ring, the ring read as a dark hole in the cell.
TEST_F(DodozadERTest, ACollectedSlippersCoinVanishesLeavingTheValueItBrought) {
    const auto surface = openWindowSurface();
    if (!surface) {
        GTEST_SKIP() << "this machine cannot draw";
    }
    const auto drawn = [&] { return drawScene(*surface); };
    // The mean light of the plate's ring above its value's band, and the light of the brightest tenth of its
    // band, where the value is written.
    const auto light = [](const engine::Image& image, engine::Vec2 middle, float side) {
        std::vector<float> ring, band;
        const auto luma = [](engine::Color c) { return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b; };
        for (int dy = static_cast<int>(-side / 2); dy <= static_cast<int>(side / 2); ++dy) {
            for (int dx = static_cast<int>(-side / 2); dx <= static_cast<int>(side / 2); ++dx) {
                const float reach = std::hypot(static_cast<float>(dx), static_cast<float>(dy)) / side;
                const engine::Color c = image.pixel(static_cast<int>(middle.x) + dx,
                                                    image.height() - 1 - static_cast<int>(middle.y) - dy);
                if (reach > 0.3f && reach < 0.42f && dy > side * 0.1f) {
                    ring.push_back(luma(c));
                } else if (std::abs(dy + side * 0.27f) < side * 0.08f && std::abs(dx) < side * 0.3f) {
                    band.push_back(luma(c));
                }
            }
        }
        std::sort(band.begin(), band.end(), std::greater<>());
        band.resize(std::max<std::size_t>(1, band.size() / 10));
        const auto mean = [](const std::vector<float>& values) {
            return std::accumulate(values.begin(), values.end(), 0.0f) / static_cast<float>(values.size());
        };
        return std::pair{mean(ring), mean(band)};
    };

    draw([](CsvLevelsInfo& level) { level.vecRandomInrsSpecialSymbolProb = always(3); });
    // On a losing grid, so that no win's lines or celebration stand over the plates.
    pressSpin();
    rigRewritten(losingGrid());
    ASSERT_TRUE(waitUntil([] { return !reelsTurn(); })) << describe();
    // The plate spans most of a cell's height, which is narrower than its width.
    const SymbolSpriteUnit* bottom = castle().getReelCopySymbol({0, 0});
    const SymbolSpriteUnit* above = castle().getReelCopySymbol({1, 0});
    ASSERT_TRUE(bottom && above);
    const float side = (above->worldPosition().y - bottom->worldPosition().y) * 0.86f;
    std::vector<std::pair<engine::Vec2, float>> plates;
    for (const specialSymbolRaseInfo& bonus : castle().rules().rules().presented().bonuses) {
        const SymbolSpriteUnit* cell = castle().getReelCopySymbol(bonus.pos);
        ASSERT_TRUE(cell);
        plates.emplace_back(cell->worldPosition(), side);
    }
    ASSERT_EQ(plates.size(), 3u);
    const engine::Image landed = drawn();
    ASSERT_TRUE(waitUntilIdle()) << describe();
    ASSERT_EQ(GameModeDodozadER::collectedSteps(), 3);
    const engine::Image collected = drawn();
    // The reel's ground where each plate stood: the cells hidden, with the overlays that they hold.
    for (const specialSymbolRaseInfo& bonus : castle().rules().rules().presented().bonuses) {
        castle().getReelCopySymbol(bonus.pos)->setVisible(false);
    }
    const engine::Image ground = drawn();
    for (const specialSymbolRaseInfo& bonus : castle().rules().rules().presented().bonuses) {
        castle().getReelCopySymbol(bonus.pos)->setVisible(true);
    }
    for (const auto& [middle, side] : plates) {
        SCOPED_TRACE(testing::Message() << "the plate at " << middle.x << ", " << middle.y << ", " << side);
        const auto [ringLanded, valueLanded] = light(landed, middle, side);
        const auto [ringCollected, valueCollected] = light(collected, middle, side);
        const float ringGround = light(ground, middle, side).first;
        EXPECT_LT(ringCollected, ringLanded * 0.65f) << "its ring: " << ringLanded << " as it landed";
        EXPECT_NEAR(ringCollected, ringGround, 2.0f) << "the ring is gone from the reel's ground";
        EXPECT_GT(valueCollected, valueLanded * 0.85f) << "its value: " << valueLanded << " as it landed";
    }
}

TEST_F(DodozadERTest, TheSpecialsStandOverThePaySymbolsWildsAndBonusSymbolsOnEveryReel) {
    const std::vector<std::pair<TAG_SYMBOL_TYPE, int>> depths{{SYMBOL_SCORE_9, 190},
                                                              {SYMBOL_SCORE_5, 190},
                                                              {SYMBOL_SCORE_1, 190},
                                                              {SYMBOL_BONUS, 190},
                                                              {SYMBOL_WILD, 190},
                                                              {SYMBOL_SCATTER, 210},
                                                              {SYMBOL_SPECIAL_1, 210},
                                                              {SYMBOL_SPECIAL_2, 210},
                                                              {SYMBOL_SPECIAL_3, 210},
                                                              {SYMBOL_SPECIAL_JACKPOT_MINI, 210},
                                                              {SYMBOL_SPECIAL_JACKPOT_GRAND, 210}};
    int reels = 0;
    for (int reel = 0; const SlotReelLayer* layer = screen().reelLayer(reel); ++reel, ++reels) {
        for (const auto& [type, depth] : depths) {
            EXPECT_EQ(layer->getSymbolTypeZoderMap(type), depth) << "reel " << reel << ", type " << type;
        }
    }
    EXPECT_EQ(reels, 5);
}

TEST_F(DodozadERTest, AFullPathOpensTheCastlesPickWhichPaysOnceAndEmptiesThePathAsItPays) {
    const std::int64_t collected = 5'000;
    settings().setInt(GameModeDodozadER::kStepsKey, GameModeDodozadER::kPathSteps - 2);
    settings().setInt64(GameModeDodozadER::kMoneyKey, collected);
    draw([](CsvLevelsInfo& level) {
        level.vecRandomInrsSpecialSymbolProb = always(3);
        level.vecRandomOneSymbolType = always(3);
        level.vecRandomBounsGameRase = always(2);
    });
    const std::int64_t base = collected + 3 * (totalBet() / 100);
    const std::int64_t before = coins() - totalBet();
    DodozadERGameLayer* machine = &castle();
    pressSpin();
    auto* game = waitFor<BonusGameDodozadER>(40);
    ASSERT_TRUE(game) << describe();
    EXPECT_TRUE(machine->castleWalk());
    const std::int64_t lineWin = lastWin();
    // The pick's only draw after its deal is the key of its win's report: the timelines that the decoys
    // turn with are look alone.
    step();
    const std::uint32_t afterReport = engine::rng().peek(1);
    ASSERT_TRUE(pickToTheResult(*game)) << describe();
    EXPECT_EQ(engine::rng().peek(0), afterReport);
    EXPECT_EQ(game->multiplierTotal(), 1 + 3 * 2);
    const std::int64_t win = base * 7;
    EXPECT_EQ(gameState().bonus.bonusGameWin, win);
    EXPECT_EQ(coins(), before + lineWin + win) << "paid as the result shows";
    EXPECT_EQ(GameModeDodozadER::collectedSteps(), 0) << "a kill now cannot pay the path again";
    EXPECT_EQ(GameModeDodozadER::collectedMoney(), 0);
    std::size_t revealed = 0;
    for (BonusRewardDodozadER* item : game->items()) {
        revealed += item->getIsClick() ? 1 : 0;
    }
    EXPECT_EQ(revealed, 9U) << "nine items were not picked";

    ASSERT_TRUE(tapLabel("COLLECT")) << describe();
    tapLabel("COLLECT");
    ASSERT_TRUE(waitUntil([&] { return !find<BonusGameDodozadER>(); }, 5)) << describe();
    ASSERT_TRUE(idlePastBigWins()) << describe();
    EXPECT_EQ(coins(), before + lineWin + win) << "and not again on the way back";
    EXPECT_EQ(savedCoins(), coins());
    EXPECT_NEAR(figureX(), castle().figureStartX(), 0.01) << "the path starts again";
    draw([](CsvLevelsInfo& level) { level.vecRandomInrsSpecialSymbolProb = always(0); });
    // A losing spin: a big win's celebration would hold the spin past the wait.
    startSpin(losingGrid());
    ASSERT_TRUE(waitUntilIdle()) << "the machine plays on" << describe();
}

TEST_F(DodozadERTest, ADamagedPathInTheSettingsReadsAsThePlayCouldLeaveIt) {
    // Figures that no play leaves: steps that the next slippers would wrap past, a debt, more than a record
    // holds. The castle opens, and pays nothing below 0 and nothing past a record's room.
    struct Case {
        int steps;
        std::int64_t money;
        std::int64_t base; ///< Before this spin's slippers; -1 for a record's most.
    };
    for (const Case& damaged : {Case{2'147'483'647, -5'000'000, 0},
                                Case{GameModeDodozadER::kPathSteps, 9'223'372'036'854'775'807, -1}}) {
        SCOPED_TRACE(damaged.money);
        settings().setInt(GameModeDodozadER::kStepsKey, damaged.steps);
        settings().setInt64(GameModeDodozadER::kMoneyKey, damaged.money);
        draw([](CsvLevelsInfo& level) {
            level.vecRandomInrsSpecialSymbolProb = always(3);
            level.vecRandomOneSymbolType = always(3);
            level.vecRandomBounsGameRase = always(2);
        });
        const std::int64_t before = coins() - totalBet();
        pressSpin();
        auto* game = waitFor<BonusGameDodozadER>(40);
        ASSERT_TRUE(game) << describe();
        const std::int64_t lineWin = lastWin();
        ASSERT_TRUE(pickToTheResult(*game)) << describe();
        const std::int64_t win = damaged.base < 0 ? RecordBounds::kMaxAmount : (3 * (totalBet() / 100)) * 7;
        EXPECT_EQ(gameState().bonus.bonusGameWin, win);
        EXPECT_EQ(coins(), before + lineWin + win);
        ASSERT_TRUE(tapLabel("COLLECT")) << describe();
        ASSERT_TRUE(waitUntil([&] { return !find<BonusGameDodozadER>(); }, 5)) << describe();
        ASSERT_TRUE(idlePastBigWins()) << describe();
        EXPECT_EQ(GameModeDodozadER::collectedSteps(), 0);
        setCoins(6'000'000);
    }
}

TEST_F(DodozadERTest, AKillBeforeThePicksResultKeepsThePathWhichOpensTheCastleAgain) {
    settings().setInt(GameModeDodozadER::kStepsKey, GameModeDodozadER::kPathSteps - 2);
    settings().setInt64(GameModeDodozadER::kMoneyKey, 5'000);
    const auto rows = [](int slippers) {
        draw([slippers](CsvLevelsInfo& level) {
            level.vecRandomSpecialSymbolProb = always(0);
            level.vecRandomChangeSymbolProb = always(0);
            level.vecRandomInrsSpecialSymbolProb = always(slippers);
            level.vecRandomOneSymbolType = always(3);
            level.vecRandomBounsGameRase = always(2);
        });
    };
    rows(3);
    const std::int64_t collected = 5'000 + 3 * (totalBet() / 100);
    const std::int64_t before = coins() - totalBet();
    pressSpin();
    ASSERT_TRUE(waitFor<BonusGameDodozadER>(40)) << describe();
    const std::int64_t lineWin = lastWin();

    kill();
    ASSERT_TRUE(openMachine("DodozadER"));
    EXPECT_EQ(coins(), before + lineWin) << "the pick paid nothing yet";
    EXPECT_EQ(GameModeDodozadER::collectedSteps(), GameModeDodozadER::kPathSteps + 1);
    EXPECT_EQ(GameModeDodozadER::collectedMoney(), collected);
    EXPECT_NEAR(figureX(), DodozadERGameLayer::kPathEnd, 0.01) << "the figure waits at the castle";

    rows(1);
    const std::int64_t again = coins() - totalBet();
    pressSpin();
    auto* game = waitFor<BonusGameDodozadER>(40);
    ASSERT_TRUE(game) << "the next slipper opens the castle again" << describe();
    const std::int64_t secondLineWin = lastWin();
    ASSERT_TRUE(pickToTheResult(*game)) << describe();
    const std::int64_t win = (collected + totalBet() / 100) * 7;
    EXPECT_EQ(gameState().bonus.bonusGameWin, win);
    EXPECT_EQ(coins(), again + secondLineWin + win)
        << "paid once, with the slipper of the spin that opened it";
}

// The round's wand wilds stand over their cells as wilds: their plates cover whatever each free spin stops
// beneath them, so that a cell reads the same over two free spins that stop different symbols there. Drawn as
// the stars they were, the symbols showed through them, a mouse or a princess under a star.
TEST_F(DodozadERTest, TheRoundsWandWildsCoverWhatEachFreeSpinStopsUnderThem) {
    const auto surface = openWindowSurface();
    if (!surface) {
        GTEST_SKIP() << "this machine cannot draw";
    }
    draw([](CsvLevelsInfo& level) {
        level.vecRandomSpecialSymbolProb = always(5);
        level.vecRandomOneBoolTag = always(1);
    });
    pressSpin();
    ASSERT_TRUE(waitUntil([&] { return find<CustomFreeSpinLayer>() != nullptr; }, 20)) << describe();
    draw([](CsvLevelsInfo& level) { level.vecRandomSpecialSymbolProb = always(0); });
    ASSERT_TRUE(waitUntil([&] { return tapLabel("START"); }, 5)) << describe();
    ASSERT_TRUE(waitUntil(isFreeSpinning, 10)) << describe();
    const MatrixPos wild = castle().rules().rules().fsWildCells().front();
    // A free spin that stops this grid, drawn as its reels stop, before any win is shown.
    const auto stopped = [&](const Grid& grid) {
        EXPECT_TRUE(waitPastBigWins(reelsTurn, 30)) << describe();
        rig(grid);
        EXPECT_TRUE(waitUntil([] { return !reelsTurn(); }, 10)) << describe();
        return drawScene(*surface);
    };
    const engine::Image first = stopped(losingGrid());
    const SymbolSpriteUnit* cell = castle().getReelCopySymbol(wild);
    const SymbolSpriteUnit* other = castle().getReelCopySymbol({wild.x == 0 ? 1 : 0, wild.y});
    ASSERT_TRUE(cell && other);
    ASSERT_NE(cell->symbolType(), SYMBOL_WILD) << "the reel stopped its own symbol under the wild";
    const engine::Image second = stopped({"56785", "67856", "78567"});
    const float side = std::abs(other->worldPosition().y - cell->worldPosition().y) * 0.5f;
    const engine::Vec2 middle = cell->worldPosition();
    double apart = 0;
    int pixels = 0;
    for (int dy = static_cast<int>(-side / 2); dy <= static_cast<int>(side / 2); ++dy) {
        for (int dx = static_cast<int>(-side / 2); dx <= static_cast<int>(side / 2); ++dx) {
            const int x = static_cast<int>(middle.x) + dx;
            const int y = first.height() - 1 - static_cast<int>(middle.y) - dy;
            const engine::Color a = first.pixel(x, y);
            const engine::Color b = second.pixel(x, y);
            apart += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
            ++pixels;
        }
    }
    EXPECT_LT(apart / pixels / 3, 4) << "the cell at row " << wild.x << ", reel " << wild.y;
}

// What a kill leaves once the reels have stopped: the spin's bet and win are stored, and so are the steps and
// the coins that its slippers brought, before they have flown to the path. Stored only by a later write, they
// were lost to a kill in the two and a half seconds of their flight.
TEST_F(DodozadERTest, TheSlippersStepsAreStoredWithTheSpinThatLandedThem) {
    draw([](CsvLevelsInfo& level) { level.vecRandomInrsSpecialSymbolProb = always(3); });
    const auto stored = [](const char* key) {
        const std::string text =
            engine::Files::readFile(engine::Files::shared().writablePath() + SafePath::kSettingsFile)
                .value_or("");
        return engine::Json::parse(text).value_or(engine::Json())[key].asInt64();
    };
    pressSpin();
    ASSERT_TRUE(waitUntil([] { return !reelsTurn(); })) << describe();
    step(1);
    EXPECT_EQ(stored(GameModeDodozadER::kStepsKey), 3);
    EXPECT_EQ(stored(GameModeDodozadER::kMoneyKey), 3 * (totalBet() / 100));
    EXPECT_EQ(savedCoins(), coins());
}

// The castle's win and the emptied path are stored in one write: a kill at any moment of it pays the win once
// and empties the path, or leaves the path full and the win unpaid. Written apart, a kill between them paid
// the win and left the path full, which the next slipper opened and paid again.
TEST_F(DodozadERTest, AKillAtAnyMomentOfTheCastlesPaymentPaysItOnceOrLeavesThePathFull) {
    settings().setInt(GameModeDodozadER::kStepsKey, GameModeDodozadER::kPathSteps - 1);
    settings().setInt64(GameModeDodozadER::kMoneyKey, 5'000);
    draw([](CsvLevelsInfo& level) {
        level.vecRandomInrsSpecialSymbolProb = always(1);
        level.vecRandomOneSymbolType = always(1);
        level.vecRandomBounsGameRase = always(2);
    });
    const std::int64_t collected = 5'000 + totalBet() / 100;
    pressSpin();
    auto* game = waitFor<BonusGameDodozadER>(40);
    ASSERT_TRUE(game) << describe();
    ASSERT_TRUE(waitUntil([&] { return game->items().front()->getCantouch(); }, 5)) << describe();
    const std::int64_t before = savedCoins();
    KilledMoments moments(profile());
    ASSERT_TRUE(pickToTheResult(*game)) << describe();
    moments.stop();
    ASSERT_EQ(savedCoins(), before + collected * 3);
    for (const KilledMoments::Moment moment : KilledMoments::kAll) {
        kill();
        ASSERT_TRUE(moments.restore(moment)) << nameOf(moment);
        ASSERT_TRUE(openMachine("DodozadER"));
        const bool paid = moment != KilledMoments::Moment::BeforePayment;
        EXPECT_EQ(coins(), before + (paid ? collected * 3 : 0)) << nameOf(moment);
        EXPECT_EQ(GameModeDodozadER::collectedSteps(), paid ? 0 : GameModeDodozadER::kPathSteps)
            << nameOf(moment);
        EXPECT_EQ(GameModeDodozadER::collectedMoney(), paid ? 0 : collected) << nameOf(moment);
    }
}

TEST_F(DodozadERTest, AChainOfStarsGivesFreeSpinsWhoseWandWildsStandInEverySpin) {
    draw([](CsvLevelsInfo& level) {
        level.vecRandomSpecialSymbolProb = always(5);
        level.vecRandomChangeSymbolProb = always(1);
        level.vecRandomOneBoolTag = {1, 0, 1};
    });
    pressSpin();
    ASSERT_TRUE(waitUntil([&] { return find<CustomFreeSpinLayer>() != nullptr; }, 20)) << describe();
    const std::vector<MatrixPos> wilds = castle().rules().rules().fsWildCells();
    ASSERT_EQ(wilds.size(), 6U) << "every star of the chain was tagged";
    EXPECT_EQ(castle().wildOverlays().size(), 6U);
    EXPECT_TRUE(shows("10")) << "six stars give ten spins";
    draw([](CsvLevelsInfo& level) { level.vecRandomSpecialSymbolProb = always(0); });
    ASSERT_TRUE(waitUntil([&] { return tapLabel("START"); }, 5)) << describe();
    ASSERT_TRUE(waitUntil(isFreeSpinning, 10)) << describe();
    EXPECT_EQ(lineLogic().getFreeSpinCount(), 10);

    // A chain inside the round gives no spins, and the queue goes on past it.
    draw([](CsvLevelsInfo& level) { level.vecRandomSpecialSymbolProbFree = always(5); });
    ASSERT_TRUE(waitUntil(reelsTurn, 10)) << describe();
    ASSERT_TRUE(waitUntil([] { return !reelsTurn(); }, 10));
    for (const MatrixPos& cell : wilds) {
        EXPECT_EQ(reelConfig().symbolAt(cell.x, cell.y), SYMBOL_WILD) << cell.x << "," << cell.y;
    }
    draw([](CsvLevelsInfo& level) { level.vecRandomSpecialSymbolProbFree = always(0); });
    ASSERT_TRUE(waitPastBigWins([] { return lineLogic().getFreeSpinCount() <= 8; }, 30)) << describe();
    EXPECT_FALSE(castle().firstTrigger());
}

TEST_F(DodozadERTest, WhileFreeSpinsLockThePathThePrincessStandsClearOfItsSignWhereverSheStood) {
    draw([](CsvLevelsInfo& level) {
        level.vecRandomSpecialSymbolProb = always(5);
        level.vecRandomChangeSymbolProb = always(1);
        level.vecRandomOneBoolTag = {1, 0, 1};
    });
    pressSpin();
    ASSERT_TRUE(waitUntil([&] { return find<CustomFreeSpinLayer>() != nullptr; }, 20)) << describe();
    draw([](CsvLevelsInfo& level) { level.vecRandomSpecialSymbolProb = always(0); });
    ASSERT_TRUE(waitUntil([&] { return tapLabel("START"); }, 5)) << describe();
    ASSERT_TRUE(waitUntil(isFreeSpinning, 10)) << describe();
    step(2);

    engine::Label* sign = nullptr;
    for (engine::Label* words : findAll<engine::Label>({}, castle().topBar())) {
        if (words->isShown() && words->text() == "FREE SPINS") {
            sign = words;
        }
    }
    ASSERT_TRUE(sign) << "the locked path says why";
    // The lock and its words, and whatever they stand on.
    std::vector<engine::Rect> signArea;
    for (const auto& part : sign->parent()->children()) {
        if (part->isShown() && part->size().width > 0) {
            signArea.push_back(part->worldBounds());
        }
    }
    engine::Node* figure = castle().figureNode();
    const float from = figure->position().x;
    const std::function<bool(const engine::Node&)> overSign = [&](const engine::Node& node) {
        if (node.isShown() && node.size().width > 0 &&
            std::any_of(signArea.begin(), signArea.end(),
                        [&](const engine::Rect& area) { return node.worldBounds().intersects(area); })) {
            return true;
        }
        return std::any_of(node.children().begin(), node.children().end(),
                           [&](const auto& child) { return overSign(*child); });
    };
    // From the path's start, where she starts, to its end: at every step she could have taken before the
    // round.
    for (int steps = 0; steps <= GameModeDodozadER::kPathSteps; steps += 10) {
        figure->setPosition(
            {from + static_cast<float>(steps) * DodozadERGameLayer::kStep, figure->position().y});
        step();
        EXPECT_FALSE(overSign(*figure)) << "the princess stands on the sign at step " << steps;
    }

    // Unlocked again, the path shows her where she stood.
    castle().topBar()->playTimeline("idleframe");
    step();
    EXPECT_TRUE(figure->isShown());
    EXPECT_FALSE(sign->isShown());
}

TEST_F(DodozadERTest, ACastleOpenedByTheSpinThatWinsFreeSpinsIsPaidOnceAndNotAgainByTheRound) {
    // The chain's spins start before the castle opens, so its pick is played in free spins' mode: it pays at
    // once, as the spin that opened it, and the round's win leaves it out.
    settings().setInt(GameModeDodozadER::kStepsKey, GameModeDodozadER::kPathSteps - 2);
    settings().setInt64(GameModeDodozadER::kMoneyKey, 5'000);
    draw([](CsvLevelsInfo& level) {
        level.vecRandomSpecialSymbolProb = always(5);
        level.vecRandomOneBoolTag = always(0);
        level.vecRandomInrsSpecialSymbolProb = always(3);
        level.vecRandomOneSymbolType = always(3);
        level.vecRandomBounsGameRase = always(2);
    });
    const std::int64_t win = (5'000 + 3 * (totalBet() / 100)) * 7;
    const std::int64_t before = coins() - totalBet();
    pressSpin();
    ASSERT_TRUE(waitUntil([&] { return find<CustomFreeSpinLayer>() != nullptr; }, 20)) << describe();
    draw([](CsvLevelsInfo& level) {
        level.vecRandomSpecialSymbolProb = always(0);
        level.vecRandomInrsSpecialSymbolProb = always(0);
    });
    const std::int64_t lineWin = lastWin();
    ASSERT_TRUE(waitUntil([&] { return tapLabel("START"); }, 5)) << describe();
    auto* game = waitFor<BonusGameDodozadER>(40);
    ASSERT_TRUE(game) << describe();
    ASSERT_TRUE(isFreeSpinning());
    ASSERT_TRUE(pickToTheResult(*game)) << describe();
    EXPECT_EQ(gameState().bonus.bonusGameWin, win);
    EXPECT_EQ(coins(), before + lineWin + win);
    ASSERT_TRUE(tapLabel("COLLECT")) << describe();
    ASSERT_TRUE(waitUntil([&] { return !find<BonusGameDodozadER>(); }, 5)) << describe();

    // Five spins that win nothing: the round's result pays nothing more.
    for (int spin = 0; spin < 5; ++spin) {
        ASSERT_TRUE(waitForNextSpin()) << spin << describe();
        rig(losingGrid());
        ASSERT_TRUE(waitUntil([] { return !reelsTurn(); })) << describe();
        EXPECT_EQ(lastWin(), 0) << spin;
    }
    ASSERT_TRUE(waitForResult<RewardFreespinOver>()) << describe();
    ASSERT_TRUE(collect()) << describe();
    EXPECT_EQ(coins(), before + lineWin + win);
    EXPECT_EQ(savedCoins(), coins());
    EXPECT_EQ(unpaidWin(), 0);
}

TEST_F(DodozadERTest, ThreeBonusSymbolsNeverStallTheMachineNorTheRound) {
    // No game opens from the reels: the bonus line pays, and the machine plays on.
    const std::int64_t before = coins() - totalBet();
    startSpin({"01234", "BBB40", "23401"});
    ASSERT_TRUE(waitUntilIdle()) << describe();
    EXPECT_EQ(reelConfig().getCurrGoScreen(), TAG_SCREEN_TYPE::Machine);
    EXPECT_EQ(coins(), before + lastWin());

    draw([](CsvLevelsInfo& level) { level.vecRandomSpecialSymbolProb = always(5); });
    pressSpin();
    ASSERT_TRUE(waitUntil([&] { return find<CustomFreeSpinLayer>() != nullptr; }, 20)) << describe();
    draw([](CsvLevelsInfo& level) { level.vecRandomSpecialSymbolProb = always(0); });
    ASSERT_TRUE(waitUntil([&] { return tapLabel("START"); }, 5)) << describe();
    ASSERT_TRUE(waitUntil(isFreeSpinning, 10)) << describe();
    const int spins = lineLogic().getFreeSpinCount();
    ASSERT_TRUE(waitPastBigWins(reelsTurn, 30)) << describe();
    rig({"01234", "BBB40", "23401"});
    ASSERT_TRUE(waitUntil([] { return !reelsTurn(); }));
    ASSERT_TRUE(waitPastBigWins(reelsTurn, 30)) << "the next free spin starts" << describe();
    EXPECT_EQ(lineLogic().getFreeSpinCount(), spins - 2) << "the round keeps its spins";
}

} // namespace
