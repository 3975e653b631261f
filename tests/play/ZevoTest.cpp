// Tractor Farm (Zevo) played whole: the tractors that turn a moving row's cells wild before the lines show,
// and the animal roulette, spun to its end, paid once, in the base game and inside free spins, each spin
// stopping with its animal under the mark.

#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/io/Settings.h"
#include "engine/scene/Director.h"
#include "machine/freespins/BonusGameOver.h"
#include "machine/freespins/FreeSpinLayer.h"
#include "reels/SymbolSpriteUnit.h"
#include "tables/CsvUtil.h"
#include "tests/machine/freespins/FeatureTest.h"
#include "tests/support/Pixels.h"
#include "themes/zevo/BonusZevoGame.h"
#include "themes/zevo/ZevoGameLayer.h"
#include "util/SafePath.h"

#include <algorithm>
#include <cmath>
#include <iterator>

using namespace machine;

namespace {

const MachineTest::Grid kLosing{"01234", "12340", "23401"};
/// Three bonus symbols on the middle row, and no line win.
const MachineTest::Grid kBonusLine{"01234", "BBB40", "23401"};

class ZevoTest : public FeatureTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(openMachine("Zevo"));
        // So that only the spins and the bonus move the balance.
        finishDailyWinTasks();
    }

    static ZevoGameLayer& farm() { return static_cast<ZevoGameLayer&>(screen()); }
    static bool drivingRows() { return lineLogic().getNowPlayEffectType() == ZevoRules::kMoveRows; }

    /// Each moving row turns this many of its cells wild.
    static void setWildsARow(int count) {
        CsvUtil::sharedCsvUtil()->editCsvLevelData([count](CsvLevelsInfo& level) {
            level.vecRandChangeToWildProb.assign(static_cast<std::size_t>(count + 2), 0);
            level.vecRandChangeToWildProb.front() = 10;
            level.vecRandChangeToWildProb[static_cast<std::size_t>(count + 1)] = 10;
            level.vecRandomOneBoolTag = {10, 10};
        });
    }

    /// Spins the roulette to its end, pressing its button, and gives the result popup's win.
    std::int64_t playRoulette() {
        auto* game = waitFor<BonusZevoGame>(30);
        EXPECT_TRUE(game) << describe();
        if (!game) {
            return -1;
        }
        wait(1);
        EXPECT_TRUE(tapLabel("SPIN")) << describe();
        wait(0.2f);
        EXPECT_FALSE(game->roulette()->canSpin()) << "the button starts the first spin";
        const bool ended = waitUntil(
            [&] {
                if (shows("SPIN")) {
                    tapLabel("SPIN");
                }
                step(6);
                return find<BonusGameOver>() != nullptr;
            },
            120);
        EXPECT_TRUE(ended) << describe();
        EXPECT_EQ(game->shownCount(), std::ssize(game->round().landings)) << "every landing shows its animal";
        int seated = 0;
        for (int kind = 0; kind < ZevoBonusRules::kKinds; ++kind) {
            for (int index = 0; index < ZevoBonusRules::kKinds; ++index) {
                engine::Node* place = game->placeOf(kind, index);
                const auto* animal = place->child<SymbolSpriteUnit>(BonusZevoGame::kAnimalTag);
                if (!animal) {
                    continue;
                }
                ++seated;
                const engine::Vec2 middle = place->toWorld({place->width() / 2, place->height() / 2});
                const engine::Vec2 at = animal->worldPosition();
                EXPECT_NEAR(at.x, middle.x, 1) << "kind " << kind << ", place " << index;
                EXPECT_NEAR(at.y, middle.y, 1) << "kind " << kind << ", place " << index;
            }
        }
        EXPECT_EQ(seated, std::ssize(game->round().landings)) << "each landing has a place of its own";
        EXPECT_EQ(gameState().bonus.bonusGameWin, totalBet() * game->multiplier());
        return gameState().bonus.bonusGameWin;
    }
};

TEST_F(ZevoTest, TractorsTurnTheirRowsWildBeforeTheLinesShow) {
    ASSERT_TRUE(dynamic_cast<ZevoGameLayer*>(&screen()));
    setWildsARow(2);
    const std::int64_t before = coins() - totalBet();
    pressSpin();
    ASSERT_TRUE(waitUntil(reelsTurn));
    rigRewritten({"01234", "1B340", "234B1"});
    ASSERT_TRUE(waitUntil([] { return !reelsTurn(); }));
    const std::vector<MatrixPos> wilds = farm().rules().rules().presented().wildCells;
    ASSERT_EQ(wilds.size(), 4U) << "two rows of two";
    for (const MatrixPos& cell : wilds) {
        EXPECT_EQ(reelConfig().symbolAt(cell.x, cell.y), SYMBOL_WILD) << cell.x << "," << cell.y;
    }
    ASSERT_TRUE(waitUntil(drivingRows, 5)) << describe();
    ASSERT_TRUE(waitUntil([] { return farm().tractorsOnScreen() == 2; }, 5)) << describe();
    ASSERT_TRUE(waitUntil([] { return farm().tractorsOnScreen() == 0; }, 10)) << "they drive off";
    ASSERT_TRUE(idlePastBigWins()) << describe();
    EXPECT_EQ(coins(), before + lastWin());
}

TEST_F(ZevoTest, ATractorDrivesAlongItsRowOnWheelsThatRollTheWayItGoes) {
    setWildsARow(2);
    pressSpin();
    ASSERT_TRUE(waitUntil(reelsTurn));
    rigRewritten({"01234", "1B340", "23401"});
    ASSERT_TRUE(waitUntil([] { return farm().tractorsOnScreen() == 1; }, 10)) << describe();
    wait(0.5f);
    SymbolSpriteUnit& tractor = *farm().tractors().front();
    // What rattles along is the tractor's picture (its layout's child tagged 135); the parts under it turn.
    std::vector<engine::Node*> parts;
    for (engine::Node* node : nodes(&tractor)) {
        if (node->tag() == 135) {
            const std::vector<engine::Node*> under = nodes(node);
            std::copy_if(under.begin(), under.end(), std::back_inserter(parts),
                         [node](engine::Node* part) { return part != node; });
        }
    }
    ASSERT_FALSE(parts.empty()) << "the tractor's picture stands alone, on nothing that turns";
    std::vector<float> before;
    std::transform(parts.begin(), parts.end(), std::back_inserter(before),
                   [](engine::Node* part) { return part->rotation(); });
    const float x = tractor.position().x;
    wait(0.05f);
    ASSERT_GT(tractor.position().x, x) << "it drives to the right";
    int rolling = 0;
    for (std::size_t index = 0; index < parts.size(); ++index) {
        // Clockwise as it drives to the right, a loop's wrap counted in.
        const float turned = std::fmod(parts[index]->rotation() - before[index] + 720.0f, 360.0f);
        rolling += turned > 1 && turned < 180;
    }
    EXPECT_GE(rolling, 2) << "both its wheels roll clockwise, the way it drives";
}

TEST_F(ZevoTest, ThreeBonusSymbolsOpenTheRouletteWhichPaysOnceAndReturns) {
    setWildsARow(0);
    const std::int64_t before = coins() - totalBet();
    pressSpin();
    ASSERT_TRUE(waitUntil(reelsTurn));
    rigRewritten(kBonusLine);
    const std::int64_t win = playRoulette();
    ASSERT_GT(win, 0);
    ASSERT_TRUE(waitUntil([&] { return tapLabel("COLLECT"); })) << describe();
    ASSERT_TRUE(waitUntil([&] { return !find<BonusZevoGame>(); }, 10));
    ASSERT_TRUE(idlePastBigWins()) << describe();
    EXPECT_EQ(coins(), before + win);
    EXPECT_EQ(savedCoins(), coins());
    startSpin(kLosing);
    ASSERT_TRUE(waitUntilIdle()) << "the machine plays on" << describe();
}

TEST_F(ZevoTest, TheRouletteInsideFreeSpinsKeepsTheSpinsLeft) {
    setWildsARow(0);
    awardFreeSpins(5);
    ASSERT_TRUE(waitFor<FreeSpinLayer>()) << describe();
    ASSERT_TRUE(waitUntilIdle());
    ASSERT_TRUE(waitPastBigWins(reelsTurn)) << describe();
    rigRewritten(kBonusLine);
    const int left = lineLogic().getFreeSpinCount();
    ASSERT_GT(playRoulette(), 0);
    ASSERT_TRUE(waitUntil([&] { return tapLabel("COLLECT"); })) << describe();
    ASSERT_TRUE(waitUntil([&] { return !find<BonusZevoGame>(); }, 10));
    EXPECT_EQ(lineLogic().getFreeSpinCount(), left) << "the round goes on";
    ASSERT_TRUE(playRewritten(kLosing)) << describe();
}

TEST_F(ZevoTest, ScattersInAFreeSpinAddSpinsAndTheRoundGoesOn) {
    setWildsARow(0);
    awardFreeSpins(5);
    ASSERT_TRUE(waitFor<FreeSpinLayer>()) << describe();
    ASSERT_TRUE(waitUntilIdle());
    ASSERT_TRUE(waitPastBigWins(reelsTurn)) << describe();
    const int left = lineLogic().getFreeSpinCount();
    rigRewritten(scatterGrid());
    ASSERT_TRUE(waitUntil([] { return !reelsTurn(); }));
    ASSERT_TRUE(playRewritten(kLosing)) << "the round goes on" << describe();
    EXPECT_GT(lineLogic().getFreeSpinCount(), left - 1) << "the retrigger added spins";
}

// The guide plays in the player's first roulette alone: its first spin stores that it has been seen, so that
// a game ended inside that roulette does not show the guide again.
TEST_F(ZevoTest, TheFirstSpinOfTheFirstRouletteStoresTheGuideAsSeen) {
    const auto stored = [] {
        const std::string text =
            engine::Files::readFile(engine::Files::shared().writablePath() + SafePath::kSettingsFile)
                .value_or("");
        return engine::Json::parse(text).value_or(engine::Json())[BonusZevoRoulette::kGuideKey].asBool();
    };
    settings().setBool(BonusZevoRoulette::kGuideKey, false);
    settings().flush();
    engine::director().pushScene(BonusZevoGame::scene());
    auto* game = waitFor<BonusZevoGame>(5);
    ASSERT_TRUE(game) << describe();
    EXPECT_FALSE(stored());
    wait(1);
    ASSERT_TRUE(tapLabel("SPIN")) << describe();
    step(1);
    EXPECT_TRUE(stored()) << "stored as the spin starts";
}

TEST_F(ZevoTest, EachSpinStopsWithItsAnimalUnderTheMarkAndOnItsRow) {
    engine::director().pushScene(BonusZevoGame::scene());
    auto* game = waitFor<BonusZevoGame>(5);
    ASSERT_TRUE(game) << describe();
    const std::vector<int> landings = game->round().landings;
    // Each landing has its own place on its animal's row.
    std::array<int, ZevoBonusRules::kKinds> placed{};
    for (const int tag : landings) {
        const int kind = ZevoBonusRules::kindOf(tag);
        EXPECT_EQ(game->placeOf(kind, placed[static_cast<std::size_t>(kind)]++)->childCount(), 1U);
    }
    game->roulette()->randomSpinResult();
    for (std::size_t spin = 0; spin < 2 && spin < landings.size(); ++spin) {
        ASSERT_TRUE(waitUntil([&] { return game->shownCount() == static_cast<int>(spin) + 1; }, 15))
            << describe();
        const engine::Node* landed = game->roulette()->segments().front();
        EXPECT_EQ(landed->tag(), landings[spin]);
        const engine::Vec2 at = landed->parent()->toWorld(landed->position());
        const engine::Node* mark = game->roulette()->pointer();
        const engine::Vec2 centre = mark->parent()->toWorld(mark->position());
        EXPECT_NEAR(at.x, centre.x, 2) << "spin " << spin;
        EXPECT_GT(at.y, centre.y) << "the landed animal stands at the top, under the mark";
        for (const engine::Node* segment : game->roulette()->segments()) {
            float turned = 0;
            for (const engine::Node* node = segment; node; node = node->parent()) {
                turned += node->rotation();
            }
            const float tilt = std::fmod(std::fmod(turned, 360.0f) + 360.0f, 360.0f);
            EXPECT_NEAR(std::min(tilt, 360.0f - tilt), 0.0f, 0.5f)
                << "spin " << spin << ": the animal of segment " << segment->tag() << " stands upright";
        }
    }
}

// Before any animal reaches it, each place of the board shows the shape of its row's animal, faintly, in the
// middle of its dark recess: the places read as the animals' places, where they stood as nine bare dark
// boxes.
TEST_F(ZevoTest, AnEmptyPlaceShowsTheShapeOfItsRowsAnimal) {
    // How much lighter the middle of an empty place is than its recess beside the shape, of 255.
    constexpr int kLighter = 20;
    engine::director().pushScene(BonusZevoGame::scene());
    auto* game = waitFor<BonusZevoGame>(5);
    ASSERT_TRUE(game) << describe();
    wait(0.5f);
    const auto surface = openWindowSurface();
    if (!surface) {
        GTEST_SKIP() << "this machine cannot draw";
    }
    const engine::Image picture = drawScene(*surface);
    // The mean of the three colours over a little square about a point of the world.
    const auto lightness = [&](float x, float y) {
        constexpr int kHalf = 3;
        int sum = 0;
        for (int dy = -kHalf; dy <= kHalf; ++dy) {
            for (int dx = -kHalf; dx <= kHalf; ++dx) {
                const engine::Color seen =
                    picture.pixel(static_cast<int>(x) + dx, picture.height() - 1 - static_cast<int>(y) - dy);
                sum += seen.r + seen.g + seen.b;
            }
        }
        return sum / (3 * (2 * kHalf + 1) * (2 * kHalf + 1));
    };
    for (int kind = 0; kind < ZevoBonusRules::kKinds; ++kind) {
        for (int index = 0; index < ZevoBonusRules::kKinds; ++index) {
            const engine::Rect place = game->placeOf(kind, index)->worldBounds();
            const engine::Vec2 middle = place.center();
            const float beside = place.minX() + place.size.width * 0.12f;
            EXPECT_GE(lightness(middle.x, middle.y), lightness(beside, middle.y) + kLighter)
                << "place " << index << " of kind " << kind;
        }
    }
}

// The spin that starts by itself dims the button as a pressed one does: it stays out of reach while the wheel
// turns and for two seconds after its stop, while the animal takes its place, and then a press starts the
// next spin before the timer would.
TEST_F(ZevoTest, AfterASpinThatStartedByItselfTheButtonTakesAPressTwoSecondsAfterTheStop) {
    settings().setBool(BonusZevoRoulette::kGuideKey, true);
    engine::director().pushScene(BonusZevoGame::scene());
    auto* game = waitFor<BonusZevoGame>(5);
    ASSERT_TRUE(game) << describe();
    ASSERT_GE(game->round().landings.size(), 3U);
    wait(BonusZevoRoulette::kAutoSpinAfter + 0.2f);
    EXPECT_FALSE(game->roulette()->canSpin()) << "the first spin started by itself";
    ASSERT_TRUE(waitUntil([&] { return game->shownCount() == 1; }, 10)) << describe();
    wait(BonusZevoGame::kNextSpinAfter - 0.5f);
    tapLabel("SPIN");
    step(2);
    EXPECT_FALSE(game->roulette()->canSpin()) << "still out of reach";
    EXPECT_EQ(game->shownCount(), 1);
    wait(0.7f);
    ASSERT_TRUE(game->roulette()->canSpin()) << describe();
    ASSERT_TRUE(tapLabel("SPIN")) << describe();
    step(2);
    EXPECT_FALSE(game->roulette()->canSpin()) << "the press started the second spin";
    const float byTimer = BonusZevoRoulette::kAutoSpinAfter - BonusZevoGame::kNextSpinAfter - 0.2f +
                          BonusZevoRoulette::kTurnAfter + BonusZevoRoulette::kTurnSeconds;
    ASSERT_TRUE(waitUntil([&] { return game->shownCount() == 2; }, byTimer - 0.3f))
        << "before the timer's spin";
}

} // namespace
